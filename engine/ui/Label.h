#pragma once

#include "engine/ui/TextGraphic.h"

#include <string>

namespace partida {

// A plain text label: the text is shown exactly as set.
class Label : public TextGraphic {
  public:
    const std::string& Text() const { return text_; }
    void SetText(std::string text);

    static void Describe(TypeBuilder<Label>& type);

  protected:
    void OnConfigured() override { SetText(text_); }

  private:
    std::string text_;
};

} // namespace partida
