#include "engine/services/RemoteConfig.h"

namespace partida {

void RemoteConfig::SubscribeFetchCompleted(FetchCompleted handler) {
    handlers_.push_back(std::move(handler));
}

void RemoteConfig::Complete(Response response) {
    std::lock_guard lock(mutex_);
    pending_.push_back(response);
}

void RemoteConfig::BeginFrame() {
    std::vector<Response> ready;
    {
        std::lock_guard lock(mutex_);
        ready.swap(pending_);
    }
    for (const Response& response : ready) {
        for (const FetchCompleted& handler : handlers_)
            handler(response);
    }
}

} // namespace partida
