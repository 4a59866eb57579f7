/*
 * Supplies a fixed 1080x1920 scene and small helpers that make draw commands for the other tests.
 * The constructor loads the texts and describes the pictures; Build then lists commands that point
 * to them instead of copying them. A layout must therefore outlive the lists built from it. The
 * public rectangles and colours are the ones Build draws with, so pixel checks can derive their
 * sample points from them.
 */
#pragma once

#include "engine/resources/Picture.h"
#include "engine/ui/DrawList.h"

#include <array>
#include <string>
#include <vector>

namespace partida {

// A hand-built frame with one of everything the renderer draws, at known places, so tests can
// sample pixels and a person can look at the snapshot.
class TestLayout {
  public:
    static constexpr Color kBackground{0.17f, 0.13f, 0.27f, 1.0f};
    static constexpr Color kTrack{0.35f, 0.32f, 0.45f, 1.0f};
    static constexpr Color kBar{1.0f, 0.85f, 0.3f, 1.0f};
    static constexpr Color kRow{0.3f, 0.75f, 0.6f, 1.0f};
    // The three tiles are 300 wide with gaps of 30: 60, then 390, then 720.
    static constexpr Rect kBadge{60, 60, 300, 300};
    static constexpr Rect kTinted{390, 60, 300, 300};
    static constexpr Rect kSquare{720, 60, 300, 300};
    static constexpr Rect kTrackRect{60, 400, 960, 60};
    // Shows y 490 to 740, less than the four rows need, so the first and last are cut.
    static constexpr Rect kViewport{60, 490, 960, 250};
    // The distance between row tops; the plates are drawn 10 lower than this, which leaves a gap.
    static constexpr float kRowHeight = 100.0f;
    // Starts 60 above the viewport, so row 0 (430 to 520) is cut at the top and row 3 (730 to 820)
    // at the bottom.
    static constexpr float kFirstRow = 430.0f;
    // Five blocks of 170 end at 780 + 850 = 1630, just above the rich text at 1640.
    static constexpr float kLanguagesTop = 780.0f;
    static constexpr float kLanguageHeight = 170.0f;

    static const std::array<std::string, 5>& Phrases() {
        // Built on the first call and kept for the whole run, so references to the phrases stay
        // valid.
        static const std::array<std::string, 5> phrases{
            "es_ES: ¿Quién se atreve primero? ¡Vosotros empezáis! Un año, una señal, un corazón.",
            "en_US: Whoever rolls a six picks the next dare. Ready, steady, go!",
            "de_DE: Größer, schöner, lustiger: Wer würfelt, überquert die Straße. Grüße!",
            "fr_FR: Où est passé le garçon ? Ça commence : à toi de jouer, élève têtu !",
            "es_419: ¿Listos? ¡Ustedes arrancan! Mañana es el cumpleaños de Begoña."};
        return phrases;
    }

    explicit TestLayout(const std::string& fixtures)
        : badge_("sdl/badge", fixtures + "/sdl/badge.svg", Picture::Format::Svg, 200, 200),
          white_("sdl/white", fixtures + "/sdl/white.svg", Picture::Format::Svg, 100, 100),
          square_("sdl/square", fixtures + "/sdl/square.png", Picture::Format::Png, 32, 32) {
        // The text vectors are filled only in this constructor. Build hands out pointers to their
        // elements, which growing a vector later could invalidate.
        for (const auto& phrase : Phrases())
            languages_.push_back({TextRun{phrase}});
        rich_ = {TextRun{"Rich "}, TextRun{"bold", true},
                 TextRun{" and "}, TextRun{"italic", false, true},
                 TextRun{" in "},  TextRun{"colour", false, false, Color{1.0f, 0.45f, 0.6f, 1.0f}},
                 TextRun{" and "}, TextRun{"size", true, false, Color::White(), 70.0f}};
        field_ = {TextRun{"Begoña"}};
        // The four rows match the loop in Build, which indexes this vector.
        for (int row = 0; row < 4; ++row)
            rows_.push_back({TextRun{"Row " + std::to_string(row)}});
        title_ = {TextRun{"¡Partida!", true}};
    }

