#include "server/HttpsServer.h"

#include <fmt/format.h>
#include <microhttpd.h>
#include <netdb.h>
#include <strings.h>
#include <sys/socket.h>
#include <unistd.h>

#include <algorithm>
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
// An honest client has its TLS handshake and its request's head through within a few round trips, so a connection
// still without a head after this goes first when the places are full.
constexpr auto kLag = std::chrono::seconds(2);
// The pieces in which an answer is handed to the library.
constexpr std::size_t kAnswerBlock = std::size_t{16} * 1024;
// What the system may hold of a connection's unsent answer, which Linux doubles for its own bookkeeping. Left to itself
// it grows to megabytes for every client that reads nothing; this is more than a far client on a slow link has on its
// way at any moment.
constexpr int kSendBuffer = 128 * 1024;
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

// A request whose head is not plainly one request: its body's length stated twice over and differently, or without
// the host that HTTP/1.1 requires. (A header line that a zero byte cuts before its colon the library refuses itself.)
std::optional<Answer> refusalOfHead(MHD_Connection* connection, std::string_view version) {
    struct Lengths {
        std::optional<std::string_view> first;
        bool isConflicting = false;
    } lengths;
    const auto look = [](void* lengths, MHD_ValueKind, const char* key, std::size_t, const char* value,
                         std::size_t valueSize) {
        auto& [first, isConflicting] = *static_cast<Lengths*>(lengths);
        if (strcasecmp(key, MHD_HTTP_HEADER_CONTENT_LENGTH) != 0) return MHD_YES;
        const std::string_view length(value ? value : "", value ? valueSize : 0);
        isConflicting = isConflicting || (first && *first != length);
        first = length;
        return MHD_YES;
    };
    MHD_get_connection_values_n(connection, MHD_HEADER_KIND, look, &lengths);
    const bool isHostMissing = version == MHD_HTTP_VERSION_1_1 &&
                               !MHD_lookup_connection_value(connection, MHD_HEADER_KIND, MHD_HTTP_HEADER_HOST);
    if (lengths.isConflicting || isHostMissing) return refusal(Status::BadRequest, "malformed request head");
    return std::nullopt;
}

// Each connection reads its answer from a copy shared with every connection that sends the same text, so that
// slow readers of one page hold it once.
ssize_t readAnswer(void* text, std::uint64_t from, char* into, std::size_t room) {
    const std::string& answer = **static_cast<std::shared_ptr<const std::string>*>(text);
    if (from >= answer.size()) return MHD_CONTENT_READER_END_OF_STREAM;
    const std::size_t size = std::min(room, static_cast<std::size_t>(answer.size() - from));
    std::memcpy(into, answer.data() + from, size);
    return static_cast<ssize_t>(size);
}

void dropAnswer(void* text) { delete static_cast<std::shared_ptr<const std::string>*>(text); }

// A refusal before the body closes the connection, whose unread body would otherwise be taken as the next request.
MHD_Result reply(HttpsServer::Front& front, MHD_Connection* connection, Answer answer, bool isClosing = false) {
    auto text = std::make_unique<std::shared_ptr<const std::string>>(front.answers.share(std::move(answer.json)));
    MHD_Response* response =
        MHD_create_response_from_callback((*text)->size(), kAnswerBlock, readAnswer, text.get(), dropAnswer);
    if (!response) return MHD_NO;
    text.release();
    MHD_add_response_header(response, MHD_HTTP_HEADER_CONTENT_TYPE, "application/json; charset=utf-8");
    MHD_add_response_header(response, MHD_HTTP_HEADER_ALLOW, MHD_HTTP_METHOD_POST);
    if (isClosing) MHD_add_response_header(response, MHD_HTTP_HEADER_CONNECTION, "close");
    const MHD_Result result = MHD_queue_response(connection, static_cast<unsigned>(answer.status), response);
    MHD_destroy_response(response);
    return result;
}

