#include "engine/scene/Component.h"

#include "engine/scene/Element.h"
#include "engine/scene/Scene.h"
#include "engine/tasks/Scheduler.h"

namespace partida {

Scene& Component::GetScene() const {
    return element_->GetScene();
}

TaskRef Component::StartTask(Task task) {
    // A hidden component's task would end at its first wait anyway; never start it.
    if (destroyed_ || !element_->ActiveInHierarchy()) return {};
    return GetScene().Tasks().Start(std::move(task), *this);
}

} // namespace partida
