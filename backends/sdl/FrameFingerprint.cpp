/*
 * Reduces a draw list to one 64-bit number by feeding the fields of each visible command, in list
 * order, through a running hash. Equal lists give equal numbers, while a rare collision could make
 * two different lists look the same. A field added to the command or its runs has to be hashed
 * here too, or a change in it alone goes unnoticed.
 */
#include "backends/sdl/FrameFingerprint.h"

#include <string_view>

namespace partida {

namespace {

class Hasher {
  public:
    void Bytes(const void* data, std::size_t size) {
        const auto* bytes = static_cast<const unsigned char*>(data);
        for (std::size_t i = 0; i < size; ++i) {
            // Each byte is mixed in before the multiplication, so the same bytes in another order
            // give another result.
            value_ ^= bytes[i];
            value_ *= 1099511628211ull;
        }
    }
    // Hashes the raw memory of the value, so it suits plain scalars: padding or a pointer inside a
    // struct would make equal content hash differently.
    template <typename Value> void Add(const Value& value) { Bytes(&value, sizeof(Value)); }
    void Text(std::string_view text) {
        // The length goes first so that the end of one text cannot be confused with the bytes that
        // follow it.
        Add(text.size());
        Bytes(text.data(), text.size());
    }
    std::uint64_t Value() const { return value_; }

  private:
    std::uint64_t value_ = 14695981039346656037ull;
};

void AddColor(Hasher& hash, const Color& color) {
    hash.Add(color.r);
    hash.Add(color.g);
    hash.Add(color.b);
    hash.Add(color.a);
}

} // namespace

std::uint64_t FrameFingerprint::Of(const DrawList& list) {
    DrawCull cull;
    return Of(list, cull);
}

std::uint64_t FrameFingerprint::Of(const DrawList& list, DrawCull& cull) {
    Hasher hash;
    cull.Reset();
    for (const auto& command : list.Commands()) {
        // The cull is reset once and then asked about each command in list order. A hidden command
        // adds nothing to the hash.
        if (!cull.Visible(command)) continue;
        hash.Add(command.kind);
        hash.Add(command.rect.x);
        hash.Add(command.rect.y);
        hash.Add(command.rect.width);
        hash.Add(command.rect.height);
        hash.Add(command.rotation);
        hash.Add(command.pivotX);
        hash.Add(command.pivotY);
        hash.Add(command.opacity);
        AddColor(hash, command.color);
        hash.Add(command.picture);
        hash.Add(command.fillAmount);
        hash.Add(command.preserveAspect);
        hash.Add(command.cornerRadius);
        hash.Add(command.font);
        hash.Add(command.fontSize);
        hash.Add(command.minFontSize);
        hash.Add(command.horizontalAlign);
        hash.Add(command.verticalAlign);
        hash.Add(command.wrap);
        hash.Add(command.lineSpacing);
        hash.Add(command.ellipsis);
        hash.Add(command.caretByte);
        AddColor(hash, command.caretColor);
        if (!command.runs) continue;
        for (const auto& run : *command.runs) {
            hash.Text(run.text);
            hash.Add(run.bold);
            hash.Add(run.italic);
            AddColor(hash, run.color);
            hash.Add(run.size);
        }
    }
    return hash.Value();
}

} // namespace partida
