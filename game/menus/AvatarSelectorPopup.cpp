/*
 * Edits one roster entry at a time, either a new player or the one behind a row of the main menu.
 * Both SetData overloads go through Open, which fills the widgets and shows the popup;
 * playerEdited_ alone records which case it is, and AddButton_Click reads it to choose between
 * updating and adding. RefusalKey is the single judge of a name, used both while typing and on
 * confirming, and ShowRefusal is the only place that changes refused_ and the look that goes with
 * it. Confirming, cancelling and closing all end in ResetData.
 */
#include "game/menus/AvatarSelectorPopup.h"

#include "engine/anim/AnimationPlayer.h"
#include "engine/core/Log.h"
#include "engine/core/Platform.h"
#include "engine/core/Utf16.h"
#include "engine/resources/Picture.h"
#include "engine/scene/Element.h"
#include "engine/scene/TypeBuilder.h"
#include "engine/services/AnalyticsService.h"
#include "engine/ui/Image.h"
#include "engine/ui/InputField.h"
#include "engine/ui/Label.h"
#include "game/menus/MainMenuController.h"
#include "game/menus/PlayerMenu.h"
#include "game/model/Avatar.h"
#include "game/model/Player.h"
#include "game/startup/GameManager.h"
#include "game/startup/NavigationController.h"
#include "game/ui/LocalizedText.h"
#include "game/ui/Utils.h"

#include <memory>
#include <string>

