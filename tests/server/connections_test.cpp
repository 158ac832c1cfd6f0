// How the places are shared out, on loopback connections that carry next to nothing: who is refused and who is cut.
#include <arpa/inet.h>
#include <gtest/gtest.h>
#include <sys/socket.h>
#include <unistd.h>

#include <memory>
#include <string>
#include <vector>

#include "server/Connections.h"

namespace kivor::test {
namespace {

using namespace std::chrono_literals;

enum class Then { Nothing, Heard, Answered, Speaks };

struct Opening {
    const char* from;           // Numeric, IPv4 or IPv6.
    Then then = Then::Nothing;  // Answered, it waits idle for its next request; speaking, that request has begun.
};

struct Sharing {
    const char* name;
    std::size_t places;
    std::size_t perAddress;
    bool isLagging;  // Every exchange without a head counts as lagging at once.
    std::vector<Opening> openings;
    std::vector<bool> isCut;  // For each opening, once all have opened.
};

// An address of either family, with its port.
sockaddr_in6 addressOf(const char* text) {
    sockaddr_in6 address{};
    if (inet_pton(AF_INET6, text, &address.sin6_addr) == 1) {
        address.sin6_family = AF_INET6;
        return address;
    }
    auto& ipv4 = reinterpret_cast<sockaddr_in&>(address);
    ipv4.sin_family = AF_INET;
    EXPECT_EQ(inet_pton(AF_INET, text, &ipv4.sin_addr), 1) << text;
    return address;
}

// A connection on loopback: the end that the server would hold, and the client's.
class Pair {
public:
    Pair() {
        sockaddr_in address{.sin_family = AF_INET, .sin_port = 0, .sin_addr = {htonl(INADDR_LOOPBACK)}, .sin_zero = {}};
        socklen_t size = sizeof address;
        const int listening = socket(AF_INET, SOCK_STREAM, 0);
        EXPECT_EQ(bind(listening, reinterpret_cast<sockaddr*>(&address), size), 0);
        EXPECT_EQ(listen(listening, 1), 0);
        EXPECT_EQ(getsockname(listening, reinterpret_cast<sockaddr*>(&address), &size), 0);
        EXPECT_EQ(connect(client, reinterpret_cast<sockaddr*>(&address), size), 0);
        server = accept(listening, nullptr, nullptr);
        close(listening);
    }
    Pair(const Pair&) = delete;
    ~Pair() { close(server), close(client); }

    // A byte of the next request, once it has come in.
    void speak() const {
        char byte = 'P';
        EXPECT_EQ(send(client, &byte, 1, 0), 1);
        EXPECT_EQ(recv(server, &byte, 1, MSG_PEEK), 1);
    }

    int server = -1;
    const int client = socket(AF_INET, SOCK_STREAM, 0);
};

TEST(Places, AreSharedByAddressAndTakenFromWhereThePressureComesFrom) {
    const Sharing sharings[] = {
        {"an IPv6 network of 64 bits counts as one address",
         8,
         2,
         false,
         {{"2001:db8::1"}, {"2001:db8::2:3"}, {"2001:db8::ffff:ffff"}, {"2001:db8:0:1::1"}},
         {false, false, true, false}},
        {"IPv4 written as IPv6 counts as IPv4",
         8,
         2,
         false,
         {{"127.0.0.5"}, {"127.0.0.5"}, {"::ffff:127.0.0.5"}, {"127.0.0.6"}},
         {false, false, true, false}},
        {"an address at its share frees its own idle connection",
         8,
         2,
         false,
         {{"127.0.0.5"}, {"127.0.0.5", Then::Answered}, {"127.0.0.5"}},
         {false, true, false}},
        {"when full, the address that holds most gives up a place, not one that holds one",
         4,
         4,
         false,
         {{"127.0.0.7"}, {"127.0.0.5"}, {"127.0.0.5"}, {"127.0.0.5"}, {"127.0.0.6"}},
         {false, true, false, false, false}},
        {"when full, a lagging connection goes first",
         4,
         4,
         true,
         {{"127.0.0.7"}, {"127.0.0.5"}, {"127.0.0.5"}, {"127.0.0.5"}, {"127.0.0.6"}},
         {true, false, false, false, false}},
        {"when full, a connection whose head has come in does not lag",
         4,
         4,
         true,
         {{"127.0.0.7", Then::Heard}, {"127.0.0.5", Then::Heard}, {"127.0.0.5"}, {"127.0.0.5"}, {"127.0.0.6"}},
         {false, false, true, false, false}},
        {"when full, an idle connection lags once its time is up",
         4,
         4,
         true,
         {{"127.0.0.7", Then::Answered},
          {"127.0.0.5", Then::Heard},
          {"127.0.0.5", Then::Heard},
          {"127.0.0.5", Then::Heard},
          {"127.0.0.6"}},
         {true, false, false, false, false}},
        {"when full, a kept connection whose next request has begun does not lag",
         4,
         4,
         true,
         {{"127.0.0.7", Then::Speaks},
          {"127.0.0.5", Then::Heard},
          {"127.0.0.5", Then::Heard},
          {"127.0.0.5", Then::Heard},
          {"127.0.0.6"}},
         {false, true, false, false, false}},
        {"an address at its share does not free its kept connection whose next request has begun",
         8,
         2,
         false,
         {{"127.0.0.5", Then::Speaks}, {"127.0.0.5"}, {"127.0.0.5"}},
         {false, false, true}},
    };
    for (const Sharing& sharing : sharings) {
        SCOPED_TRACE(sharing.name);
        server::Connections places({.places = sharing.places,
                                    .placesPerAddress = sharing.perAddress,
                                    .deadline = 1h,
                                    .lag = sharing.isLagging ? 0s : 1h});
        std::vector<server::Connections::Handle> opened;
        std::vector<std::unique_ptr<Pair>> pairs;
        for (const Opening& opening : sharing.openings) {
            const sockaddr_in6 from = addressOf(opening.from);
            const Pair& pair = *pairs.emplace_back(std::make_unique<Pair>());
            opened.push_back(places.opened(pair.server, reinterpret_cast<const sockaddr*>(&from)));
            if (opening.then != Then::Nothing) places.heard(opened.back());
            if (opening.then >= Then::Answered) places.answered(opened.back());
            if (opening.then == Then::Speaks) pair.speak();
        }
        std::vector<bool> isCut;
        for (const auto& each : opened) isCut.push_back(each->isCut);
        EXPECT_EQ(isCut, sharing.isCut);
        for (const auto& each : opened) places.closed(each);
    }
}

}  // namespace
}  // namespace kivor::test
