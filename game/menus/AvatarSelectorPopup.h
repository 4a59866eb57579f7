#pragma once

#include "engine/core/Color.h"
#include "engine/scene/Ref.h"
#include "game/popups/InfoPopup.h"

#include <cstddef>
#include <cstdint>
#include <string>
#include <vector>

namespace partida {

class AnimationPlayer;
class Image;
class InputField;
class Label;
class LocalizedText;
class Player;
class PlayerMenu;

// The player editor over the main menu: a name field, an avatar preview with arrows and the
// colour the roster hands out. Confirming checks the name (2 to 15 UTF-16 units, not another
// player's in any letter case), then adds the player or updates the edited row and stores the
// roster. While typing, a counter shows the name's length against the limit; a refused name
// plays "RedWrong" on the field and the line under it says why, until the name is good again
// (a name too long says so at once).
class AvatarSelectorPopup final : public InfoPopup {
  public:
    // Opens the editor for a new player.
    void SetData();
    // Opens the editor for the row's player.
    void SetData(PlayerMenu* player);
    void PrevAvatar();
    void NextAvatar();
    void AddButton_Click();
    // The name field's change: the counter, and the refusal's look cleared once it is good.
    void NameChanged();
    // Closes without saving anything.
    void ResetData();

    int CurrentAvatarIdx() const { return currentAvatarIdx_; }
    PlayerMenu* PlayerEdited() const { return playerEdited_.Get(); }

    static constexpr std::size_t kMinNameLength = 2;
    static constexpr std::size_t kMaxNameLength = 15;
    // The text key that explains why `name` is refused (`self` is the player edited, or none),
    // or empty when it is accepted.
    static std::string RefusalKey(const std::string& name, const Player* self);
    // The line under the field: the hint, or why the name was refused.
    std::string Message() const;
    bool ShowsRefusal() const { return refused_; }

    static void Describe(TypeBuilder<AvatarSelectorPopup>& type);

  protected:
    void Close() override { ResetData(); }

  private:
    void Open(const std::string& name, const Color& color, int avatarIdx);
    void SelectAvatar(int index);
    void SetTexts();
    void StepAvatar(const char* animation, int step);
    void AddNewPlayer(const std::string& name);
    // Shows the refusal of `key` on the field and the line under it, or (empty) the hint.
    void ShowRefusal(const std::string& key);
    std::string Name() const;

    Ref<InputField> nameText_;
    Ref<Image> circle_;
    Ref<Image> avatar_;
    Ref<AnimationPlayer> avatarAC_;
    std::int32_t currentAvatarIdx_ = 0;
    Ref<LocalizedText> placeholderText_;
    Ref<LocalizedText> addButtonText_;
    // The editor's other fixed labels (title, hint, cancel), refreshed with the two above.
    std::vector<Ref<LocalizedText>> texts_;
    Ref<AnimationPlayer> inputAC_;
    Ref<PlayerMenu> playerEdited_;
    Ref<Label> counterText_;
    Ref<LocalizedText> messageText_;
    // A confirmation was refused and the name is still not good.
    bool refused_ = false;
};

} // namespace partida
