/*
 * Reports a fixed initialisation result through the completion queue, after InitializeAsync has
 * returned.
 */
#include "engine/services/LocalAppServices.h"

#include "engine/core/Platform.h"
#include "engine/frame/FrameLoop.h"

namespace partida {

LocalAppServices::LocalAppServices(std::optional<std::string> failure)
    : failure_(std::move(failure)) {}

void LocalAppServices::InitializeAsync(const std::string& /*environment*/, Completion completion) {
    Result result;
    if (failure_) result = {false, *failure_};
    // The result is captured by value, so the callback does not depend on this object.
    Platform::Current().Frames().Completions().Expect({}).Post(
        [completion = std::move(completion), result] { completion(result); });
}

} // namespace partida
