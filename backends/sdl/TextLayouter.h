#pragma once

#include "backends/sdl/FontCache.h"
#include "backends/sdl/TextLayout.h"
#include "engine/ui/DrawCommand.h"

#include <set>
#include <string>
#include <vector>

namespace partida {

// Lays a text command's runs out in a box: breaks lines at spaces (a word wider than the box
// is broken between characters), aligns them, shrinks the text down to its minimum size when
// it does not fit, cuts a one-line text that still does not fit with "…" when asked, and finds
// the caret. Characters the main font lacks take a fallback font.
class TextLayouter {
  public:
    explicit TextLayouter(FontCache& fonts) : fonts_(fonts) {}

    // `scale` is pixels per canvas unit; the box is in pixels.
    TextLayout Layout(const DrawCommand& command, float scale, float boxWidth, float boxHeight);

  private:
    enum class Kind { Word, Space, Break };
    struct Atom {
        int run = 0;
        Kind kind = Kind::Word;
        TTF_Font* font = nullptr;
        int begin = 0;
        int end = 0;
        int width = 0;
    };
    struct Line {
        std::vector<Atom> atoms;
        int firstByte = 0;
        int width = 0;
    };
    // Where a line landed, in pixels.
    struct LineBox {
        std::size_t firstPiece = 0;
        std::size_t endPiece = 0;
        float top = 0.0f;
        float left = 0.0f;
        float width = 0.0f;
        int ascent = 0;
        int height = 0;
    };

    bool LayoutAt(int pixelSize, TextLayout& out);
    // The longest start of the text, whole characters, that fits with "…" after it.
    void Ellipsize(int pixelSize, TextLayout& out);
    int RunPixels(const TextRun& run, int pixelSize) const;
    bool BuildAtoms(int pixelSize, TextLayout& out);
    void BreakLines();
    // One past the last atom of the word at `first`, with the words glued to it.
    std::size_t WordEnd(std::size_t first) const;
    bool StartsWith(const Atom& atom, std::string_view characters) const;
    void SplitWord(std::size_t first, std::size_t last);
    void NewLine(int firstByte);
    void Place(TextLayout& out, int pixelSize);
    void PlaceCaret(TextLayout& out);
    int Measure(TTF_Font* font, int begin, int end);
    // Keeps the first `bytes` of the text, then "…" in the run where the cut falls.
    void CutText(const std::string& full, const std::vector<int>& fullStarts, int bytes);
    const std::string& Slice(int begin, int end);

    FontCache& fonts_;
    const DrawCommand* command_ = nullptr;
    float scale_ = 1.0f;
    float boxWidth_ = 0.0f;
    float boxHeight_ = 0.0f;
    int basePixels_ = 1;
    bool splitWord_ = false;
    std::string text_;
    std::vector<int> runStarts_;
    std::vector<Atom> atoms_;
    std::vector<Line> lines_;
    std::vector<LineBox> boxes_;
    std::string slice_;
    std::set<char32_t> reportedMissing_;
};

} // namespace partida
