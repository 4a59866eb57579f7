#!/usr/bin/env python3
"""Fails on an #include that crosses the layers: app -> backends -> engine, app -> game -> engine.

engine/        engine/, the standard library, nlohmann, POSIX file calls
game/          engine/, game/, the standard library, nlohmann, POSIX file calls
backends/sdl/  engine/, backends/sdl/, the standard library, SDL, POSIX, FreeType, HarfBuzz,
               utf8proc
backends/web/  engine/, backends/web/, the standard library, nlohmann, emscripten
app/, tools/, tests/, bench/: anything

Only the desktop-only files listed below may include what a phone or web build lacks
(SQLite, libcurl, utf8proc, threads, loading libraries); a new one fails until it is added here
on purpose.

Usage: check_includes.py [REPOSITORY]   (prints one line per wrong include, exits 1 if any)
"""
import pathlib
import re
import sys

STANDARD = set("""
algorithm any array atomic barrier bit bitset cassert cctype cerrno cfenv cfloat charconv chrono
cinttypes climits clocale cmath codecvt compare complex concepts condition_variable coroutine
csetjmp csignal cstdarg cstddef cstdint cstdio cstdlib cstring ctime cuchar cwchar cwctype deque
exception execution filesystem format forward_list fstream functional future initializer_list
iomanip ios iosfwd iostream istream iterator latch limits list locale map memory memory_resource
mutex new numbers numeric optional ostream queue random ranges ratio regex scoped_allocator
semaphore set shared_mutex source_location span sstream stack stdexcept stop_token streambuf
string string_view syncstream system_error thread tuple type_traits typeindex typeinfo
unordered_map unordered_set utility valarray variant vector version
""".split()) | {"experimental/coroutine"}  # the browser's library has coroutines only there

# The POSIX file calls (private modes, files that must not block); the browser's runtime has them.
POSIX = {"fcntl.h", "sys/stat.h", "sys/types.h", "unistd.h"}
# A desktop backend may also start programs (the system's link opener), and draw text with the
# libraries under SDL_ttf (FreeType, HarfBuzz) and utf8proc's graphemes.
BACKEND_LIBRARIES = POSIX | {"spawn.h", "sys/wait.h", "ft2build.h", "hb.h", "hb-ot.h",
                             "utf8proc.h"}
DESKTOP_ONLY = {"sqlite3.h", "curl/curl.h", "utf8proc.h", "thread", "dlfcn.h"}
# Desktop-only code of the engine as it stands, each with what it may use.
DESKTOP_FILES = {
    "engine/desktop/TextCase.cpp": {"utf8proc.h"},
    "engine/desktop/Graphemes.cpp": {"utf8proc.h"},
    "engine/desktop/SqlitePreferenceStore.cpp": {"sqlite3.h"},
    "engine/desktop/CurlRemoteConfig.cpp": {"curl/curl.h"},
    "engine/desktop/RuntimeLibrary.cpp": {"dlfcn.h"},
    "engine/desktop/CurlRemoteConfig.h": {"thread"},
    "engine/desktop/JsonlAnalytics.cpp": {"thread"},
}


def is_engine_library(name):
    return name.startswith("nlohmann/") or name in POSIX


def is_backend_library(name):
    return re.fullmatch(r"(SDL2/)?SDL(_[a-z]+)?\.h", name) is not None or name in BACKEND_LIBRARIES


def is_web_library(name):
    return name.startswith("nlohmann/") or name.startswith("emscripten/")


# layer: (project layers it may include, which <...> headers besides the standard library)
RULES = {
    "engine": ({"engine"}, is_engine_library),
    "game": ({"engine", "game"}, is_engine_library),
    "backends/sdl": ({"engine", "backends/sdl"}, is_backend_library),
    "backends/web": ({"engine", "backends/web"}, is_web_library),
}
LAYERS = ["backends/sdl", "backends/web", "engine", "game", "app", "tools", "tests", "bench",
          "backends"]
INCLUDE = re.compile(r'^\s*#\s*include\s*([<"])([^>"]+)[>"]')


def project_path(root, path, name):
    """A quoted include as a repository path: from the root, or beside the including file;
    None when it is neither (a library's header)."""
    if layer_of(name):
        return name
    resolved = (path.parent / name).resolve()
    if resolved.is_file() and resolved.is_relative_to(root):
        return resolved.relative_to(root).as_posix()
    return None


def layer_of(relative):
    for layer in LAYERS:
        if relative == layer or relative.startswith(layer + "/"):
            return layer
    return None


def problems_in(root, path):
    relative = path.relative_to(root).as_posix()
    layer = layer_of(relative)
    if layer not in RULES:
        return
    allowed_layers, allowed_system = RULES[layer]
    desktop = DESKTOP_FILES.get(relative, set())
    for number, line in enumerate(path.read_text(encoding="utf-8").splitlines(), 1):
        match = INCLUDE.match(line)
        if not match:
            continue
        bracket, name = match.groups()
        where = f"{relative}:{number}: {line.strip()}"
        if name in DESKTOP_ONLY and layer in ("engine", "game"):
            if name not in desktop:
                yield f"{where}: desktop-only, and this file is not listed as desktop code"
            continue
        target = project_path(root, path, name) if bracket == '"' else None
        if target is None:
            if name not in STANDARD and not allowed_system(name):
                yield f"{where}: {layer}/ may not include this library"
        elif layer_of(target) not in allowed_layers:
            allowed = ", ".join(name + "/" for name in sorted(allowed_layers))
            yield f"{where}: {layer}/ may include only {allowed}"

def main():
    root = pathlib.Path(sys.argv[1] if len(sys.argv) > 1 else ".").resolve()
    problems = []
    for layer in RULES:
        for path in sorted((root / layer).rglob("*")):
            if path.suffix in (".h", ".hpp", ".cpp", ".cc", ".inl") and path.is_file():
                problems.extend(problems_in(root, path))
    for relative in DESKTOP_FILES:
        if not (root / relative).is_file():
            problems.append(f"{relative}: listed as desktop-only but not found")
    for problem in problems:
        print(problem)
    if problems:
        print(f"{len(problems)} include(s) cross the layers", file=sys.stderr)
        return 1
    print("layers: every include keeps to its layer")
    return 0


if __name__ == "__main__":
    sys.exit(main())
