// A client of the game server. It sends one action at a time and reports the outcome; it neither parses nor retries.
#pragma once

#include "Game/Game.h"
#include "platform/display/Events.h"

namespace platform {
struct HttpResult;
}

namespace game {

class MServer : public EventDispatcher {
public:
    // One of the two is raised for each request, always on a later turn of the loop.
    static constexpr std::string_view complete = "securityGame", onError = "onError";

    struct Pair {
        Pair(std::string key, std::string value) : key(std::move(key)), value(std::move(value)) {}
        Pair(std::string key, double value);

        std::string key, value;
    };

    MServer();

    // Cancels the request that is still open, if any.
    void getAction(const std::string& action, const std::vector<Pair>& pairs = {});

    // The last answer, or {"error":"-1"} after a failure.
    std::string dispatch_source;

private:
    void finish(const HttpResult& result);

    std::string boundary_;
    Owner request_;
};

}  // namespace game
