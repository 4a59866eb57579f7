#pragma once

#include "engine/ui/TextGraphic.h"

#include <string>
#include <string_view>

namespace partida {

// A text label with a little markup (see RichText). Text that comes from the user goes in
// through RichText::Escape (or SetPlainText), so it never changes the markup.
class RichLabel : public TextGraphic {
  public:
    // The markup as set.
    const std::string& Text() const { return text_; }
    void SetText(std::string markup);
    // Shows `text` as written.
    void SetPlainText(std::string_view text);

    static void Describe(TypeBuilder<RichLabel>& type);

  protected:
    void OnConfigured() override { SetText(text_); }

  private:
    std::string text_;
};

} // namespace partida
