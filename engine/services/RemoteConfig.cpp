#include "engine/services/RemoteConfig.h"

namespace partida {

void RemoteConfig::SubscribeFetchCompleted(FetchCompleted handler) {
    handlers_.push_back(std::move(handler));
}

void RemoteConfig::Complete(Response response) {
    // A handler may subscribe another; those hear the next fetch.
    const std::vector<FetchCompleted> handlers = handlers_;
    for (const FetchCompleted& handler : handlers)
        handler(response);
}

} // namespace partida
