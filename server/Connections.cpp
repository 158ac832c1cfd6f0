#include "server/Connections.h"

#include <sys/socket.h>

namespace kivor::server {

Connections::Connections(std::size_t places, Clock::duration deadline)
    : places_(places), deadline_(deadline), watcher_([this](const std::stop_token& stop) { watch(stop); }) {}

Connections::Handle Connections::opened(int socket) {
    const std::lock_guard lock(mutex_);
    if (live_.size() >= places_) cut(live_.begin());
    live_.push_back({socket, Clock::now()});
    if (live_.size() == 1) changed_.notify_one();
    return std::prev(live_.end());
}

void Connections::answered(Handle connection) {
    const std::lock_guard lock(mutex_);
    if (connection->isCut) return;
    connection->start = Clock::now();
    live_.splice(live_.end(), live_, connection);
}

void Connections::closed(Handle connection) {
    const std::lock_guard lock(mutex_);
    (connection->isCut ? cut_ : live_).erase(connection);
}

void Connections::cut(Handle connection) {
    shutdown(connection->socket, SHUT_RDWR);
    connection->isCut = true;
    cut_.splice(cut_.end(), live_, connection);
}

void Connections::watch(const std::stop_token& stop) {
    std::unique_lock lock(mutex_);
    while (!stop.stop_requested()) {
        const Clock::time_point now = Clock::now();
        while (!live_.empty() && live_.front().start + deadline_ <= now) cut(live_.begin());
        if (live_.empty()) {
            changed_.wait(lock, stop, [this] { return !live_.empty(); });
        } else {
            changed_.wait_until(lock, stop, live_.front().start + deadline_, [] { return false; });
        }
    }
}

}  // namespace kivor::server
