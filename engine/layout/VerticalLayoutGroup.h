/*
 * Fixes the shared layout group to the vertical axis and forwards its field description.
 */
#pragma once

#include "engine/layout/LayoutGroup.h"

namespace partida {

class VerticalLayoutGroup final : public LayoutGroup {
  public:
    VerticalLayoutGroup() : LayoutGroup(Axis::Vertical) {}
    static void Describe(TypeBuilder<VerticalLayoutGroup>& type) { DescribeGroup(type); }
};

} // namespace partida
