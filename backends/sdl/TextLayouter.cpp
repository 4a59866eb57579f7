/*
 * Lays a label of several styled runs out in a box of pixels, and shrinks or cuts it when it does
 * not fit. Layout joins the run texts and picks the sizes to try; LayoutAt does one size: it
 * splits the text into atoms of one kind, run and font, groups them into words and paragraphs,
 * breaks lines and places pieces. The stages pass their results on in member vectors that index
 * one another, so their order is fixed and a new size rebuilds them. Those members also hold the
 * current command and text, so calls on one layouter must not overlap.
 */
#include "backends/sdl/TextLayouter.h"

#include "engine/desktop/Graphemes.h"
#include "engine/core/Log.h"
#include "engine/core/Utf16.h"

#include <SDL_ttf.h>
#include <algorithm>
#include <cmath>
#include <cstdio>
#include <utf8proc.h>

namespace partida {

namespace {

// Stands for "no forced break": a word index never gets this high.
constexpr std::size_t kNone = static_cast<std::size_t>(-1);
// A word of this many letters or fewer looks lost on a line of its own.
constexpr int kShortWordLetters = 3;
// How far below the size that fits a label may shrink to spare a line of one short word.
constexpr float kLonelyWordShrink = 0.7f;
// Paragraphs of up to this many lines are balanced.
constexpr std::size_t kBalancedLines = 3;

// Reads the first UTF-8 character of `text`, which must not be empty, and sets `length` to its
// bytes. The mask strips the length bits from the first byte: for "é" (C3 A9) the length is 2, C3
// & 1F is 3, and 3 << 6 | 29 gives E9.
char32_t Decode(std::string_view text, std::size_t& length) {
    length = Utf16::CharacterBytes(text);
    const auto byte = [&](std::size_t i) { return static_cast<unsigned char>(text[i]); };
    if (length == 1) return byte(0);
    char32_t value = byte(0) & (0xFF >> (length + 1));
    for (std::size_t i = 1; i < length; ++i)
        value = (value << 6) | (byte(i) & 0x3F);
    return value;
}

// Letters, digits and pictographs: what makes a word more than punctuation.
bool IsLetter(char32_t character) {
    switch (utf8proc_category(static_cast<utf8proc_int32_t>(character))) {
    case UTF8PROC_CATEGORY_LU:
    case UTF8PROC_CATEGORY_LL:
    case UTF8PROC_CATEGORY_LT:
    case UTF8PROC_CATEGORY_LM:
    case UTF8PROC_CATEGORY_LO:
    case UTF8PROC_CATEGORY_ND:
    case UTF8PROC_CATEGORY_NL:
    case UTF8PROC_CATEGORY_NO:
    case UTF8PROC_CATEGORY_SO:
        return true;
    default:
        return false;
    }
}

} // namespace

// Tries the full size first, then the largest smaller size that fits, then slightly smaller ones
// if a short word stands alone on a line. The ellipsis is the last resort, once shrinking is ruled
// out or has failed. `out` holds the last size tried, which need not be the one chosen, hence the
// checks of its pixelSize.
TextLayout TextLayouter::Layout(const DrawCommand& command, float scale, float boxWidth,
                                float boxHeight) {
    TextLayout out;
    if (!command.runs) return out;
    command_ = &command;
    scale_ = scale;
    boxWidth_ = boxWidth;
    boxHeight_ = boxHeight;
    text_.clear();
    runStarts_.clear();
    for (const auto& run : *command.runs) {
        runStarts_.push_back(static_cast<int>(text_.size()));
        text_ += run.text;
    }
    // One extra entry marks the end, so run r spans runStarts_[r] to runStarts_[r + 1]: "ab" and
    // "cde" give 0, 2, 5.
    runStarts_.push_back(static_cast<int>(text_.size()));

    basePixels_ = std::max(1, static_cast<int>(std::lround(command.fontSize * scale)));
    const int minPixels = std::max(1, static_cast<int>(std::lround(command.minFontSize * scale)));
    // A wrapped label is not cut; if it is still too large at the smallest size, it is returned
    // with `fits` false.
    const bool cuts = command.ellipsis && !command.wrap;
    const bool fits = LayoutAt(basePixels_, out);
    if (fits && !out.lonelyWord) return out;
    // A minimum of zero or less turns shrinking off, and a minimum at or above the full size
    // leaves nothing to try.
    if (command.minFontSize <= 0.0f || minPixels >= basePixels_) {
        if (cuts && !fits) Ellipsize(basePixels_, out);
        return out;
    }
    int best = basePixels_;
    if (!fits) {
        // Fitting grows with the size, so the largest size that fits is found by halving.
        int low = minPixels;
        int high = basePixels_ - 1;
        // Sizes are at least 1, so 0 can mean that none has fitted yet.
        best = 0;
        while (low <= high) {
            const int middle = (low + high) / 2;
            if (LayoutAt(middle, out)) {
                best = middle;
                low = middle + 1;
            } else {
                high = middle - 1;
            }
        }
        if (best == 0) {
            if (out.pixelSize != minPixels) LayoutAt(minPixels, out);
            if (cuts) Ellipsize(minPixels, out);
            return out;
        }
        // The search may end on a size that failed. Between 10 and 19 with 15 as the answer it
        // tries 14, 17, 15 and 16, so `out` holds 16 and has to be laid out again.
        if (out.pixelSize != best) LayoutAt(best, out);
        if (!out.lonelyWord) return out;
    }
    // With a best size of 25 and a minimum of 10, the sizes tried run from 24 down to 17.
    const int floor = std::max(minPixels, static_cast<int>(best * kLonelyWordShrink));
    TextLayout smaller;
    // Tried one by one, because a lone word can vanish and come back as the size falls, which
    // halving would miss. The separate `smaller` leaves `out` at the best size in case none of
    // them helps.
    for (int size = best - 1; size >= floor; --size) {
        if (LayoutAt(size, smaller) && !smaller.lonelyWord) return smaller;
    }
    if (out.pixelSize != best) LayoutAt(best, out);
    if (cuts && !out.fits) Ellipsize(best, out);
    return out;
}

// Finds the longest beginning of the text that fits with "…" after it. Each try replaces text_ and
// runStarts_, hence the copies. Both stay cut afterwards, so the byte ranges of the pieces refer
// to the cut text and no other size may be tried after this.
void TextLayouter::Ellipsize(int pixelSize, TextLayout& out) {
    if (text_.empty()) return;
    const std::string full = text_;
    const std::vector<int> fullStarts = runStarts_;
    std::vector<int> cuts{0};
    // Cut between graphemes only, so an emoji sequence is never split.
    for (std::size_t at = 0; at < full.size();) {
        // Moves on by at least one byte, so the loop ends even if Next returns `at` itself.
        at = std::max(at + 1, Graphemes::Next(full, at));
        cuts.push_back(static_cast<int>(std::min(at, full.size())));
    }
    // Fitting shrinks with the text kept, so the longest cut that fits is found by halving.
    std::size_t low = 0;
    // The last cut is the whole text, which is already known not to fit. "abc" has the cuts 0, 1,
    // 2, 3, so the longest try is "ab…".
    std::size_t high = cuts.size() - 2;
    while (low < high) {
        // Rounded up so that `low = middle` makes progress: with low 1 and high 2, rounding down
        // would try 1 forever.
        const std::size_t middle = (low + high + 1) / 2;
        CutText(full, fullStarts, cuts[middle]);
        if (LayoutAt(pixelSize, out)) {
            low = middle;
        } else {
            high = middle - 1;
        }
    }
    // The last try may have been one that failed. Cut 0 was not tested: it leaves the mark alone,
    // which is used even if it is too wide.
    CutText(full, fullStarts, cuts[low]);
    LayoutAt(pixelSize, out);
}

// Sets text_ to the first `bytes` bytes plus the mark, and moves the run starts to match. `bytes`
// must lie between two characters.
void TextLayouter::CutText(const std::string& full, const std::vector<int>& fullStarts, int bytes) {
    // Spaces before the cut would stand between the text and the mark.
    while (bytes > 0 && full[static_cast<std::size_t>(bytes - 1)] == ' ')
        --bytes;
    text_.assign(full, 0, static_cast<std::size_t>(bytes));
    text_ += "…";
    runStarts_ = fullStarts;
    // Runs "ab", "cd", "ef" start at 0, 2, 4 and end at 6. Cut at 3, the text "abc…" has 6 bytes,
    // as the mark takes three; the starts become 0, 2, 6, 6, so the second run holds "c…" and the
    // third nothing.
    for (std::size_t r = 0; r < runStarts_.size(); ++r) {
        // Runs after the cut are left empty; the mark belongs to the run the cut fell in.
        if (runStarts_[r] > bytes) runStarts_[r] = static_cast<int>(text_.size());
    }
    runStarts_.back() = static_cast<int>(text_.size());
}

// A run without a size of its own takes the label's; another shrinks in the same proportion. With
// a base of 40 pixels shrunk to 30 and a scale of 2, a run of size 10 gets 10 * 2 * 0.75 = 15
// pixels.
int TextLayouter::RunPixels(const TextRun& run, int pixelSize) const {
    if (run.size <= 0.0f) return pixelSize;
    const float shrink = static_cast<float>(pixelSize) / static_cast<float>(basePixels_);
    return std::max(1, static_cast<int>(std::lround(run.size * scale_ * shrink)));
}

// Lays the whole text out at one size and tells whether it fits. `out` is reset first, so nothing
// is left over from an earlier size.
bool TextLayouter::LayoutAt(int pixelSize, TextLayout& out) {
    out = TextLayout{};
    out.pixelSize = pixelSize;
    // Without a font the layout stays empty and counts as fitting, so Layout does not go on to
    // shrink or cut it.
    if (!BuildAtoms(pixelSize, out)) return true;
    splitWord_ = false;
    // Comes after BuildAtoms, whose widths it compares with the box, and before BuildWords,
    // because words hold indices into the atoms it replaces.
    if (command_->wrap) SplitWideWords();
    BuildWords();
    BreakLines();
    Place(out, pixelSize);
    out.lonelyWord = HasLonelyWord();
    return out.fits;
}

// Cuts the text into graphemes, gives each a kind and a font, and lets AddAtom merge neighbours
// that match. Returns false when a run's main font cannot be had.
bool TextLayouter::BuildAtoms(int pixelSize, TextLayout& out) {
    atoms_.clear();
    const auto& runs = *command_->runs;
    EmojiFont& emoji = fonts_.Emoji();
    for (std::size_t r = 0; r < runs.size(); ++r) {
        const auto& run = runs[r];
        const int pixels = RunPixels(run, pixelSize);
        TTF_Font* main = fonts_.Get(command_->font, run.bold, run.italic, pixels);
        if (!main) return false;
        const int runEnd = runStarts_[r + 1];
        for (int i = runStarts_[r]; i < runEnd;) {
            // Stops at the end of the run, so an atom belongs to one run even if a grapheme
            // reaches across the border.
            const int next = std::min(
                runEnd, static_cast<int>(Graphemes::Next(text_, static_cast<std::size_t>(i))));
            grapheme_.clear();
            for (int at = i; at < next;) {
                std::size_t length = 1;
                grapheme_ +=
                    Decode(std::string_view(text_).substr(static_cast<std::size_t>(at)), length);
                at += static_cast<int>(length);
            }
            const char32_t first = grapheme_.front();
            Atom atom{static_cast<int>(r), Kind::Word, main, 0, i, next, 0};
            // Searches the whole grapheme, because "\r\n" counts as a single one. A "\r" on its
            // own is dropped below; the gap it leaves in the byte ranges keeps the atoms around it
            // from merging.
            if (grapheme_.find(U'\n') != std::u32string::npos) {
                atom.kind = Kind::Break;
            } else if (first == U'\r') {
                i = next;
                continue;
            } else if (first == U' ' || first == U'\t') {
                atom.kind = Kind::Space;
            } else if (EmojiFont::Presents(grapheme_) && emoji.Has(first)) {
                // A null font marks colour emoji from here on; measuring and drawing then go by
                // emojiSize.
                atom.font = nullptr;
                atom.emojiSize = pixels;
            } else {
                // The grapheme keeps one font, so joiners and marks stay with their letter.
                atom.font = fonts_.ForCharacter(main, run.bold, run.italic, pixels, first);
                if (!FontCache::Provides(atom.font, first)) {
                    ++out.missingGlyphs;
                    // The warning comes once per character, while the count above starts anew with
                    // each size tried.
                    if (reportedMissing_.insert(first).second) {
                        char code[16];
                        std::snprintf(code, sizeof(code), "U+%04X", static_cast<unsigned>(first));
                        Log::Warning(std::string("No font has the character ") + code);
                    }
                }
            }
            AddAtom(atom);
            i = next;
        }
    }
    // Measured after merging, so that a width includes the kerning and shaping between graphemes.
    // A break keeps width 0.
    for (auto& atom : atoms_) {
        if (atom.kind != Kind::Break)
            atom.width = Measure(atom.font, atom.emojiSize, atom.begin, atom.end);
    }
    return true;
}

// Extends the last atom when kind, run, font and size agree and the bytes touch. Breaks are not
// merged, so two newlines in a row still make an empty line.
void TextLayouter::AddAtom(const Atom& atom) {
    if (atom.kind != Kind::Break && !atoms_.empty()) {
        Atom& last = atoms_.back();
        if (last.run == atom.run && last.kind == atom.kind && last.font == atom.font &&
            last.emojiSize == atom.emojiSize && last.end == atom.begin) {
            last.end = atom.end;
            return;
        }
    }
    atoms_.push_back(atom);
}

// A word wider than the box is cut between graphemes into pieces that each fit, with an empty
// space between them where the line may break.
void TextLayouter::SplitWideWords() {
    std::vector<Atom> result;
    for (std::size_t i = 0; i < atoms_.size();) {
        std::size_t end = i;
        int width = 0;
        while (end < atoms_.size() && atoms_[end].kind == Kind::Word)
            width += atoms_[end++].width;
        // A word can span several atoms, for instance where the font changes, so their widths are
        // added up before the comparison. With `end == i` the atom is a space or a break and is
        // copied as it is.
        if (end == i || static_cast<float>(width) <= boxWidth_) {
            result.insert(result.end(), atoms_.begin() + static_cast<std::ptrdiff_t>(i),
                          atoms_.begin() + static_cast<std::ptrdiff_t>(std::max(end, i + 1)));
            i = std::max(end, i + 1);
            continue;
        }
        // Makes Place report a misfit, so Layout tries smaller sizes before it settles for a
        // broken word.
        splitWord_ = true;
        int used = 0;
        for (std::size_t k = i; k < end; ++k) {
            Atom piece = atoms_[k];
            for (int at = piece.begin; at < atoms_[k].end;) {
                const int next = std::min(atoms_[k].end, static_cast<int>(Graphemes::Next(
                                                             text_, static_cast<std::size_t>(at))));
                const int glyph = Measure(piece.font, piece.emojiSize, at, next);
                // In a box of 100, graphemes 40 wide are cut after the second, as 80 + 40 is too
                // much. `used > 0` lets a grapheme wider than the box have a line to itself
                // instead of cutting before it again and again.
                if (used > 0 && static_cast<float>(used + glyph) > boxWidth_) {
                    // At the start of an atom there is nothing to store yet: the rest of the atom
                    // before it was pushed when its loop ended.
                    if (at > piece.begin) {
                        piece.end = at;
                        result.push_back(piece);
                    }
                    // An empty byte range has no width and draws nothing, but its kind makes
                    // BuildWords end the word here.
                    result.push_back(Atom{piece.run, Kind::Space, piece.font, 0, at, at, 0});
                    piece.begin = at;
                    used = 0;
                }
                used += glyph;
                at = next;
            }
            piece.end = atoms_[k].end;
            if (piece.end > piece.begin) result.push_back(piece);
        }
        i = end;
    }
    // The pieces were copied with the width of the whole atom, so each is measured again.
    for (auto& atom : result) {
        if (atom.kind == Kind::Word)
            atom.width = Measure(atom.font, atom.emojiSize, atom.begin, atom.end);
    }
    atoms_ = std::move(result);
}

// Looks at the first character of each grapheme, so combining marks add nothing. `last` is one
// past the final atom and must be greater than `first`.
int TextLayouter::CountLetters(std::size_t first, std::size_t last) const {
    int letters = 0;
    const auto end = static_cast<std::size_t>(atoms_[last - 1].end);
    for (auto at = static_cast<std::size_t>(atoms_[first].begin); at < end;) {
        std::size_t length = 1;
        const char32_t character = Decode(std::string_view(text_).substr(at), length);
        if (IsLetter(character)) ++letters;
        at = Graphemes::Next(text_, at);
    }
    return letters;
}

// Groups atoms into words, each with the spaces before it, and words into paragraphs ended by
// breaks. The last paragraph is stored even if it is empty, so there is at least one, and
// PlaceCaret can count on a line.
void TextLayouter::BuildWords() {
    words_.clear();
    paragraphs_.clear();
    Paragraph paragraph;
    std::size_t spaces = 0;
    for (std::size_t i = 0; i < atoms_.size();) {
        const Atom& atom = atoms_[i];
        if (atom.kind == Kind::Break) {
            paragraph.endWord = words_.size();
            paragraph.endAtom = i;
            paragraphs_.push_back(paragraph);
            // The new paragraph starts just past the newline. Its first byte is recorded because
            // an empty line has no atom to take it from, and the caret needs it.
            paragraph = Paragraph{words_.size(), words_.size(), i + 1, i + 1, atom.end};
            spaces = ++i;
            continue;
        }
        if (atom.kind == Kind::Space) {
            ++i;
            continue;
        }
        const std::size_t end = WordEnd(i);
        // "To" has two letters and "?" none, so both are lonely on a line of their own; "Game" has
        // four and is not.
        Word word{spaces, i, end, 0, 0, CountLetters(i, end) <= kShortWordLetters};
        for (std::size_t k = spaces; k < i; ++k)
            word.spaceWidth += atoms_[k].width;
        for (std::size_t k = i; k < end; ++k)
            word.width += atoms_[k].width;
        words_.push_back(word);
        i = spaces = end;
    }
    paragraph.endWord = words_.size();
    paragraph.endAtom = atoms_.size();
    paragraphs_.push_back(paragraph);
}

// `characters` is a set, not a prefix: it is walked one UTF-8 character at a time, so the bytes of
// "»" are compared together.
bool TextLayouter::StartsWith(const Atom& atom, std::string_view characters) const {
    const std::string_view text(text_.data() + atom.begin,
                                static_cast<std::size_t>(atom.end - atom.begin));
    for (std::size_t length = 0; length < characters.size();) {
        const std::size_t bytes = Utf16::CharacterBytes(characters.substr(length));
        if (text.starts_with(characters.substr(length, bytes))) return true;
        length += bytes;
    }
    return false;
}

// Returns one past the last atom of the word that starts at `first`, which must be a word atom. It
// calls itself across each unbreakable space, so "« Oui » ?" comes out as a single word.
std::size_t TextLayouter::WordEnd(std::size_t first) const {
    // French sets a space before ":;!?»" and after "«"; a line never breaks at that space.
    std::size_t end = first;
    while (end < atoms_.size() && atoms_[end].kind == Kind::Word)
        ++end;
    std::size_t next = end;
    while (next < atoms_.size() && atoms_[next].kind == Kind::Space)
        ++next;
    // A space before a newline or at the end of the text joins nothing.
    const bool spaced = next > end && next < atoms_.size() && atoms_[next].kind == Kind::Word;
    if (!spaced) return end;
    const std::string_view lastWord(
        text_.data() + atoms_[end - 1].begin,
        static_cast<std::size_t>(atoms_[end - 1].end - atoms_[end - 1].begin));
    if (StartsWith(atoms_[next], ":;!?»") || lastWord.ends_with("«")) return WordEnd(next);
    return end;
}

void TextLayouter::BreakLines() {
    lines_.clear();
    for (std::size_t p = 0; p < paragraphs_.size(); ++p) {
        const Paragraph& paragraph = paragraphs_[p];
        auto lines = Greedy(paragraph, p, boxWidth_, kNone);
        // The pieces of a split word were cut for the full width of the box; a narrower one would
        // only scatter them over more lines.
        if (command_->wrap && !splitWord_) {
            Balance(paragraph, p, lines);
            TakeWordForLastLine(paragraph, p, lines);
        }
        lines_.insert(lines_.end(), lines.begin(), lines.end());
    }
}

// Fills lines word by word, each measured as drawn; `forcedBreak` starts a line at that word.
std::vector<TextLayouter::Line> TextLayouter::Greedy(const Paragraph& paragraph, std::size_t index,
                                                     float maxWidth,
                                                     std::size_t forcedBreak) const {
    const bool wrap = command_->wrap;
    std::vector<Line> lines;
    std::size_t word = paragraph.firstWord;
    // Runs at least once, so a paragraph without words still gets a line and keeps its height.
    do {
        Line line{index, word, word};
        int width = 0;
        while (word < paragraph.endWord) {
            const Word& next = words_[word];
            const bool empty = line.endWord == line.firstWord;
            // Spaces at a wrap are dropped, but those that open a paragraph indent it and count.
            const int spaces = empty && word != paragraph.firstWord ? 0 : next.spaceWidth;
            // The first word is taken even if it is too wide, so each line moves on by a word at
            // least and the loop ends.
            if (!empty && wrap &&
                (static_cast<float>(width + spaces + next.width) > maxWidth ||
                 word == forcedBreak)) {
                break;
            }
            width += spaces + next.width;
            line.endWord = ++word;
        }
        // Words measured one by one may shape narrower than the line they make together.
        while (wrap && line.endWord - line.firstWord > 1 && !LineFits(line, maxWidth)) {
            // Puts the word back, so that it opens the next line.
            word = --line.endWord;
        }
        lines.push_back(line);
    } while (word < paragraph.endWord);
    return lines;
}

// A short paragraph takes the narrowest width that keeps its number of lines, so its lines
// come out even ("Verdad / o reto", not "Verdad o / reto").
void TextLayouter::Balance(const Paragraph& paragraph, std::size_t index,
                           std::vector<Line>& lines) const {
    if (lines.size() < 2 || lines.size() > kBalancedLines) return;
    // A narrower box gives as many lines or more, so the width is found by halving. Words of 60,
    // 10 and 40 with spaces of 5 in a box of 100 first break as 75 / 40; the narrowest width with
    // two lines is 55, which gives 60 / 55.
    int low = 1;
    int high = static_cast<int>(boxWidth_);
    std::vector<Line> best = lines;
    while (low <= high) {
        const int middle = (low + high) / 2;
        auto candidate = Greedy(paragraph, index, static_cast<float>(middle), kNone);
        if (candidate.size() == lines.size()) {
            best = std::move(candidate);
            high = middle - 1;
        } else {
            low = middle + 1;
        }
    }
    lines = std::move(best);
}

// Moves a word down to a short one left alone on the last line: "We all go / up" becomes "We all /
// go up" by forcing a break at "go". The line above needs two words, or nothing would be left on
// it, and the result is dropped if it takes more lines.
void TextLayouter::TakeWordForLastLine(const Paragraph& paragraph, std::size_t index,
                                       std::vector<Line>& lines) const {
    if (lines.size() < 2) return;
    const Line& last = lines.back();
    const Line& above = lines[lines.size() - 2];
    if (last.endWord - last.firstWord != 1 || !words_[last.firstWord].lonely ||
        above.endWord - above.firstWord < 2) {
        return;
    }
    auto candidate = Greedy(paragraph, index, boxWidth_, above.endWord - 1);
    if (candidate.size() == lines.size()) lines = std::move(candidate);
}

// The last line of a paragraph keeps its trailing spaces, so the caret moves on as a space is
// typed; other lines end with their last word. A line without words occurs only in a paragraph
// without words, so the first case covers it.
std::size_t TextLayouter::LineEndAtom(const Line& line) const {
    const Paragraph& paragraph = paragraphs_[line.paragraph];
    if (line.endWord == paragraph.endWord) return paragraph.endAtom;
    return words_[line.endWord - 1].last;
}

// Measures the line as it will be drawn, with the indent of a paragraph's first line but without
// trailing spaces.
bool TextLayouter::LineFits(const Line& line, float maxWidth) const {
    if (line.endWord == line.firstWord) return true;
    const Paragraph& paragraph = paragraphs_[line.paragraph];
    const std::size_t first =
        line.firstWord == paragraph.firstWord ? paragraph.firstAtom : words_[line.firstWord].first;
    return static_cast<float>(Extent(first, words_[line.endWord - 1].last)) <= maxWidth;
}

bool TextLayouter::HasLonelyWord() const {
    for (std::size_t l = 0; l < lines_.size(); ++l) {
        const Line& line = lines_[l];
        // A paragraph of one line is exempt: a label such as "OK" is not the leftover of a wrap.
        const bool alone = (l == 0 || lines_[l - 1].paragraph != line.paragraph) &&
                           (l + 1 == lines_.size() || lines_[l + 1].paragraph != line.paragraph);
        if (!alone && line.endWord - line.firstWord == 1 && words_[line.firstWord].lonely) {
            return true;
        }
    }
    return false;
}

// Turns lines into pieces in two passes: the first sets widths and stacks the lines from 0, the
// second shifts them into place, since vertical alignment needs the total height.
void TextLayouter::Place(TextLayout& out, int pixelSize) {
    TTF_Font* plain = fonts_.Get(command_->font, false, false, pixelSize);
    boxes_.clear();
    float advance = 0.0f;
    float total = 0.0f;
    int widest = 0;
    for (const Line& line : lines_) {
        const Paragraph& paragraph = paragraphs_[line.paragraph];
        const bool firstOfParagraph = line.firstWord == paragraph.firstWord;
        const std::size_t firstAtom =
            firstOfParagraph ? paragraph.firstAtom : words_[line.firstWord].first;
        const std::size_t endAtom = LineEndAtom(line);
        LineBox box;
        box.firstPiece = out.pieces.size();
        box.firstByte = firstOfParagraph ? paragraph.firstByte : atoms_[firstAtom].begin;
        auto& pieces = out.pieces;
        for (std::size_t a = firstAtom; a < endAtom; ++a) {
            const Atom& atom = atoms_[a];
            // Words and spaces of one run and font become one piece, so they are shaped together.
            // Extent joins atoms by the same test; the two must agree, or the measured width would
            // differ from the drawn one.
            const bool joins = pieces.size() > box.firstPiece && pieces.back().run == atom.run &&
                               pieces.back().font == atom.font &&
                               pieces.back().emojiSize == atom.emojiSize &&
                               pieces.back().end == atom.begin;
            if (joins) {
                pieces.back().end = atom.end;
            } else if (atom.begin < atom.end) {
                TextLayout::Piece piece;
                piece.font = atom.font;
                piece.emojiSize = atom.emojiSize;
                piece.run = atom.run;
                piece.begin = atom.begin;
                piece.end = atom.end;
                pieces.push_back(std::move(piece));
            }
        }
        box.endPiece = pieces.size();
        int descent = 0;
        int skip = 0;
        for (std::size_t p = box.firstPiece; p < box.endPiece; ++p) {
            auto& piece = pieces[p];
            // The text has to be set before Raise, which reads it.
            piece.text = Slice(piece.begin, piece.end);
            piece.width = Measure(piece.font, piece.emojiSize, piece.begin, piece.end);
            piece.height = Ascent(piece) + Descent(piece);
            piece.raise = Raise(piece);
            piece.x = box.width;
            box.width += static_cast<float>(piece.width);
            box.ascent = std::max(box.ascent, Ascent(piece));
            descent = std::max(descent, Descent(piece));
            skip = std::max(skip, piece.font ? TTF_FontLineSkip(piece.font) : piece.height);
        }
        // A line with no pieces borrows its height from the label's regular font, so blank lines
        // take up room and the caret has a size.
        if (box.firstPiece == box.endPiece && plain) {
            box.ascent = TTF_FontAscent(plain);
            descent = -TTF_FontDescent(plain);
            skip = TTF_FontLineSkip(plain);
        }
        box.height = box.ascent + descent;
        box.top = advance;
        total = advance + static_cast<float>(box.height);
        advance += static_cast<float>(std::max(skip, box.height)) * command_->lineSpacing;
        if (line.endWord > line.firstWord) {
            // Trailing spaces are left out here, so they cannot make a label too wide, though
            // box.width includes them for alignment.
            widest = std::max(widest, Extent(firstAtom, words_[line.endWord - 1].last));
        }
        boxes_.push_back(box);
    }
    float offsetY = 0.0f;
    // Negative when the text is taller than the box, so it sticks out equally above and below.
    if (command_->verticalAlign == VerticalAlign::Middle) offsetY = (boxHeight_ - total) / 2.0f;
    if (command_->verticalAlign == VerticalAlign::Bottom) offsetY = boxHeight_ - total;
    for (auto& box : boxes_) {
        if (command_->horizontalAlign == HorizontalAlign::Center) {
            box.left = (boxWidth_ - box.width) / 2.0f;
        }
        if (command_->horizontalAlign == HorizontalAlign::Right) box.left = boxWidth_ - box.width;
        box.top += offsetY;
        for (std::size_t p = box.firstPiece; p < box.endPiece; ++p) {
            auto& piece = out.pieces[p];
            piece.x += box.left;
            // Puts the pieces on one baseline: next to an ascent of 30, a piece with 20 starts 10
            // lower.
            piece.y = box.top + static_cast<float>(box.ascent - Ascent(piece));
        }
    }
    out.lineCount = static_cast<int>(lines_.size());
    out.width = widest;
    out.height = static_cast<int>(std::ceil(total));
    // A split word counts as a misfit even when all lines are inside the box. The half pixel
    // allows for fractions that line spacing adds to the height.
    out.fits = !splitWord_ && static_cast<float>(widest) <= boxWidth_ && total <= boxHeight_ + 0.5f;
    if (command_->caretByte >= 0) PlaceCaret(out);
}

void TextLayouter::PlaceCaret(TextLayout& out) {
    // The text may have been cut for the ellipsis, so the caret is held to its end, then moved
    // back to the start of its grapheme.
    const int caret = static_cast<int>(Graphemes::Floor(
        text_,
        static_cast<std::size_t>(std::min(command_->caretByte, static_cast<int>(text_.size())))));
    std::size_t line = 0;
    // Takes the last line that starts at or before the caret, so a caret just where a line wraps
    // stands at the start of the lower one.
    while (line + 1 < boxes_.size() && boxes_[line + 1].firstByte <= caret)
        ++line;
    const LineBox& box = boxes_[line];
    float x = box.left;
    for (std::size_t p = box.firstPiece; p < box.endPiece; ++p) {
        const auto& piece = out.pieces[p];
        if (piece.begin >= caret) break;
        if (piece.end <= caret) {
            x = piece.x + static_cast<float>(piece.width);
            continue;
        }
        // The caret is inside this piece, so the part before it is measured. In spaces dropped at
        // a wrap it stays at the end of the line.
        x = piece.x + static_cast<float>(Measure(piece.font, piece.emojiSize, piece.begin, caret));
        break;
    }
    out.hasCaret = true;
    out.caretX = x;
    out.caretY = box.top;
    out.caretHeight = static_cast<float>(box.height);
}

int TextLayouter::Ascent(const TextLayout::Piece& piece) {
    return piece.font ? TTF_FontAscent(piece.font) : fonts_.Emoji().Ascent(piece.emojiSize);
}

// SDL_ttf gives the descent as a negative number; here it is a distance below the baseline.
int TextLayouter::Descent(const TextLayout::Piece& piece) {
    return piece.font ? -TTF_FontDescent(piece.font) : fonts_.Emoji().Descent(piece.emojiSize);
}

// SDL_ttf makes its picture of a text taller by what reaches above the ascent and moves the
// text down by as much; this is that amount.
int TextLayouter::Raise(const TextLayout::Piece& piece) {
    if (!piece.font) return 0;
    int top = 0;
    const std::string_view text(piece.text);
    for (std::size_t at = 0; at < text.size();) {
        std::size_t length = 1;
        const char32_t character = Decode(text.substr(at), length);
        int minX = 0;
        int maxX = 0;
        int minY = 0;
        int maxY = 0;
        int advance = 0;
        if (TTF_GlyphMetrics32(piece.font, character, &minX, &maxX, &minY, &maxY, &advance) == 0) {
            top = std::max(top, maxY);
        }
        at += length;
    }
    // Glyphs reaching 25 above the baseline in a font with an ascent of 22 give 3.
    return std::max(0, top - TTF_FontAscent(piece.font));
}

// Returns a shared buffer that the next call overwrites, so a caller that keeps the text must copy
// it. A tab becomes one space, which keeps byte offsets unchanged.
const std::string& TextLayouter::Slice(int begin, int end) const {
    slice_.assign(text_, static_cast<std::size_t>(begin), static_cast<std::size_t>(end - begin));
    std::replace(slice_.begin(), slice_.end(), '\t', ' ');
    return slice_;
}

int TextLayouter::Measure(TTF_Font* font, int emojiSize, int begin, int end) const {
    if (begin >= end) return 0;
    if (!font) return fonts_.Emoji().Width(Slice(begin, end), emojiSize);
    int width = 0;
    int height = 0;
    TTF_SizeUTF8(font, Slice(begin, end).c_str(), &width, &height);
    return width;
}

// The width of atoms drawn side by side: one measure per stretch of one run and one font.
int TextLayouter::Extent(std::size_t firstAtom, std::size_t endAtom) const {
    int width = 0;
    for (std::size_t a = firstAtom; a < endAtom;) {
        std::size_t b = a + 1;
        while (b < endAtom && atoms_[b].run == atoms_[a].run && atoms_[b].font == atoms_[a].font &&
               atoms_[b].emojiSize == atoms_[a].emojiSize && atoms_[b].begin == atoms_[b - 1].end)
            ++b;
        // One measure for the whole stretch includes the kerning between its atoms, which adding
        // up their widths would miss.
        width += Measure(atoms_[a].font, atoms_[a].emojiSize, atoms_[a].begin, atoms_[b - 1].end);
        a = b;
    }
    return width;
}

} // namespace partida
