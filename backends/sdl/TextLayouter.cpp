#include "backends/sdl/TextLayouter.h"

#include "engine/core/Log.h"
#include "engine/core/Utf16.h"

#include <SDL_ttf.h>
#include <algorithm>
#include <cmath>
#include <cstdio>

namespace partida {

namespace {

char32_t Decode(std::string_view text, std::size_t& length) {
    length = Utf16::CharacterBytes(text);
    const auto byte = [&](std::size_t i) { return static_cast<unsigned char>(text[i]); };
    if (length == 1) return byte(0);
    char32_t value = byte(0) & (0xFF >> (length + 1));
    for (std::size_t i = 1; i < length; ++i)
        value = (value << 6) | (byte(i) & 0x3F);
    return value;
}

bool IsContinuation(char byte) {
    return (static_cast<unsigned char>(byte) & 0xC0) == 0x80;
}

} // namespace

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
    runStarts_.push_back(static_cast<int>(text_.size()));

    basePixels_ = std::max(1, static_cast<int>(std::lround(command.fontSize * scale)));
    const int minPixels = std::max(1, static_cast<int>(std::lround(command.minFontSize * scale)));
    const bool cuts = command.ellipsis && !command.wrap;
    if (LayoutAt(basePixels_, out)) return out;
    if (command.minFontSize <= 0.0f || minPixels >= basePixels_) {
        if (cuts) Ellipsize(basePixels_, out);
        return out;
    }
    // Fitting grows with the size, so the largest size that fits is found by halving.
    int low = minPixels;
    int high = basePixels_ - 1;
    int best = minPixels;
    while (low <= high) {
        const int middle = (low + high) / 2;
        if (LayoutAt(middle, out)) {
            best = middle;
            low = middle + 1;
        } else {
            high = middle - 1;
        }
    }
    if (out.pixelSize != best) LayoutAt(best, out);
    if (cuts && !out.fits) Ellipsize(best, out);
    return out;
}

void TextLayouter::Ellipsize(int pixelSize, TextLayout& out) {
    if (text_.empty()) return;
    const std::string full = text_;
    const std::vector<int> fullStarts = runStarts_;
    std::vector<int> cuts{0};
    for (std::size_t at = 0; at < full.size();) {
        at += std::max<std::size_t>(1, Utf16::CharacterBytes(std::string_view(full).substr(at)));
        cuts.push_back(static_cast<int>(std::min(at, full.size())));
    }
    // Fitting shrinks with the text kept, so the longest cut that fits is found by halving.
    std::size_t low = 0;
    std::size_t high = cuts.size() - 2;
    while (low < high) {
        const std::size_t middle = (low + high + 1) / 2;
        CutText(full, fullStarts, cuts[middle]);
        if (LayoutAt(pixelSize, out)) {
            low = middle;
        } else {
            high = middle - 1;
        }
    }
    CutText(full, fullStarts, cuts[low]);
    LayoutAt(pixelSize, out);
}

void TextLayouter::CutText(const std::string& full, const std::vector<int>& fullStarts, int bytes) {
    // Spaces before the cut would stand between the text and the mark.
    while (bytes > 0 && full[static_cast<std::size_t>(bytes - 1)] == ' ')
        --bytes;
    text_.assign(full, 0, static_cast<std::size_t>(bytes));
    text_ += "…";
    runStarts_ = fullStarts;
    for (std::size_t r = 0; r < runStarts_.size(); ++r) {
        // Runs after the cut are left empty; the mark belongs to the run the cut fell in.
        if (runStarts_[r] > bytes) runStarts_[r] = static_cast<int>(text_.size());
    }
    runStarts_.back() = static_cast<int>(text_.size());
}

int TextLayouter::RunPixels(const TextRun& run, int pixelSize) const {
    if (run.size <= 0.0f) return pixelSize;
    const float shrink = static_cast<float>(pixelSize) / static_cast<float>(basePixels_);
    return std::max(1, static_cast<int>(std::lround(run.size * scale_ * shrink)));
}

bool TextLayouter::LayoutAt(int pixelSize, TextLayout& out) {
    out = TextLayout{};
    out.pixelSize = pixelSize;
    if (!BuildAtoms(pixelSize, out)) return true;
    BreakLines();
    Place(out, pixelSize);
    return out.fits;
}