    DrawList Build() const {
        DrawList list;
        // Commands paint in list order, so the backdrop comes first. It is a plain rectangle over
        // the full canvas, which also lets its colour fill the bars of a letterboxed output.
        list.Add(Image(Rect{0, 0, 1080, 1920}, kBackground));
        list.Add(Picture(kBadge, badge_, Color::White()));
        // A white picture takes on the tint itself, so the expected pixel is exactly this colour.
        auto tinted = Picture(kTinted, white_, Color{0.9f, 0.2f, 0.2f, 1.0f});
        tinted.cornerRadius = 0;
        list.Add(tinted);
        auto square = Picture(kSquare, square_, Color::White());
        square.rotation = 15.0f;
        list.Add(square);

        auto track = Image(kTrackRect, kTrack);
        track.cornerRadius = 30;
        list.Add(track);
        auto bar = Image(kTrackRect, kBar);
        bar.cornerRadius = 30;
        // The bar uses the track's full rectangle and is cut to its left half, x 60 to 540,
        // leaving the track visible beyond that.
        bar.fillAmount = 0.5f;
        list.Add(bar);

        DrawCommand clip;
        clip.kind = DrawCommand::Kind::PushClip;
        clip.rect = kViewport;
        list.Add(clip);
        for (int row = 0; row < 4; ++row) {
            const Rect rect{80, kFirstRow + row * kRowHeight, 920, kRowHeight - 10};
            auto item = Image(rect, kRow);
            item.cornerRadius = 20;
            list.Add(item);
            list.Add(Text(rect, rows_[row], 56, HorizontalAlign::Left));
        }
        // Balances the push above; without it the texts below the viewport would be clipped away.
        DrawCommand pop;
        pop.kind = DrawCommand::Kind::PopClip;
        list.Add(pop);

        for (std::size_t i = 0; i < languages_.size(); ++i) {
            const Rect rect{60, kLanguagesTop + i * kLanguageHeight, 960, kLanguageHeight - 10};
            list.Add(Text(rect, languages_[i], 46, HorizontalAlign::Left));
        }
        list.Add(Text(Rect{60, 1640, 960, 110}, rich_, 52, HorizontalAlign::Center));
        auto fieldBox = Image(Rect{60, 1760, 600, 120}, Color::White());
        fieldBox.cornerRadius = 24;
        list.Add(fieldBox);
        // Inset by 30 on both sides of the white box: 60 + 30 = 90, and 600 - 60 = 540.
        auto field = Text(Rect{90, 1760, 540, 120}, field_, 56, HorizontalAlign::Left);
        field.color = Color{0.17f, 0.13f, 0.27f, 1.0f};
        // The caret is counted in bytes, not letters: in UTF-8 the six letters of the name take
        // seven bytes, so the caret stands at 7, after the last one.
        field.caretByte = static_cast<int>(field_[0].text.size());
        field.caretColor = Color{0.9f, 0.2f, 0.5f, 1.0f};
        list.Add(field);
        auto title = Text(Rect{690, 1760, 330, 120}, title_, 90, HorizontalAlign::Center);
        title.font = FontFace::Title;
        // Lets the title shrink from 90 down to 20 to fit its 330-unit box.
        title.minFontSize = 20;
        list.Add(title);
        return list;
    }

    // Leaves the kind at its default, which draws a filled rectangle, or a picture once one is
    // set.
    static DrawCommand Image(const Rect& rect, Color color) {
        DrawCommand command;
        command.rect = rect;
        command.color = color;
        return command;
    }
    // Stores only the picture's address. Inside this class the method hides the type of the same
    // name, so the type is written with its namespace.
    static DrawCommand Picture(const Rect& rect, const partida::Picture& picture, Color color) {
        DrawCommand command = Image(rect, color);
        command.picture = &picture;
        return command;
    }
    // Keeps the address of the runs, so a temporary vector passed here would dangle once the
    // calling statement ends.
    static DrawCommand Text(const Rect& rect, const std::vector<TextRun>& runs, float size,
                            HorizontalAlign align) {
        DrawCommand command;
        command.kind = DrawCommand::Kind::Text;
        command.rect = rect;
        command.runs = &runs;
        command.fontSize = size;
        command.horizontalAlign = align;
        return command;
    }

    // Returned by reference so that commands made elsewhere share the very picture the layout
    // draws.
    const partida::Picture& Badge() const { return badge_; }
    const partida::Picture& White() const { return white_; }

  private:
    partida::Picture badge_;
    partida::Picture white_;
    partida::Picture square_;
    std::vector<std::vector<TextRun>> languages_;
    std::vector<TextRun> rich_;
    std::vector<TextRun> field_;
    std::vector<std::vector<TextRun>> rows_;
    std::vector<TextRun> title_;
};

} // namespace partida
