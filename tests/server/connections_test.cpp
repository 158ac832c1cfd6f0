// How the places are shared out, on connections that carry nothing: who is refused and who is cut.
#include <arpa/inet.h>
#include <gtest/gtest.h>
#include <unistd.h>

#include <string>
#include <vector>

#include "server/Connections.h"

namespace kivor::test {
namespace {

using namespace std::chrono_literals;

enum class Then { Nothing, Heard, Answered };

struct Opening {
    const char* from;           // Numeric, IPv4 or IPv6.
    Then then = Then::Nothing;  // Answered, it waits idle for its next request.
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
    };
    for (const Sharing& sharing : sharings) {
        SCOPED_TRACE(sharing.name);
        server::Connections places({.places = sharing.places,
                                    .placesPerAddress = sharing.perAddress,
                                    .deadline = 1h,
                                    .lag = sharing.isLagging ? 0s : 1h});
        std::vector<server::Connections::Handle> opened;
        std::vector<int> sockets;
        for (const Opening& opening : sharing.openings) {
            const sockaddr_in6 from = addressOf(opening.from);
            sockets.push_back(socket(AF_INET, SOCK_STREAM, 0));
            opened.push_back(places.opened(sockets.back(), reinterpret_cast<const sockaddr*>(&from)));
            if (opening.then != Then::Nothing) places.heard(opened.back());
            if (opening.then == Then::Answered) places.answered(opened.back());
        }
        std::vector<bool> isCut;
        for (const auto& each : opened) isCut.push_back(each->isCut);
        EXPECT_EQ(isCut, sharing.isCut);
        for (std::size_t i = 0; i < opened.size(); ++i) {
            places.closed(opened[i]);
            close(sockets[i]);
        }
    }
}

}  // namespace
}  // namespace kivor::test
