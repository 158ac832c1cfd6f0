// Clients that try to lock everybody else out of the server: slow ones, endless ones, and ones with old TLS.
#include <arpa/inet.h>
#include <curl/curl.h>
#include <fcntl.h>
#include <gtest/gtest.h>
#include <openssl/err.h>
#include <openssl/ssl.h>
#include <poll.h>
#include <unistd.h>

#include <chrono>
#include <csignal>
#include <list>
#include <memory>
#include <thread>

#include "server/HttpsServer.h"
#include "tests/support/ApiClient.h"
#include "tests/support/RealServer.h"

namespace kivor::test {
namespace {

using Clock = std::chrono::steady_clock;
using namespace std::chrono_literals;

const FormFields kFirstPage = {{"method", "getHighScores"}, {"offset", "0"}};

// A TLS connection to a loopback port, from the loopback address given, that sends what it is told and no more.
class TlsClient {
public:
    TlsClient(std::uint16_t port, const char* from, int version = TLS1_2_VERSION)
        : context_(SSL_CTX_new(TLS_client_method()), SSL_CTX_free), tls_(nullptr, SSL_free) {
        // Level 0, where this library still speaks the old versions at all.
        SSL_CTX_set_security_level(context_.get(), 0);
        SSL_CTX_set_min_proto_version(context_.get(), version);
        SSL_CTX_set_max_proto_version(context_.get(), version);
        sockaddr_in local{AF_INET, 0, {}};
        inet_pton(AF_INET, from, &local.sin_addr);
        const sockaddr_in server{AF_INET, htons(port), {htonl(INADDR_LOOPBACK)}};
        const timeval patience{10, 0};  // So that a server that never answers fails the test rather than hangs it.
        setsockopt(socket_, SOL_SOCKET, SO_RCVTIMEO, &patience, sizeof patience);
        setsockopt(socket_, SOL_SOCKET, SO_SNDTIMEO, &patience, sizeof patience);
        if (bind(socket_, reinterpret_cast<const sockaddr*>(&local), sizeof local) != 0 ||
            connect(socket_, reinterpret_cast<const sockaddr*>(&server), sizeof server) != 0) {
            return;
        }
        tls_.reset(SSL_new(context_.get()));
        SSL_set_fd(tls_.get(), socket_);
        isOpen_ = SSL_connect(tls_.get()) == 1;
        fcntl(socket_, F_SETFL, O_NONBLOCK);
    }
    ~TlsClient() { close(socket_); }

    bool isOpen() const { return isOpen_; }

    // False once the server has cut the connection.
    bool send(std::string_view text) {
        ERR_clear_error();
        isOpen_ = isOpen_ && !isCut() && SSL_write(tls_.get(), text.data(), static_cast<int>(text.size())) > 0;
        return isOpen_;
    }

    // Waits for the server to cut the connection, for as long as given at most.
    bool isCutWithin(Clock::duration wait) {
        for (const Clock::time_point end = Clock::now() + wait; Clock::now() < end;) {
            pollfd event{socket_, POLLIN, 0};
            poll(&event, 1, 50);
            if (isCut()) return true;
        }
        return false;
    }

private:
    // What the server sends unasked (its tickets for resuming TLS) is read and dropped.
    bool isCut() {
        char byte = 0;
        int result = 0;
        ERR_clear_error();  // The library's faults queue up for the thread, not for the connection.
        while ((result = SSL_read(tls_.get(), &byte, 1)) > 0) continue;
        return SSL_get_error(tls_.get(), result) != SSL_ERROR_WANT_READ;
    }

    std::unique_ptr<SSL_CTX, void (*)(SSL_CTX*)> context_;
    std::unique_ptr<SSL, void (*)(SSL*)> tls_;
    int socket_ = socket(AF_INET, SOCK_STREAM, 0);
    bool isOpen_ = false;
};

TEST(Tls, OnlyVersionsFromOnePointTwoOnAreSpoken) {
    const RealServer server;
    const std::uint16_t port = std::stoi(server.url().substr(server.url().rfind(':') + 1));
    const std::pair<int, bool> versions[] = {
        {TLS1_VERSION, false}, {TLS1_1_VERSION, false}, {TLS1_2_VERSION, true}, {TLS1_3_VERSION, true}};
    for (const auto& [version, isSpoken] : versions) {
        SCOPED_TRACE(version);
        EXPECT_EQ(TlsClient(port, "127.0.0.1", version).isOpen(), isSpoken);
    }
}

// A server in the test's process, whose limits are small enough to fill quickly.
class Crowded : public testing::Test {
protected:
    static constexpr unsigned kPlaces = 24;
    static constexpr unsigned kPerAddress = 8;
    static constexpr std::chrono::duration<unsigned> kDeadline{5};

    void SetUp() override { std::signal(SIGPIPE, SIG_IGN); }

