#pragma once

#include "engine/ui/TextGraphic.h"

#include <string>
#include <vector>

namespace partida {

// A plain text label: the text is shown exactly as set.
class Label : public TextGraphic {
  public:
    const std::string& Text() const { return text_; }
    void SetText(std::string text);
    // Shows the runs as given, without markup to parse (an input field's chips); Text() is
    // their texts joined.
    void SetRuns(std::vector<TextRun> runs);

    static void Describe(TypeBuilder<Label>& type);

  protected:
    void OnConfigured() override { SetText(text_); }

  private:
    std::string text_;
};

} // namespace partida