bool TextLayouter::BuildAtoms(int pixelSize, TextLayout& out) {
    atoms_.clear();
    const auto& runs = *command_->runs;
    for (std::size_t r = 0; r < runs.size(); ++r) {
        const auto& run = runs[r];
        const int pixels = RunPixels(run, pixelSize);
        TTF_Font* main = fonts_.Get(command_->font, run.bold, run.italic, pixels);
        if (!main) return false;
        for (int i = runStarts_[r]; i < runStarts_[r + 1];) {
            std::size_t length = 1;
            const char32_t character =
                Decode(std::string_view(text_).substr(static_cast<std::size_t>(i)), length);
            const int next = i + static_cast<int>(length);
            if (character == U'\r') {
                i = next;
                continue;
            }
            const Kind kind = character == U'\n'                        ? Kind::Break
                              : character == U' ' || character == U'\t' ? Kind::Space
                                                                        : Kind::Word;
            TTF_Font* font = kind == Kind::Word ? fonts_.ForCharacter(main, run.bold, run.italic,
                                                                      pixels, character)
                                                : main;
            if (kind == Kind::Word && !FontCache::Provides(font, character)) {
                ++out.missingGlyphs;
                if (reportedMissing_.insert(character).second) {
                    char code[16];
                    std::snprintf(code, sizeof(code), "U+%04X", static_cast<unsigned>(character));
                    Log::Warning(std::string("No font has the character ") + code);
                }
            }
            if (kind != Kind::Break && !atoms_.empty()) {
                auto& last = atoms_.back();
                if (last.run == static_cast<int>(r) && last.kind == kind && last.font == font &&
                    last.end == i) {
                    last.end = next;
                    i = next;
                    continue;
                }
            }
            atoms_.push_back(Atom{static_cast<int>(r), kind, font, i, next, 0});
            i = next;
        }
    }
    for (auto& atom : atoms_) {
        if (atom.kind != Kind::Break) atom.width = Measure(atom.font, atom.begin, atom.end);
    }
    return true;
}

void TextLayouter::NewLine(int firstByte) {
    lines_.push_back(Line{{}, firstByte, 0});
}

void TextLayouter::BreakLines() {
    lines_.clear();
    splitWord_ = false;
    NewLine(0);
    const bool wrap = command_->wrap;
    const float maxWidth = boxWidth_;
    std::vector<Atom> pending;
    auto placePending = [&] {
        for (const auto& space : pending) {
            lines_.back().atoms.push_back(space);
            lines_.back().width += space.width;
        }
        pending.clear();
    };
    for (std::size_t i = 0; i < atoms_.size();) {
        const Atom& atom = atoms_[i];
        if (atom.kind == Kind::Break) {
            pending.clear();
            NewLine(atom.end);
            ++i;
            continue;
        }
        if (atom.kind == Kind::Space) {
            pending.push_back(atom);
            ++i;
            continue;
        }
        const std::size_t end = WordEnd(i);
        int wordWidth = 0;
        for (std::size_t k = i; k < end; ++k)
            wordWidth += atoms_[k].width;
        int spaceWidth = 0;
        for (const auto& space : pending)
            spaceWidth += space.width;
        if (wrap && !lines_.back().atoms.empty() &&
            static_cast<float>(lines_.back().width + spaceWidth + wordWidth) > maxWidth) {
            pending.clear();
            NewLine(atom.begin);
        }
        placePending();
        if (wrap && static_cast<float>(lines_.back().width + wordWidth) > maxWidth) {
            SplitWord(i, end);
        } else {
            for (std::size_t k = i; k < end; ++k) {
                lines_.back().atoms.push_back(atoms_[k]);
                lines_.back().width += atoms_[k].width;
            }
        }
        i = end;
    }
    placePending();
}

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

std::size_t TextLayouter::WordEnd(std::size_t first) const {
    // French sets a space before ":;!?»" and after "«"; a line never breaks at that space.
    std::size_t end = first;
    while (end < atoms_.size() && atoms_[end].kind == Kind::Word)
        ++end;
    std::size_t next = end;
    while (next < atoms_.size() && atoms_[next].kind == Kind::Space)
        ++next;
    const bool spaced = next > end && next < atoms_.size() && atoms_[next].kind == Kind::Word;
    if (!spaced) return end;
    const std::string_view lastWord(
        text_.data() + atoms_[end - 1].begin,
        static_cast<std::size_t>(atoms_[end - 1].end - atoms_[end - 1].begin));
    if (StartsWith(atoms_[next], ":;!?»") || lastWord.ends_with("«")) return WordEnd(next);
    return end;
}

