#include "server/HttpsServer.h"

#include <fmt/format.h>
#include <microhttpd.h>
#include <netdb.h>
#include <sys/socket.h>
#include <unistd.h>

#include <cerrno>
#include <charconv>
#include <cstring>
#include <fstream>
#include <iterator>
#include <optional>
#include <system_error>

#include "server/Actions.h"

namespace kivor::server {
namespace {

constexpr std::string_view kPath = "/api.php";
constexpr unsigned kThreads = 4;
// TLS 1.2 and later only.
constexpr const char* kProtocols = "NORMAL:-VERS-ALL:+VERS-TLS1.3:+VERS-TLS1.2";

struct Upload {
    std::string body;
    bool isRefused = false;  // Before its body.
};

Answer route(Store& store, MHD_Connection* connection, std::string_view verb, std::string_view path,
             const Upload& upload) {
    if (path != kPath) return refusal(Status::NotFound, "unknown path");
    if (verb != MHD_HTTP_METHOD_POST) return refusal(Status::MethodNotAllowed, "expected POST");
    const char* type = MHD_lookup_connection_value(connection, MHD_HEADER_KIND, MHD_HTTP_HEADER_CONTENT_TYPE);
    return answerForm(store, type ? type : "", upload.body);
}

// A body is refused before it is read if its stated length is above the limit, or if it comes in chunks, whose
// number nobody knows in advance: the library can answer only before a body or after its end, so an endless body
// could not be refused once it passed the limit. The game always states the length.
std::optional<Answer> refusalOfLength(MHD_Connection* connection) {
    if (MHD_lookup_connection_value(connection, MHD_HEADER_KIND, MHD_HTTP_HEADER_TRANSFER_ENCODING)) {
        return refusal(Status::LengthRequired, "the body must state its length");
    }
    const char* length = MHD_lookup_connection_value(connection, MHD_HEADER_KIND, MHD_HTTP_HEADER_CONTENT_LENGTH);
    std::uint64_t size = 0;
    if (length && std::from_chars(length, length + std::strlen(length), size).ec == std::errc{} &&
        size > kLargestBody) {
        return refusal(Status::TooLarge, "the body is too large");
    }
    return std::nullopt;
}

MHD_Result reply(MHD_Connection* connection, Answer answer) {
    MHD_Response* response =
        MHD_create_response_from_buffer(answer.json.size(), answer.json.data(), MHD_RESPMEM_MUST_COPY);
    if (!response) return MHD_NO;
    MHD_add_response_header(response, MHD_HTTP_HEADER_CONTENT_TYPE, "application/json; charset=utf-8");
    MHD_add_response_header(response, MHD_HTTP_HEADER_ALLOW, MHD_HTTP_METHOD_POST);
    const MHD_Result result = MHD_queue_response(connection, static_cast<unsigned>(answer.status), response);
    MHD_destroy_response(response);
    return result;
}

// Called once for a request's headers, once for each chunk of its body, and once more at its end.
MHD_Result onRequest(void* store, MHD_Connection* connection, const char* path, const char* verb, const char*,
                     const char* chunk, std::size_t* chunkSize, void** state) try {
    auto* upload = static_cast<Upload*>(*state);
    if (!upload) {
        *state = new Upload;
        std::optional<Answer> refused = refusalOfLength(connection);
        static_cast<Upload*>(*state)->isRefused = refused.has_value();
        return refused ? reply(connection, std::move(*refused)) : MHD_YES;
    }
    if (upload->isRefused) return MHD_YES;
    if (*chunkSize == 0) return reply(connection, route(*static_cast<Store*>(store), connection, verb, path, *upload));
    if (upload->body.size() + *chunkSize > kLargestBody) return MHD_NO;  // More than it stated; closes the connection.
    upload->body.append(chunk, *chunkSize);
    *chunkSize = 0;
    return MHD_YES;
} catch (const std::bad_alloc&) {
    return MHD_NO;
}

void onRequestEnd(void* connections, MHD_Connection* connection, void** state, MHD_RequestTerminationCode) {
    delete static_cast<Upload*>(*state);
    const MHD_ConnectionInfo* place = MHD_get_connection_info(connection, MHD_CONNECTION_INFO_SOCKET_CONTEXT);
    if (place && place->socket_context) {
        static_cast<Connections*>(connections)->answered(*static_cast<Connections::Handle*>(place->socket_context));
    }
}

void onConnection(void* connections, MHD_Connection* connection, void** place, MHD_ConnectionNotificationCode event) {
    auto& all = *static_cast<Connections*>(connections);
    if (event == MHD_CONNECTION_NOTIFY_STARTED) {
        const int socket = MHD_get_connection_info(connection, MHD_CONNECTION_INFO_CONNECTION_FD)->connect_fd;
        try {
            auto handle = std::make_unique<Connections::Handle>();
            *handle = all.opened(socket);
            *place = handle.release();
        } catch (const std::bad_alloc&) {
            // Without a place the connection keeps only the idle time-out.
        }
    } else if (auto* handle = static_cast<Connections::Handle*>(*place)) {
        all.closed(*handle);
        delete handle;
    }
}

std::string readFile(const std::string& file) {
    std::ifstream stream(file);
    if (!stream) throw std::system_error(errno, std::generic_category(), file);
    return {std::istreambuf_iterator<char>(stream), {}};
}

// The socket is made here, not by the library, so that a failure can name its cause.
int listenOn(const std::string& address, std::uint16_t port) {
    const addrinfo wanted{.ai_flags = AI_NUMERICHOST, .ai_socktype = SOCK_STREAM};
    addrinfo* found = nullptr;
    if (getaddrinfo(address.c_str(), std::to_string(port).c_str(), &wanted, &found) != 0) {
        throw std::runtime_error(address + " is not an IP address");
    }
    const std::unique_ptr<addrinfo, void (*)(addrinfo*)> place(found, freeaddrinfo);

    const int listener = socket(place->ai_family, SOCK_STREAM | SOCK_CLOEXEC, 0);
    const int on = 1;
    if (listener < 0 || setsockopt(listener, SOL_SOCKET, SO_REUSEADDR, &on, sizeof on) != 0 ||
        bind(listener, place->ai_addr, place->ai_addrlen) != 0 || listen(listener, SOMAXCONN) != 0) {
        const int cause = errno;
        close(listener);
        throw std::system_error(cause, std::generic_category(),
                                fmt::format("cannot listen on {} port {}", address, port));
    }
    return listener;
}

}  // namespace

HttpsServer::HttpsServer(Store& store, const HttpsOptions& options)
    : address_(options.address),
      certificate_(readFile(options.certificateFile)),
      key_(readFile(options.keyFile)),
      connections_(options.connections, std::chrono::seconds(options.exchangeSeconds)),
      daemon_(nullptr, MHD_stop_daemon) {
    // The library's own log stays off: it quotes requests.
    const unsigned flags = MHD_USE_TLS | MHD_USE_POLL_INTERNAL_THREAD | MHD_USE_ITC;
    // clang-format off
    daemon_.reset(MHD_start_daemon(flags, 0, nullptr, nullptr, onRequest, &store,
        MHD_OPTION_LISTEN_SOCKET, listenOn(options.address, options.port),
        MHD_OPTION_HTTPS_MEM_CERT, certificate_.c_str(),
        MHD_OPTION_HTTPS_MEM_KEY, key_.c_str(),
        MHD_OPTION_HTTPS_PRIORITIES, kProtocols,
        MHD_OPTION_THREAD_POOL_SIZE, kThreads,
        // Room above the places for connections that are cut but not yet closed.
        MHD_OPTION_CONNECTION_LIMIT, options.connections + options.connections / 2,
        MHD_OPTION_PER_IP_CONNECTION_LIMIT, options.connectionsPerAddress,
        MHD_OPTION_CONNECTION_TIMEOUT, options.idleSeconds,
        MHD_OPTION_NOTIFY_CONNECTION, onConnection, &connections_,
        MHD_OPTION_NOTIFY_COMPLETED, onRequestEnd, &connections_,
        MHD_OPTION_END));
    // clang-format on
    if (!daemon_) {
        throw std::runtime_error(
            fmt::format("{} and {} are not a certificate and its key", options.certificateFile, options.keyFile));
    }
}

std::uint16_t HttpsServer::port() const { return MHD_get_daemon_info(daemon_.get(), MHD_DAEMON_INFO_BIND_PORT)->port; }

std::string HttpsServer::url() const {
    const bool isIpv6 = address_.find(':') != std::string::npos;
    return fmt::format("https://{}:{}{}", isIpv6 ? "[" + address_ + "]" : address_, port(), kPath);
}

}  // namespace kivor::server
