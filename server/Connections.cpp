#include "server/Connections.h"

#include <linux/tcp.h>
#include <netinet/in.h>

#include <algorithm>

namespace kivor::server {
namespace {

// The address's bytes, prefixed by its family; an IPv6 address keeps only its network's 64 bits, as one home or one
// machine is given a whole /64, and an IPv4 address written as IPv6 is taken as IPv4.
std::string addressOf(const sockaddr* from) {
    constexpr std::size_t kIpv6Network = 8;
    if (!from) return {};
    if (from->sa_family == AF_INET) {
        const auto& ipv4 = reinterpret_cast<const sockaddr_in*>(from)->sin_addr;
        return "4" + std::string(reinterpret_cast<const char*>(&ipv4), sizeof ipv4);
    }
    if (from->sa_family != AF_INET6) return {};
    const auto& ipv6 = reinterpret_cast<const sockaddr_in6*>(from)->sin6_addr;
    const char* bytes = reinterpret_cast<const char*>(&ipv6);
    if (IN6_IS_ADDR_V4MAPPED(&ipv6)) return "4" + std::string(bytes + sizeof ipv6 - 4, 4);
    return "6" + std::string(bytes, kIpv6Network);
}

// What the client has sent on the socket so far, as its system counts it.
std::uint64_t receivedBy(int socket) {
    tcp_info info{};
    socklen_t size = sizeof info;
    return getsockopt(socket, IPPROTO_TCP, TCP_INFO, &info, &size) == 0 ? info.tcpi_bytes_received : 0;
}

}  // namespace

Connections::Connections(const Limits& limits)
    : limits_(limits), watcher_([this](const std::stop_token& stop) { watch(stop); }) {}

Connections::Handle Connections::opened(int socket, const sockaddr* from) {
    const std::lock_guard lock(mutex_);
    std::string address = addressOf(from);
    const bool isRoom = makeRoomFor(address);
    std::list<Entry>& list = isRoom ? live_ : cut_;
    list.push_back({socket, std::move(address), Clock::now(), 0});
    const Handle connection = std::prev(list.end());
    if (isRoom) {
        ++held_[connection->address];
        if (live_.size() == 1) changed_.notify_one();
    } else {
        shutdown(socket, SHUT_RDWR);
        connection->isCut = true;
    }
    return connection;
}

void Connections::heard(Handle connection) {
    const std::lock_guard lock(mutex_);
    connection->stage = Stage::Answer;
}

void Connections::answered(Handle connection) {
    const std::lock_guard lock(mutex_);
    if (connection->isCut) return;
    connection->start = Clock::now();
    connection->received = receivedBy(connection->socket);
    connection->stage = Stage::Idle;
    live_.splice(live_.end(), live_, connection);
}

void Connections::closed(Handle connection) {
    const std::lock_guard lock(mutex_);
    if (connection->isCut) {
        cut_.erase(connection);
        return;
    }
    release(connection->address);
    live_.erase(connection);
}

// False if the address has all its share and none of it waits idle.
bool Connections::makeRoomFor(const std::string& address) {
    if (const auto held = held_.find(address); held != held_.end() && held->second >= limits_.placesPerAddress) {
        const Handle idle = idleOf(address);
        if (idle == live_.end()) return false;
        cut(idle);
    }
    if (live_.size() >= limits_.places) cut(victim());
    return true;
}

// The address's connection that has waited longest for a request of which nothing has come, if any.
Connections::Handle Connections::idleOf(const std::string& address) {
    return std::ranges::find_if(live_, [&address](const Entry& entry) {
        return entry.address == address && entry.stage == Stage::Idle && !hasSpoken(entry);
    });
}

// Whether anything has come in since the connection's last answer: a kept connection whose next request has begun.
bool Connections::hasSpoken(const Entry& entry) { return receivedBy(entry.socket) != entry.received; }

Connections::Handle Connections::victim() {
    const Clock::time_point now = Clock::now();
    for (auto each = live_.begin(); each != live_.end() && each->start + limits_.lag <= now; ++each) {
        if (each->stage == Stage::Head || (each->stage == Stage::Idle && !hasSpoken(*each))) return each;
    }
    const auto crowded = std::ranges::max_element(held_, {}, [](const auto& held) { return held.second; })->first;
    Handle least = live_.end();
    std::uint64_t leastSent = 0;
    for (auto each = live_.begin(); each != live_.end(); ++each) {
        if (each->address != crowded) continue;
        const std::uint64_t sent = receivedBy(each->socket) - each->received;
        if (least == live_.end() || sent < leastSent) std::tie(least, leastSent) = std::pair(each, sent);
    }
    return least;
}

void Connections::cut(Handle connection) {
    shutdown(connection->socket, SHUT_RDWR);
    connection->isCut = true;
    release(connection->address);
    cut_.splice(cut_.end(), live_, connection);
}

void Connections::release(const std::string& address) {
    if (const auto held = held_.find(address); --held->second == 0) held_.erase(held);
}

void Connections::watch(const std::stop_token& stop) {
    std::unique_lock lock(mutex_);
    while (!stop.stop_requested()) {
        const Clock::time_point now = Clock::now();
        while (!live_.empty() && live_.front().start + limits_.deadline <= now) cut(live_.begin());
        if (live_.empty()) {
            changed_.wait(lock, stop, [this] { return !live_.empty(); });
        } else {
            changed_.wait_until(lock, stop, live_.front().start + limits_.deadline, [] { return false; });
        }
    }
}

}  // namespace kivor::server
