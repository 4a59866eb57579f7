#pragma once

#include "engine/scene/Component.h"
#include "engine/scene/Ref.h"

namespace partida {

class Button;
class Image;
class Label;
class Player;
template <typename T> class TypeBuilder;

// One roster row of the main menu. It shows the very roster entry (not a copy), so edits made
// through the player editor appear after UpdatePlayer.
class PlayerMenu final : public Component {
  public:
    Player* player = nullptr;

    void SetPlayer(Player* entry);
    void UpdatePlayer();
    // Removes the player from the roster (stored at once), then the row itself.
    void DeletePlayer();
    Button* RowButton() const { return button_.Get(); }

    static void Describe(TypeBuilder<PlayerMenu>& type);

  private:
    Ref<Label> nameText_;
    Ref<Image> circle_;
    Ref<Image> avatar_;
    Ref<Button> button_;
};

} // namespace partida
