// The open connections, their addresses and the exchanges they are in. An exchange (the request, its body and the
// answer) must be over within the deadline, or its connection is cut. The places are shared out so that pressure
// from a few addresses falls on those addresses: when every place is taken, a new connection takes the place of a
// connection that lags (long after its exchange began, no head, nor on a kept connection a byte of one) or else of one
// from the address that holds the most, the one that has sent least; an address at its share takes the place of one of
// its own connections that waits idle for its next request, and is refused only when it has none.
#pragma once

#include <sys/socket.h>

#include <chrono>
#include <condition_variable>
#include <cstddef>
#include <cstdint>
#include <list>
#include <map>
#include <mutex>
#include <stop_token>
#include <string>
#include <thread>

namespace kivor::server {

class Connections {
public:
    using Clock = std::chrono::steady_clock;

    struct Limits {
        std::size_t places;
        std::size_t placesPerAddress;
        Clock::duration deadline;  // Of a whole exchange.
        Clock::duration lag;       // After which an exchange that has no head yet goes first.
    };

    enum class Stage : std::uint8_t { Head, Answer, Idle };

    struct Entry {
        int socket;
        std::string address;      // An IPv6 address stands for its /64.
        Clock::time_point start;  // Of the current exchange.
        std::uint64_t received;   // Bytes come in on the socket before the current exchange.
        Stage stage = Stage::Head;
        bool isCut = false;
    };
    using Handle = std::list<Entry>::iterator;

    explicit Connections(const Limits& limits);

    // A connection is cut by shutting its socket down, so that the server's own loop sees it end and closes it. The
    // socket stays open, and so keeps its number, until `closed`. A refused connection is cut at once.
    Handle opened(int socket, const sockaddr* from);
    // Its request's head has come in.
    void heard(Handle connection);
    // Its answer is out; the connection's next exchange starts now.
    void answered(Handle connection);
    void closed(Handle connection);

private:
    bool makeRoomFor(const std::string& address);
    Handle idleOf(const std::string& address);
    static bool hasSpoken(const Entry& entry);
    Handle victim();
    void cut(Handle connection);
    void release(const std::string& address);
    void watch(const std::stop_token& stop);

    const Limits limits_;
    std::mutex mutex_;
    std::condition_variable_any changed_;
    std::list<Entry> live_;                    // Oldest exchange first.
    std::list<Entry> cut_;                     // Until the server closes them.
    std::map<std::string, std::size_t> held_;  // Live connections of each address that has any.
    std::jthread watcher_;                     // Last, so that it stops before the rest goes.
};

}  // namespace kivor::server
