#pragma once

#include "backends/sdl/FontCache.h"
#include "backends/sdl/TextLayout.h"
#include "engine/ui/DrawCommand.h"

#include <set>
#include <string>
#include <vector>

namespace partida {

// Lays a text command's runs out in a box, in whole graphemes:
// - lines break at spaces, measured as they will be drawn; a short paragraph of two or three
//   lines is balanced, and a last line of one short word takes a word from the line above;
//   only a word wider than the box breaks between characters;
// - when the text does not fit, it shrinks towards its minimum size, a little further when
//   that spares a line of one short word ("Tu / préfères ?");
// - lines sit on the fonts' ascent and descent, never on the ink, so accents do not move them;
// - a one-line text that still does not fit is cut with "…" when asked;
// - characters the main font lacks take a fallback font, emoji the colour emoji font.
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
        int emojiSize = 0;
        int begin = 0;
        int end = 0;
        int width = 0;
    };
    // A word and the spaces before it, as atom ranges; glued words (French spaces before
    // "?") count as one.
    struct Word {
        std::size_t spaces = 0;
        std::size_t first = 0;
        std::size_t last = 0;
        int spaceWidth = 0;
        int width = 0;
        bool lonely = false;
    };
    // Words between hard breaks, with the spaces after the last one.
    struct Paragraph {
        std::size_t firstWord = 0;
        std::size_t endWord = 0;
        std::size_t firstAtom = 0;
        std::size_t endAtom = 0;
        int firstByte = 0;
    };
    struct Line {
        std::size_t paragraph = 0;
        std::size_t firstWord = 0;
        std::size_t endWord = 0;
    };
    // Where a line landed, in pixels.
    struct LineBox {
        std::size_t firstPiece = 0;
        std::size_t endPiece = 0;
        int firstByte = 0;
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
    void AddAtom(const Atom& atom);
    void SplitWideWords();
    void BuildWords();
    std::size_t WordEnd(std::size_t first) const;
    bool StartsWith(const Atom& atom, std::string_view characters) const;
    int CountLetters(std::size_t first, std::size_t last) const;

    void BreakLines();
    std::vector<Line> Greedy(const Paragraph& paragraph, std::size_t index, float maxWidth,
                             std::size_t forcedBreak) const;
    void Balance(const Paragraph& paragraph, std::size_t index, std::vector<Line>& lines) const;
    void TakeWordForLastLine(const Paragraph& paragraph, std::size_t index,
                             std::vector<Line>& lines) const;
    bool LineFits(const Line& line, float maxWidth) const;
    bool HasLonelyWord() const;
    std::size_t LineEndAtom(const Line& line) const;

    void Place(TextLayout& out, int pixelSize);
    void PlaceCaret(TextLayout& out);
    int Ascent(const TextLayout::Piece& piece);
    int Descent(const TextLayout::Piece& piece);
    int Raise(const TextLayout::Piece& piece);
    int Measure(TTF_Font* font, int emojiSize, int begin, int end) const;
    int Extent(std::size_t firstAtom, std::size_t endAtom) const;
    // Keeps the first `bytes` of the text, then "…" in the run where the cut falls.
    void CutText(const std::string& full, const std::vector<int>& fullStarts, int bytes);
    const std::string& Slice(int begin, int end) const;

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
    std::vector<Word> words_;
    std::vector<Paragraph> paragraphs_;
    std::vector<Line> lines_;
    std::vector<LineBox> boxes_;
    std::u32string grapheme_;
    mutable std::string slice_;
    std::set<char32_t> reportedMissing_;
};

} // namespace partida