Connections::Handle* placeOf(MHD_Connection* connection) {
    const MHD_ConnectionInfo* place = MHD_get_connection_info(connection, MHD_CONNECTION_INFO_SOCKET_CONTEXT);
    return place ? static_cast<Connections::Handle*>(place->socket_context) : nullptr;
}

// Called once for a request's headers, once for each chunk of its body, and once more at its end.
MHD_Result onRequest(void* front, MHD_Connection* connection, const char* path, const char* verb, const char* version,
                     const char* chunk, std::size_t* chunkSize, void** state) try {
    auto& all = *static_cast<HttpsServer::Front*>(front);
    auto* upload = static_cast<Upload*>(*state);
    if (!upload) {
        *state = new Upload;
        if (Connections::Handle* place = placeOf(connection)) all.connections.heard(*place);
        std::optional<Answer> refused = refusalOfHead(connection, version);
        if (!refused) refused = refusalOfLength(connection);
        static_cast<Upload*>(*state)->isRefused = refused.has_value();
        return refused ? reply(all, connection, std::move(*refused), true) : MHD_YES;
    }
    if (upload->isRefused) return MHD_YES;
    if (*chunkSize == 0) return reply(all, connection, route(all.store, connection, verb, path, *upload));
    if (upload->body.size() + *chunkSize > kLargestBody) return MHD_NO;  // More than it stated; closes the connection.
    upload->body.append(chunk, *chunkSize);
    *chunkSize = 0;
    return MHD_YES;
} catch (const std::bad_alloc&) {
    return MHD_NO;
}

void onRequestEnd(void* connections, MHD_Connection* connection, void** state, MHD_RequestTerminationCode) {
    delete static_cast<Upload*>(*state);
    if (Connections::Handle* place = placeOf(connection)) static_cast<Connections*>(connections)->answered(*place);
}

void onConnection(void* connections, MHD_Connection* connection, void** place, MHD_ConnectionNotificationCode event) {
    auto& all = *static_cast<Connections*>(connections);
    if (event == MHD_CONNECTION_NOTIFY_STARTED) {
        const int socket = MHD_get_connection_info(connection, MHD_CONNECTION_INFO_CONNECTION_FD)->connect_fd;
        const sockaddr* from = MHD_get_connection_info(connection, MHD_CONNECTION_INFO_CLIENT_ADDRESS)->client_addr;
        setsockopt(socket, SOL_SOCKET, SO_SNDBUF, &kSendBuffer, sizeof kSendBuffer);
        try {
            auto handle = std::make_unique<Connections::Handle>();
            *handle = all.opened(socket, from);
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
      front_{store,
             Connections({.places = options.connections,
                          .placesPerAddress = options.connectionsPerAddress,
                          .deadline = std::chrono::seconds(options.exchangeSeconds),
                          .lag = kLag}),
             {}},
      daemon_(nullptr, MHD_stop_daemon) {
    // The library's own log stays off: it quotes requests.
    const unsigned flags = MHD_USE_TLS | MHD_USE_POLL_INTERNAL_THREAD | MHD_USE_ITC;
    // clang-format off
    daemon_.reset(MHD_start_daemon(flags, 0, nullptr, nullptr, onRequest, &front_,
        MHD_OPTION_LISTEN_SOCKET, listenOn(options.address, options.port),
        MHD_OPTION_HTTPS_MEM_CERT, certificate_.c_str(),
        MHD_OPTION_HTTPS_MEM_KEY, key_.c_str(),
        MHD_OPTION_HTTPS_PRIORITIES, kProtocols,
        MHD_OPTION_THREAD_POOL_SIZE, kThreads,
        // Room above the places for connections that are cut but not yet closed. The share of an address is kept
        // by the places, which can free one of its idle connections for it.
        MHD_OPTION_CONNECTION_LIMIT, options.connections + options.connections / 2,
        MHD_OPTION_CONNECTION_TIMEOUT, options.idleSeconds,
        MHD_OPTION_NOTIFY_CONNECTION, onConnection, &front_.connections,
        MHD_OPTION_NOTIFY_COMPLETED, onRequestEnd, &front_.connections,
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