namespace partida {

namespace {

const Color kCounter = Utils::colorFromHexa("#1B103599");
const Color kCounterOver = Utils::colorFromHexa("#D81B43");
const Color kHint = Utils::colorFromHexa("#FFFFFFB8");
const Color kRefusal = Utils::colorFromHexa("#FF8FA3");
// Where "RedWrong" leaves the field: the refused look.
const Color kRefusedField = Utils::colorFromHexa("#FFD3DA");
constexpr const char* kHintKey = "editor_hint";

} // namespace

// The first failing check decides the message, and the roster is searched only for a name of
// acceptable length. Lengths are UTF-16 units, so one emoji outside the basic plane counts as 2
// and passes the minimum, while "A" counts as 1 and gives "editor_error_short".
std::string AvatarSelectorPopup::RefusalKey(const std::string& name, const Player* self) {
    const auto length = Utf16::Length(name);
    if (length == 0) return "editor_error_empty";
    if (length < kMinNameLength) return "editor_error_short";
    if (length > kMaxNameLength) return "editor_error_long";
    if (Player::CheckIfNameRepeated(name, self)) return "editor_error_taken";
    return "";
}

std::string AvatarSelectorPopup::Name() const {
    return nameText_ ? nameText_->Text() : std::string();
}

std::string AvatarSelectorPopup::Message() const {
    const Label* label = messageText_ ? messageText_->GetComponent<Label>() : nullptr;
    return label ? label->Text() : std::string();
}

void AvatarSelectorPopup::NameChanged() {
    const std::string name = Name();
    const auto length = Utf16::Length(name);
    if (Label* counter = counterText_.Get()) {
        counter->SetText(std::to_string(length) + "/" + std::to_string(kMaxNameLength));
        counter->SetColor(length > kMaxNameLength ? kCounterOver : kCounter);
    }
    PlayerMenu* edited = playerEdited_.Get();
    const std::string key = RefusalKey(name, edited ? edited->player : nullptr);
    // A name that is empty, short or taken is not complained about while it is still being typed:
    // "A" in a fresh editor leaves the hint in place. Once a confirmation was refused, every
    // change updates the reason, and an acceptable name (empty key) clears it.
    if (key.empty() || refused_ || key == "editor_error_long") ShowRefusal(key);
}

void AvatarSelectorPopup::ShowRefusal(const std::string& key) {
    refused_ = !key.empty();
    if (InputField* field = nameText_.Get()) {
        // A refusal's animation still playing would paint the field again.
        if (!refused_) {
            if (AnimationPlayer* input = inputAC_.Get()) input->Stop();
        }
        if (auto* background = field->GetComponent<Image>())
            background->SetColor(refused_ ? kRefusedField : Color::White());
    }
    LocalizedText* message = messageText_.Get();
    // The flag and the field's colour are already set by now, so an editor without a message line
    // still tracks refusals.
    if (!message) return;
    message->SetKey(refused_ ? key : kHintKey);
    message->SetText();
    if (auto* label = message->GetComponent<Label>()) label->SetColor(refused_ ? kRefusal : kHint);
}

void AvatarSelectorPopup::SetData() {
    // A row left from an earlier edit would make AddButton_Click overwrite that player instead of
    // adding one.
    playerEdited_ = {};
    const auto& palette = GameManager::colors;
    // The index is wrapped to the palette, so index 7 with 5 colours picks entry 2. A missing or
    // empty palette falls back to white, which also avoids a remainder by zero.
    const Color next =
        palette && !palette->empty()
            ? (*palette)[static_cast<std::size_t>(Player::colorIndex) % palette->size()]
            : Color::White();
    Open("", next, 0);
}

void AvatarSelectorPopup::SetData(PlayerMenu* player) {
    if (!player || !player->player) {
        Log::Error("The player editor was asked to edit a row without a player");
        return;
    }
    playerEdited_ = player;
    Open(player->player->playerName, player->player->color, player->player->avatarIndex);
}

void AvatarSelectorPopup::Open(const std::string& name, const Color& color, int avatarIdx) {
    SetTexts();
    if (InputField* field = nameText_.Get()) field->SetText(name);
    // Clears refused_ before NameChanged reads it; otherwise a refusal left from before would make
    // the empty name of a new player show an error at once.
    ShowRefusal("");
    NameChanged();
    if (Image* circle = circle_.Get()) circle->SetColor(color);
    SelectAvatar(avatarIdx);
    Show();
}

void AvatarSelectorPopup::SelectAvatar(int index) {
    currentAvatarIdx_ = index;
    if (Image* avatar = avatar_.Get()) avatar->SetPicture(Avatar::GetAvatar(index).sprite);
}

void AvatarSelectorPopup::PrevAvatar() {
    StepAvatar("Previous", -1);
}

void AvatarSelectorPopup::NextAvatar() {
    StepAvatar("Next", 1);
}

void AvatarSelectorPopup::StepAvatar(const char* animation, int step) {
    const int count = Avatar::GetAvatarCount();
    // Also guards the remainder below against a count of zero.
    if (count <= 0) {
        Log::Error("The player editor has no avatars to choose from");
        return;
    }
    if (AnimationPlayer* player = avatarAC_.Get()) player->Play(animation);
    // Adding count first keeps a step back from going negative: with 5 avatars, index 0 and step
    // -1 give (0 + 5 - 1) % 5 = 4, and index 4 with step 1 wraps to 0.
    SelectAvatar((currentAvatarIdx_ + count + step) % count);
}

void AvatarSelectorPopup::AddButton_Click() {
    const std::string name = Name();
    PlayerMenu* edited = playerEdited_.Get();
    // The edited player is left out of the name comparison, so a row can be confirmed with its
    // name unchanged.
    const Player* self = edited ? edited->player : nullptr;
    if (const std::string refusal = RefusalKey(name, self); !refusal.empty()) {
        ShowRefusal(refusal);
        if (AnimationPlayer* input = inputAC_.Get()) input->Play("RedWrong");
        // The popup stays open with the typed name and playerEdited_ intact, so the next
        // confirmation still applies to the same row.
        return;
    }
    if (edited && edited->player) {
        edited->player->playerName = name;
        edited->player->avatarIndex = currentAvatarIdx_;
        edited->UpdatePlayer();
    } else {
        AddNewPlayer(name);
    }
    // Runs after either branch, so the stored roster includes the change just made.
    Player::SavePlayers();
    ResetData();
}

void AvatarSelectorPopup::AddNewPlayer(const std::string& name) {
    const PicturePtr sprite = Avatar::GetAvatar(currentAvatarIdx_).sprite;
    Platform::Current().Analytics().Send("AvatarSelected_" + (sprite ? sprite->Name() : ""));
    auto created = std::make_unique<Player>(name, currentAvatarIdx_);
    // Taken before the move leaves `created` empty; moving a unique_ptr does not relocate the
    // Player it owns.
    Player& player = *created;
    Player::AddPlayer(std::move(created));
    NavigationController* navigation = NavigationController::Instance();
    // The player has joined the roster by this point, so without a menu only the visible row is
    // missing and the caller still saves.
    if (MainMenuController* menu = navigation ? navigation->mainMenuController.Get() : nullptr) {
        menu->InstantiatePlayer(player);
    } else {
        Log::Error("The player editor finds no main menu for the new row");
    }
}

void AvatarSelectorPopup::ResetData() {
    playerEdited_ = {};
    ShowRefusal("");
    Hide();
}

void AvatarSelectorPopup::SetTexts() {
    if (LocalizedText* text = placeholderText_.Get()) text->SetText();
    if (LocalizedText* text = addButtonText_.Get()) text->SetText();
    for (const Ref<LocalizedText>& text : texts_) {
        if (text) text->SetText();
    }
}

// SetData is overloaded, so the cast picks the version without arguments; the one that takes a row
// is not registered here.
void AvatarSelectorPopup::Describe(TypeBuilder<AvatarSelectorPopup>& type) {
    DescribePopup(type);
    type.Field("nameText", &AvatarSelectorPopup::nameText_)
        .Field("circle", &AvatarSelectorPopup::circle_)
        .Field("avatar", &AvatarSelectorPopup::avatar_)
        .Field("avatarAC", &AvatarSelectorPopup::avatarAC_)
        .Field("placeholderText", &AvatarSelectorPopup::placeholderText_)
        .Field("addButtonText", &AvatarSelectorPopup::addButtonText_)
        .Field("texts", &AvatarSelectorPopup::texts_)
        .Field("inputAC", &AvatarSelectorPopup::inputAC_)
        .Field("counterText", &AvatarSelectorPopup::counterText_)
        .Field("messageText", &AvatarSelectorPopup::messageText_)
        .Operation("SetData",
                   static_cast<void (AvatarSelectorPopup::*)()>(&AvatarSelectorPopup::SetData))
        .Operation("PrevAvatar", &AvatarSelectorPopup::PrevAvatar)
        .Operation("NextAvatar", &AvatarSelectorPopup::NextAvatar)
        .Operation("AddButton_Click", &AvatarSelectorPopup::AddButton_Click)
        .Operation("NameChanged", &AvatarSelectorPopup::NameChanged)
        .Operation("ResetData", &AvatarSelectorPopup::ResetData);
}

} // namespace partida
