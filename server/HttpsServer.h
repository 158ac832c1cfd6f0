// The HTTPS front: gathers the forms posted to /api.php and sends back their answers, on threads of its own.
#pragma once

#include <cstdint>
#include <memory>
#include <string>

#include "server/Connections.h"
#include "server/SharedTexts.h"
#include "server/Store.h"

struct MHD_Daemon;

namespace kivor::server {

struct HttpsOptions {
    std::string certificateFile;
    std::string keyFile;
    std::string address = "127.0.0.1";  // Numeric, IPv4 or IPv6.
    std::uint16_t port = 8443;          // 0 takes any free port.
    unsigned idleSeconds = 15;
    // A whole exchange, from the moment the connection awaits a request to the end of its answer. The game gives up
    // on an exchange after 5 s, so this cuts nothing that it still waits for.
    unsigned exchangeSeconds = 10;
    // Each exchange takes milliseconds, and a game holds a few connections at most, so these places serve far more
    // players than play at once, while the file descriptors stay within the usual 1024.
    unsigned connections = 512;
    // A share of the places small enough that one address cannot take them all, large enough for a crowd behind
    // one address.
    unsigned connectionsPerAddress = 64;
};

// Serves from its construction, which throws if it cannot, until its destruction.
class HttpsServer {
public:
    HttpsServer(Store& store, const HttpsOptions& options);

    std::uint16_t port() const;
    std::string url() const;

    // What the library's callbacks reach.
    struct Front {
        Store& store;
        Connections connections;
        SharedTexts answers;
    };

private:
    std::string address_;
    std::string certificate_;
    std::string key_;
    Front front_;
    std::unique_ptr<MHD_Daemon, void (*)(MHD_Daemon*)> daemon_;
};

}  // namespace kivor::server
