/*
 * Fixes the base layout group to the horizontal axis and describes itself through the shared
 * DescribeGroup.
 */
#pragma once

#include "engine/layout/LayoutGroup.h"

namespace partida {

class HorizontalLayoutGroup final : public LayoutGroup {
  public:
    HorizontalLayoutGroup() : LayoutGroup(Axis::Horizontal) {}
    static void Describe(TypeBuilder<HorizontalLayoutGroup>& type) { DescribeGroup(type); }
};

} // namespace partida