    RealServer files;  // Its certificate; and it shows that the real process keeps serving too.
    server::Store store{":memory:"};
    const server::HttpsServer server{store,
                                     {.certificateFile = files.certificate(),
                                      .keyFile = files.key(),
                                      .port = 0,
                                      .idleSeconds = 3600,
                                      .exchangeSeconds = kDeadline.count(),
                                      .connections = kPlaces,
                                      .connectionsPerAddress = kPerAddress}};
};

TEST_F(Crowded, SlowClientsFromManyAddressesKeepNobodyOutAndAreCutAtTheDeadline) {
    const Clock::time_point start = Clock::now();
    // From each address as many as it may have, more in all than the library would hold were it not for the places;
    // each sends either a head or a body, a little at a time.
    struct Slow {
        Slow(std::uint16_t port, const char* from, const char* more) : client(port, from), more(more) {}
        Clock::time_point opened = Clock::now();
        TlsClient client;
        const char* more;
    };
    std::list<Slow> slow;
    for (const char* address : {"127.0.0.2", "127.0.0.3", "127.0.0.4", "127.0.0.5", "127.0.0.6", "127.0.0.7"}) {
        for (unsigned i = 0; i < kPerAddress; ++i) {
            Slow& each = slow.emplace_back(server.port(), address, i % 2 == 0 ? "X-Slow: 1\r\n" : " ");
            ASSERT_TRUE(each.client.isOpen());
            each.client.send(i % 2 == 0 ? "POST /api.php HTTP/1.1\r\nHost: kivor\r\n"
                                        : "POST /api.php HTTP/1.1\r\nHost: kivor\r\nContent-Length: 100000\r\n\r\n");
        }
    }
    std::jthread trickle([&slow](const std::stop_token& stop) {
        while (!stop.stop_requested()) {
            for (Slow& each : slow) each.client.send(each.more);
            std::this_thread::sleep_for(200ms);
        }
    });

    for (int i = 0; i < 5; ++i) {
        const Clock::time_point asked = Clock::now();
        EXPECT_EQ(ApiClient(server.url(), files.certificate()).post(kFirstPage).status, 200);
        EXPECT_LT(Clock::now() - asked, 1s);
    }
    // Before the first of the slow ones could have been cut for its time.
    EXPECT_LT(Clock::now() - start, kDeadline);
    EXPECT_EQ(ApiClient(files.url(), files.certificate()).post(kFirstPage).status, 200);

    trickle = {};
    for (Slow& each : slow) EXPECT_TRUE(each.client.isCutWithin(each.opened + kDeadline + 1500ms - Clock::now()));
}

struct Endless {
    curl_off_t statedLength;  // -1 for none: the body comes in chunks.
    const char* header;
    long refusal;  // 0 if the client may not see it.
};

// Sends a body that has no end, as fast as the server takes it; gives the answer's status and the bytes sent.
std::pair<long, std::size_t> postEndlessly(const RealServer& server, const Endless& body) {
    const std::unique_ptr<CURL, void (*)(CURL*)> curl(curl_easy_init(), curl_easy_cleanup);
    curl_slist* headers = curl_slist_append(nullptr, ("Content-Type: " + kFormType).c_str());
    headers = curl_slist_append(headers, body.header);
    std::size_t sent = 0;
    const auto fill = [](char* bytes, std::size_t size, std::size_t count, void* sent) {
        std::fill_n(bytes, size * count, ' ');
        *static_cast<std::size_t*>(sent) += size * count;
        return size * count;
    };
    curl_easy_setopt(curl.get(), CURLOPT_URL, server.url().c_str());
    curl_easy_setopt(curl.get(), CURLOPT_CAINFO, server.certificate().c_str());
    curl_easy_setopt(curl.get(), CURLOPT_PROXY, "");
    curl_easy_setopt(curl.get(), CURLOPT_POST, 1L);
    curl_easy_setopt(curl.get(), CURLOPT_POSTFIELDSIZE_LARGE, body.statedLength);
    curl_easy_setopt(curl.get(), CURLOPT_HTTPHEADER, headers);
    curl_easy_setopt(curl.get(), CURLOPT_READFUNCTION, +fill);
    curl_easy_setopt(curl.get(), CURLOPT_READDATA, &sent);
    curl_easy_setopt(
        curl.get(), CURLOPT_WRITEFUNCTION,
        +[](char*, std::size_t size, std::size_t count, void*) { return size * count; });
    curl_easy_setopt(curl.get(), CURLOPT_TIMEOUT, 20L);
    curl_easy_perform(curl.get());
    curl_slist_free_all(headers);
    long status = 0;
    curl_easy_getinfo(curl.get(), CURLINFO_RESPONSE_CODE, &status);
    return {status, sent};
}

TEST(Bodies, ABodyThatCannotFitIsRefusedBeforeItIsRead) {
    const RealServer server;
    // Sent once the server has agreed to it; and sent at once, as the game sends, when the refusal may be lost: the
    // server closes with the body unread, and the client's system may drop what came before the reset.
    const Endless bodies[] = {
        {curl_off_t{1} << 40, "Expect: 100-continue", 413},
        {-1, "Expect: 100-continue", 411},
        {curl_off_t{1} << 40, "Expect:", 0},
        {-1, "Expect:", 0},
    };
    for (const Endless& body : bodies) {
        SCOPED_TRACE(testing::Message() << body.statedLength << ", " << body.header);
        const Clock::time_point start = Clock::now();
        const auto [status, sent] = postEndlessly(server, body);
        if (body.refusal != 0) {
            EXPECT_EQ(status, body.refusal);
        }
        EXPECT_LT(sent, std::size_t{16} << 20);  // The limit and the sockets' buffers.
        EXPECT_LT(Clock::now() - start, 2s);
    }
    EXPECT_EQ(ApiClient(server.url(), server.certificate()).post(kFirstPage).status, 200);
}

}  // namespace
}  // namespace kivor::test
