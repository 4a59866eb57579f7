#pragma once

#include "engine/input/ClickReceiver.h"
#include "engine/scene/CallList.h"
#include "engine/scene/Component.h"

#include <functional>
#include <string>
#include <vector>

namespace partida {

template <typename T> class TypeBuilder;

// Clickable: a press and a release inside it. The layout's configured calls (onClick) run
// first, then the handlers added in code, in the order added. Clicks are ignored while it is
// not interactable or an opacity group above it is not.
class Button : public Component, public ClickReceiver {
  public:
    bool Interactable() const { return interactable_; }
    void SetInteractable(bool interactable) { interactable_ = interactable; }
    void AddListener(std::function<void()> handler) { listeners_.push_back(std::move(handler)); }
    // Removes the handlers added in code; the layout's calls stay.
    void RemoveAllListeners() { listeners_.clear(); }
    std::size_t ListenerCount() const { return listeners_.size(); }
    // Runs the handlers as a click would (whether or not it is interactable).
    void Click();

    bool AcceptsClicks() const override;
    void OnClick(const PointerData& pointer) override;

    static void Describe(TypeBuilder<Button>& type);

  private:
    bool interactable_ = true;
    // Played when a pointer clicks it ("" for none).
    std::string sound_ = "tap";
    CallList onClick_;
    std::vector<std::function<void()>> listeners_;
};

} // namespace partida
