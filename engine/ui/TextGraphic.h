#pragma once

#include "engine/ui/Graphic.h"
#include "engine/ui/TextRun.h"

#include <optional>
#include <string>
#include <vector>

namespace partida {

// What the plain and the rich text label share: the look of the text and the runs that the
// draw list hands to the backend (rebuilt only when the text changes).
class TextGraphic : public Graphic {
  public:
    TextGraphic() : Graphic(false) {}

    const std::vector<TextRun>& Runs() const { return runs_; }
    // The text as shown: the runs' texts joined.
    std::string ShownText() const;
    float FontSize() const { return fontSize_; }
    void SetFontSize(float size) { fontSize_ = size; }
    // A caret at a byte offset into the shown text (-1: none); set by input fields.
    void SetCaret(int byte, const Color& color);

    void Emit(DrawList& out, float opacity) const override;
    // The height the text takes at its font size in a box `width` wide, when the scene has a
    // text measurer.
    std::optional<float> MeasuredHeight(float width) const;

    template <typename T> static void DescribeText(TypeBuilder<T>& type);

  protected:
    std::vector<TextRun> runs_;

  private:
    DrawCommand TextCommand(float opacity) const;

    FontFace font_ = FontFace::Body;
    float fontSize_ = 48.0f;
    float minFontSize_ = 0.0f;
    HorizontalAlign horizontalAlign_ = HorizontalAlign::Center;
    VerticalAlign verticalAlign_ = VerticalAlign::Middle;
    bool wrap_ = true;
    float lineSpacing_ = 1.0f;
    bool ellipsis_ = false;
    int caretByte_ = -1;
    Color caretColor_ = Color::Black();
};

template <typename T> void TextGraphic::DescribeText(TypeBuilder<T>& type) {
    DescribeGraphic(type);
    type.Enum("font", &TextGraphic::font_, {{"body", FontFace::Body}, {"title", FontFace::Title}})
        .Field("fontSize", &TextGraphic::fontSize_)
        .Field("minFontSize", &TextGraphic::minFontSize_)
        .Enum("align", &TextGraphic::horizontalAlign_,
              {{"left", HorizontalAlign::Left},
               {"center", HorizontalAlign::Center},
               {"right", HorizontalAlign::Right}})
        .Enum("verticalAlign", &TextGraphic::verticalAlign_,
              {{"top", VerticalAlign::Top},
               {"middle", VerticalAlign::Middle},
               {"bottom", VerticalAlign::Bottom}})
        .Field("wrap", &TextGraphic::wrap_)
        .Field("lineSpacing", &TextGraphic::lineSpacing_)
        .Field("ellipsis", &TextGraphic::ellipsis_);
}

} // namespace partida
