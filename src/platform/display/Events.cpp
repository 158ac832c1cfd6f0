/*
 * Keeps listeners in the order they subscribed and calls those whose lease still holds. Removal
 * only clears the lease, and the dead entry stays in the list until the next subscribe sweeps it
 * out. Queries therefore test the lease as well.
 */
#include "platform/display/Events.h"

#include <algorithm>

namespace platform {

EventDispatcher::Listener& EventDispatcher::subscribe(std::string_view type, const Owner& owner,
                                                      std::function<void(const Event&)> handler) {
    std::erase_if(listeners_, [](const auto& listener) { return !listener->lease; });
    return *listeners_.emplace_back(
        std::make_shared<Listener>(Listener{std::string(type), &owner, owner.lease(), std::move(handler)}));
}

void EventDispatcher::removeEventListener(std::string_view type, const Owner& owner) {
    for (const auto& listener : listeners_)
        if (listener->isOf(type, owner)) listener->lease = {};
}

void EventDispatcher::dispatchEvent(std::string_view type, const Event& event) {
    // A copy, because a handler may subscribe, unsubscribe or end this very dispatcher.
    std::vector<std::shared_ptr<Listener>> called;
    for (const auto& listener : listeners_)
        if (listener->type == type) called.push_back(listener);
    // The lease is tested just before each call, so a listener removed by an earlier handler of
    // the same event is skipped. One subscribed meanwhile is not in the copy and waits for the
    // next event.
    for (const auto& listener : called)
        if (listener->lease) listener->handler(event);
}

size_t EventDispatcher::listenerCount() const {
    return std::count_if(listeners_.begin(), listeners_.end(), [](const auto& listener) { return listener->lease; });
}

bool EventDispatcher::hasEventListener(std::string_view type) const {
    return std::ranges::any_of(listeners_,
                               [&](const auto& listener) { return listener->lease && listener->type == type; });
}

}  // namespace platform