void TextLayouter::SplitWord(std::size_t first, std::size_t last) {
    splitWord_ = true;
    for (std::size_t k = first; k < last; ++k) {
        Atom rest = atoms_[k];
        while (rest.begin < rest.end) {
            const int available = static_cast<int>(boxWidth_) - lines_.back().width;
            if (rest.width <= available) {
                lines_.back().atoms.push_back(rest);
                lines_.back().width += rest.width;
                break;
            }
            int extent = 0;
            int count = 0;
            TTF_MeasureUTF8(rest.font, Slice(rest.begin, rest.end).c_str(), std::max(available, 0),
                            &extent, &count);
            if (count == 0 && !lines_.back().atoms.empty()) {
                NewLine(rest.begin);
                continue;
            }
            // At least one character per line, or a narrow box would never end.
            int cut = rest.begin;
            for (int n = 0; n < std::max(count, 1) && cut < rest.end; ++n) {
                ++cut;
                while (cut < rest.end && IsContinuation(text_[static_cast<std::size_t>(cut)]))
                    ++cut;
            }
            Atom head = rest;
            head.end = cut;
            head.width = Measure(head.font, head.begin, head.end);
            lines_.back().atoms.push_back(head);
            lines_.back().width += head.width;
            rest.begin = cut;
            rest.width = Measure(rest.font, rest.begin, rest.end);
            if (rest.begin < rest.end) NewLine(rest.begin);
        }
    }
}

void TextLayouter::Place(TextLayout& out, int pixelSize) {
    TTF_Font* plain = fonts_.Get(command_->font, false, false, pixelSize);
    boxes_.clear();
    float total = 0.0f;
    int widest = 0;
    for (const auto& line : lines_) {
        LineBox box;
        box.firstPiece = out.pieces.size();
        for (const auto& atom : line.atoms) {
            auto& pieces = out.pieces;
            const bool joins = pieces.size() > box.firstPiece && pieces.back().run == atom.run &&
                               pieces.back().font == atom.font && pieces.back().end == atom.begin;
            if (joins) {
                pieces.back().end = atom.end;
            } else {
                pieces.push_back(TextLayout::Piece{{}, atom.font, atom.run, atom.begin, atom.end});
            }
        }
        box.endPiece = out.pieces.size();
        int descent = 0;
        int skip = 0;
        for (std::size_t p = box.firstPiece; p < box.endPiece; ++p) {
            auto& piece = out.pieces[p];
            piece.text = Slice(piece.begin, piece.end);
            piece.width = Measure(piece.font, piece.begin, piece.end);
            piece.height = TTF_FontHeight(piece.font);
            piece.x = box.width;
            box.width += static_cast<float>(piece.width);
            box.ascent = std::max(box.ascent, TTF_FontAscent(piece.font));
            descent = std::max(descent, -TTF_FontDescent(piece.font));
            skip = std::max(skip, TTF_FontLineSkip(piece.font));
        }
        if (box.firstPiece == box.endPiece && plain) {
            box.ascent = TTF_FontAscent(plain);
            descent = -TTF_FontDescent(plain);
            skip = TTF_FontLineSkip(plain);
        }
        box.height = box.ascent + descent;
        box.top = total;
        total += static_cast<float>(std::max(skip, box.height)) * command_->lineSpacing;
        widest = std::max(widest, static_cast<int>(box.width));
        boxes_.push_back(box);
    }
    float offsetY = 0.0f;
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
            piece.y = box.top + static_cast<float>(box.ascent - TTF_FontAscent(piece.font));
        }
    }
    out.lineCount = static_cast<int>(lines_.size());
    out.fits =
        !splitWord_ && static_cast<float>(widest) <= boxWidth_ + 1.0f && total <= boxHeight_ + 1.0f;
    if (command_->caretByte >= 0) PlaceCaret(out);
}

void TextLayouter::PlaceCaret(TextLayout& out) {
    int caret = std::min(command_->caretByte, static_cast<int>(text_.size()));
    while (caret > 0 && IsContinuation(text_[static_cast<std::size_t>(caret)]))
        --caret;
    std::size_t line = 0;
    while (line + 1 < lines_.size() && lines_[line + 1].firstByte <= caret)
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
        x = piece.x + static_cast<float>(Measure(piece.font, piece.begin, caret));
        break;
    }
    out.hasCaret = true;
    out.caretX = x;
    out.caretY = box.top;
    out.caretHeight = static_cast<float>(box.height);
}

const std::string& TextLayouter::Slice(int begin, int end) {
    slice_.assign(text_, static_cast<std::size_t>(begin), static_cast<std::size_t>(end - begin));
    std::replace(slice_.begin(), slice_.end(), '\t', ' ');
    return slice_;
}

int TextLayouter::Measure(TTF_Font* font, int begin, int end) {
    if (begin >= end) return 0;
    int width = 0;
    int height = 0;
    TTF_SizeUTF8(font, Slice(begin, end).c_str(), &width, &height);
    return width;
}

} // namespace partida
