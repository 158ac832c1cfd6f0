// The HTTPS front: gathers the forms posted to /api.php and sends back their answers, on threads of its own.
#pragma once

#include <cstdint>
#include <memory>
#include <string>

#include "server/Store.h"

struct MHD_Daemon;

namespace kivor::server {

struct HttpsOptions {
    std::string certificateFile;
    std::string keyFile;
    std::string address = "127.0.0.1";  // Numeric, IPv4 or IPv6.
    std::uint16_t port = 8443;          // 0 takes any free port.
    unsigned idleSeconds = 15;
};

// Serves from its construction, which throws if it cannot, until its destruction.
class HttpsServer {
public:
    HttpsServer(Store& store, const HttpsOptions& options);

    std::uint16_t port() const;
    std::string url() const;

private:
    std::string address_;
    std::string certificate_;
    std::string key_;
    std::unique_ptr<MHD_Daemon, void (*)(MHD_Daemon*)> daemon_;
};

}  // namespace kivor::server
