// Preloaded into a program under comparison (LD_PRELOAD): counts the process's heap
// allocations and its presents, and notes when the first frame reached a shown window. The
// counters live in a file named by PARTIDA_PROBE_FILE, which the comparison script reads while
// the program runs. Only C functions are used here: this runs before and inside malloc.

#include <atomic>
#include <cerrno>
#include <cstddef>
#include <cstdint>
#include <cstdlib>
#include <ctime>
#include <dlfcn.h>
#include <fcntl.h>
#include <sys/mman.h>
#include <unistd.h>

extern "C" {
void* __libc_malloc(std::size_t size);
void* __libc_calloc(std::size_t count, std::size_t size);
void* __libc_realloc(void* memory, std::size_t size);
void* __libc_memalign(std::size_t alignment, std::size_t size);
void __libc_free(void* memory);
}

namespace {

// Read by bench/compare/compare_bare.py: six little-endian 64-bit values, in this order.
struct Counters {
    std::atomic<std::uint64_t> allocations;
    std::atomic<std::uint64_t> bytes;
    std::atomic<std::uint64_t> presents;
    std::atomic<std::uint64_t> hiddenPresents;
    std::atomic<std::int64_t> firstPresentNs;
    std::atomic<std::int64_t> firstVisibleNs;
};

Counters early;
Counters* counters = &early;

constexpr std::uint32_t kWindowShown = 0x00000004;
constexpr std::uint32_t kWindowHidden = 0x00000008;

std::int64_t NowNs() {
    timespec now{};
    clock_gettime(CLOCK_MONOTONIC, &now);
    return static_cast<std::int64_t>(now.tv_sec) * 1000000000 + now.tv_nsec;
}

void Note(std::size_t size) {
    counters->allocations.fetch_add(1, std::memory_order_relaxed);
    counters->bytes.fetch_add(size, std::memory_order_relaxed);
}

__attribute__((constructor)) void OpenCounters() {
    const char* path = std::getenv("PARTIDA_PROBE_FILE");
    if (!path) return;
    const int file = open(path, O_RDWR | O_CREAT | O_TRUNC, 0600);
    if (file < 0) return;
    void* shared = MAP_FAILED;
    if (ftruncate(file, sizeof(Counters)) == 0)
        shared = mmap(nullptr, sizeof(Counters), PROT_READ | PROT_WRITE, MAP_SHARED, file, 0);
    close(file);
    if (shared == MAP_FAILED) return;
    auto* mapped = static_cast<Counters*>(shared);
    mapped->allocations = early.allocations.load();
    mapped->bytes = early.bytes.load();
    counters = mapped;
}

} // namespace

extern "C" {

void* malloc(std::size_t size) noexcept {
    Note(size);
    return __libc_malloc(size);
}

void* calloc(std::size_t count, std::size_t size) noexcept {
    Note(count * size);
    return __libc_calloc(count, size);
}

void* realloc(void* memory, std::size_t size) noexcept {
    Note(size);
    return __libc_realloc(memory, size);
}

void free(void* memory) noexcept {
    __libc_free(memory);
}

void* memalign(std::size_t alignment, std::size_t size) noexcept {
    Note(size);
    return __libc_memalign(alignment, size);
}

void* aligned_alloc(std::size_t alignment, std::size_t size) noexcept {
    Note(size);
    return __libc_memalign(alignment, size);
}

int posix_memalign(void** out, std::size_t alignment, std::size_t size) noexcept {
    Note(size);
    void* memory = __libc_memalign(alignment, size);
    if (!memory) return ENOMEM;
    *out = memory;
    return 0;
}

// SDL's own entry, looked up rather than linked, so the probe loads nothing of its own.
void SDL_RenderPresent(void* renderer) {
    using Present = void (*)(void*);
    using WindowOf = void* (*)(void*);
    using FlagsOf = std::uint32_t (*)(void*);
    static const auto present = reinterpret_cast<Present>(dlsym(RTLD_NEXT, "SDL_RenderPresent"));
    static const auto windowOf =
        reinterpret_cast<WindowOf>(dlsym(RTLD_NEXT, "SDL_RenderGetWindow"));
    static const auto flagsOf = reinterpret_cast<FlagsOf>(dlsym(RTLD_NEXT, "SDL_GetWindowFlags"));
    present(renderer);
    const std::int64_t now = NowNs();
    counters->presents.fetch_add(1, std::memory_order_relaxed);
    std::int64_t unset = 0;
    counters->firstPresentNs.compare_exchange_strong(unset, now);
    void* window = windowOf(renderer);
    const std::uint32_t flags = window ? flagsOf(window) : 0;
    if (!(flags & kWindowShown) || (flags & kWindowHidden)) {
        counters->hiddenPresents.fetch_add(1, std::memory_order_relaxed);
        return;
    }
    unset = 0;
    counters->firstVisibleNs.compare_exchange_strong(unset, now);
}
}
