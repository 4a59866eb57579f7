#pragma once

#include "engine/scene/Component.h"

#include <algorithm>

namespace partida {

class Element;
template <typename T> class TypeBuilder;

// The opacity of a whole subtree (multiplied down the tree), whether the pointer stops in it
// (blocksInput false lets it through to what lies below) and whether its controls take clicks.
class OpacityGroup : public Component {
  public:
    OpacityGroup() { SetRoles(kGroups); }

    float Alpha() const { return alpha_; }
    void SetAlpha(float alpha) { alpha_ = std::clamp(alpha, 0.0f, 1.0f); }
    bool BlocksInput() const { return blocksInput_; }
    void SetBlocksInput(bool blocks) { blocksInput_ = blocks; }
    bool Interactable() const { return interactable_; }
    void SetInteractable(bool interactable) { interactable_ = interactable; }

    // False when an opacity group on `element` or above it is not interactable.
    static bool AllowsInteraction(const Element& element);

    static void Describe(TypeBuilder<OpacityGroup>& type);

  private:
    float alpha_ = 1.0f;
    bool blocksInput_ = true;
    bool interactable_ = true;
};

} // namespace partida
