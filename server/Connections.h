// The open connections, in the order in which their current exchanges began. An exchange (the request, its
// body and the answer) must be over within the deadline, or its connection is cut. When every place is taken, a
// new connection cuts the one whose exchange began first, so that slow clients cannot keep anybody out for long.
#pragma once

#include <chrono>
#include <condition_variable>
#include <cstddef>
#include <list>
#include <mutex>
#include <stop_token>
#include <thread>

namespace kivor::server {

class Connections {
public:
    using Clock = std::chrono::steady_clock;

    struct Entry {
        int socket;
        Clock::time_point start;  // Of the current exchange.
        bool isCut = false;
    };
    using Handle = std::list<Entry>::iterator;

    Connections(std::size_t places, Clock::duration deadline);

    // A connection is cut by shutting its socket down, so that the server's own loop sees it end and closes it. The
    // socket stays open, and so keeps its number, until `closed`.
    Handle opened(int socket);
    // Its answer is out; the connection's next exchange starts now.
    void answered(Handle connection);
    void closed(Handle connection);

private:
    void cut(Handle connection);
    void watch(const std::stop_token& stop);

    const std::size_t places_;
    const Clock::duration deadline_;
    std::mutex mutex_;
    std::condition_variable_any changed_;
    std::list<Entry> live_;  // Oldest exchange first.
    std::list<Entry> cut_;   // Until the server closes them.
    std::jthread watcher_;   // Last, so that it stops before the rest goes.
};

}  // namespace kivor::server
