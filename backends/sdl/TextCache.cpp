/*
 * Turns text commands into textures ready to draw and keeps them from frame to frame. Get packs
 * the inputs that shape a label into a byte key and looks it up; on a miss, or when an atlas slot
 * has gone stale, Build lays the label out and renders its pieces in white. Region then tells
 * where a piece is drawn from. EndFrame advances the frame counter that Get stamps on entries, so
 * the age of a label is counted in calls to EndFrame.
 */
#include "backends/sdl/TextCache.h"

#include "backends/sdl/SdlPtr.h"
#include "engine/core/Log.h"

#include <SDL.h>
#include <SDL_ttf.h>
#include <algorithm>
#include <cstring>

namespace partida {

namespace {

// Takes the raw bytes, so Value must be trivially copyable, and floats match only when they are
// equal bit by bit.
template <typename Value> void Append(std::string& key, const Value& value) {
    char bytes[sizeof(Value)];
    std::memcpy(bytes, &value, sizeof(Value));
    key.append(bytes, sizeof(Value));
}

// True for empty text too. Tabs need no case here, as the layouter has already turned them into
// spaces.
bool Blank(const std::string& text) {
    return std::all_of(text.begin(), text.end(), [](char c) { return c == ' '; });
}

} // namespace

void TextCache::DestroyTexture::operator()(SDL_Texture* texture) const {
    if (texture) SDL_DestroyTexture(texture);
}

TextCache::TextCache(SDL_Renderer& renderer, FontCache& fonts, TextureAtlas& atlas)
    : renderer_(renderer), fonts_(fonts), atlas_(atlas), layouter_(fonts) {}

TextCache::~TextCache() = default;

void TextCache::MakeKey(const DrawCommand& command, float scale, int boxWidth, int boxHeight) {
    key_.clear();
    Append(key_, command.font);
    Append(key_, command.fontSize);
    Append(key_, command.minFontSize);
    Append(key_, command.horizontalAlign);
    Append(key_, command.verticalAlign);
    Append(key_, command.wrap);
    Append(key_, command.lineSpacing);
    Append(key_, command.ellipsis);
    Append(key_, command.caretByte);
    Append(key_, scale);
    Append(key_, boxWidth);
    Append(key_, boxHeight);
    for (const auto& run : *command.runs) {
        Append(key_, run.bold);
        Append(key_, run.italic);
        Append(key_, run.size);
        // The length in front of the text marks where a run ends, so "ab" + "c" and "a" + "bc"
        // give different keys.
        Append(key_, run.text.size());
        key_ += run.text;
    }
}

// The reference survives later insertions, since unordered_map does not move its elements, but not
// the sweep in EndFrame.
const TextCache::Entry& TextCache::Get(const DrawCommand& command, float scale, int boxWidth,
                                       int boxHeight) {
    MakeKey(command, scale, boxWidth, boxHeight);
    auto found = entries_.find(key_);
    if (found == entries_.end()) {
        found = entries_.emplace(key_, Build(command, scale, boxWidth, boxHeight)).first;
    } else if (!Valid(found->second)) {
        // A piece's atlas page was taken back.
        found->second = Build(command, scale, boxWidth, boxHeight);
    }
    found->second.lastUsed = frame_;
    return found->second;
}

// A piece with its own texture cannot go stale. A label without pieces counts as valid, so a blank
// one is not laid out again.
bool TextCache::Valid(const Entry& entry) const {
    return std::all_of(entry.pieces.begin(), entry.pieces.end(), [&](const Piece& piece) {
        return piece.texture || atlas_.Valid(piece.slot);
    });
}

TextureRegion TextCache::Region(const Piece& piece) {
    if (!piece.texture) return atlas_.Use(piece.slot);
    return TextureRegion{piece.texture.get(), AtlasRect{0, 0, piece.width, piece.height},
                         piece.width, piece.height};
}

TextCache::Entry TextCache::Build(const DrawCommand& command, float scale, int boxWidth,
                                  int boxHeight) {
    ++builds_;
    const TextLayout layout = layouter_.Layout(command, scale, static_cast<float>(boxWidth),
                                               static_cast<float>(boxHeight));
    Entry entry;
    entry.hasCaret = layout.hasCaret;
    entry.caretX = layout.caretX;
    entry.caretY = layout.caretY;
    entry.caretHeight = layout.caretHeight;
    entry.pixelSize = layout.pixelSize;
    for (const auto& piece : layout.pieces) {
        // SDL_ttf reports an error for text of zero width, and spaces would draw nothing. The
        // caret was copied above and does not depend on these pieces.
        if (piece.text.empty() || Blank(piece.text) || piece.width <= 0) continue;
        SdlPtr<SDL_Surface, SDL_FreeSurface> surface(
            piece.font ? TTF_RenderUTF8_Blended(piece.font, piece.text.c_str(),
                                                SDL_Color{255, 255, 255, 255})
                       : fonts_.Emoji().Render(piece.text, piece.emojiSize).release());
        // The entry is kept without the failed piece, so the message comes again only when the
        // label is rebuilt.
        if (!surface) {
            Log::Error("Text could not be drawn: " + piece.text + ": " +
                       (piece.font ? TTF_GetError() : "no emoji picture"));
            continue;
        }
        AtlasSlot slot = atlas_.Add(*surface);
        std::unique_ptr<SDL_Texture, DestroyTexture> texture;
        if (!slot) {
            texture.reset(SDL_CreateTextureFromSurface(&renderer_, surface.get()));
            if (!texture) continue;
            SDL_SetTextureBlendMode(texture.get(), SDL_BLENDMODE_BLEND);
            SDL_SetTextureScaleMode(texture.get(), SDL_ScaleModeLinear);
        }
        // The picture is taller than the line box by `raise`, so it starts that much higher: y 10
        // with a raise of 3 is drawn at 7, and the baseline stays put.
        entry.pieces.push_back(Piece{std::move(slot), std::move(texture), piece.x,
                                     piece.y - static_cast<float>(piece.raise), surface->w,
                                     surface->h, piece.run, piece.font == nullptr});
    }
    return entry;
}

void TextCache::EndFrame(std::uint64_t keepFrames) {
    ++frame_;
    fonts_.EndFrame();
    // Sweeping every 64th call spares a walk over all entries each frame. With 300 frames to keep,
    // an unused label goes 301 to 364 calls after its last use.
    if (frame_ % 64 != 0) return;
    std::erase_if(entries_,
                  [&](const auto& entry) { return frame_ - entry.second.lastUsed > keepFrames; });
}

} // namespace partida
