#pragma once

#include "engine/resources/ResourceStore.h"
#include "engine/scene/Component.h"

#include <vector>

namespace partida {

class Image;
template <typename T> class TypeBuilder;

// Cycles its image through a list of pictures, one change at the first frame at which 0.03 s
// have accumulated (every second frame at 60 frames a second). Started once before the first
// frame; hiding the element stops it for good.
class ChangeBetweenSprites : public Component {
  public:
    static constexpr float kDuration = 0.03f;

    static void Describe(TypeBuilder<ChangeBetweenSprites>& type);

  protected:
    void OnFirstFrame() override;

  private:
    Task Cycle();

    std::vector<PicturePtr> sprites_;
    Image* image_ = nullptr;
    int idx_ = 0;
};

} // namespace partida
