// Clients that try to lock everybody else out of the server: slow ones, endless ones, floods, crowds behind one
// address, readers that read nothing, malformed heads, and old TLS.
#include <arpa/inet.h>
#include <curl/curl.h>
#include <fcntl.h>
#include <gtest/gtest.h>
#include <openssl/err.h>
#include <openssl/ssl.h>
#include <poll.h>
#include <unistd.h>

#include <atomic>
#include <chrono>
#include <csignal>
#include <cstdio>
#include <cstdlib>
#include <deque>
#include <fstream>
#include <iostream>
#include <list>
#include <map>
#include <memory>
#include <mutex>
#include <set>
#include <sstream>
#include <thread>

#include "server/Actions.h"
#include "server/HttpsServer.h"
#include "tests/support/ApiClient.h"
#include "tests/support/RealServer.h"

namespace kivor::test {
namespace {

using Clock = std::chrono::steady_clock;
using namespace std::chrono_literals;
using namespace std::string_literals;

const FormFields kFirstPage = {{"method", "getHighScores"}, {"offset", "0"}};

// A TLS connection to a loopback port, from the loopback address given, that sends what it is told and no more.
class TlsClient {
public:
    // A small `receiveBuffer` leaves what the client does not read with the server.
    TlsClient(std::uint16_t port, const char* from, int version = TLS1_2_VERSION, int receiveBuffer = 0)
        : context_(SSL_CTX_new(TLS_client_method()), SSL_CTX_free), tls_(nullptr, SSL_free) {
        if (receiveBuffer > 0) setsockopt(socket_, SOL_SOCKET, SO_RCVBUF, &receiveBuffer, sizeof receiveBuffer);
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

    std::uint16_t localPort() const {
        sockaddr_in local{};
        socklen_t size = sizeof local;
        getsockname(socket_, reinterpret_cast<sockaddr*>(&local), &size);
        return ntohs(local.sin_port);
    }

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

    // All that the server sends until it cuts the connection, waiting as long as given at most.
    std::string received(Clock::duration wait) {
        std::string all;
        for (const Clock::time_point end = Clock::now() + wait; Clock::now() < end && !isCut(&all);) {
            pollfd event{socket_, POLLIN, 0};
            poll(&event, 1, 50);
        }
        return all;
    }

private:
    // What the server sends is read and kept in `into`, or dropped (such as its tickets for resuming TLS).
    bool isCut(std::string* into = nullptr) {
        char bytes[4096];
        int result = 0;
        ERR_clear_error();  // The library's faults queue up for the thread, not for the connection.
        while ((result = SSL_read(tls_.get(), bytes, sizeof bytes)) > 0) {
            if (into) into->append(bytes, result);
        }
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

std::string loopback(unsigned host) { return "127.0.0." + std::to_string(host); }

// A whole request, as a client that writes its own head would send it.
std::string rawRequest(const FormFields& fields, const std::string& extraHead = "") {
    const std::string body = formBody(fields);
    return "POST /api.php HTTP/1.1\r\nHost: kivor\r\nContent-Type: " + kFormType +
           "\r\nContent-Length: " + std::to_string(body.size()) + "\r\n" + extraHead + "\r\n" + body;
}

TEST(Heads, AHeadThatIsNotPlainlyOneRequestIsRefusedAndClosed) {
    const RealServer server;
    const std::uint16_t port = std::stoi(server.url().substr(server.url().rfind(':') + 1));
    const std::string body = formBody(kFirstPage);
    const std::string length = std::to_string(body.size());
    const std::string type = "Content-Type: " + kFormType + "\r\n";
    struct Head {
        const char* name;
        std::string text;  // Up to the blank line.
        int status;
    };
    // The rows answered 200 ask to be closed after, so that every row ends when the server closes.
    const Head heads[] = {
        {"two lengths",
         "POST /api.php HTTP/1.1\r\nHost: kivor\r\n" + type + "Content-Length: " + length +
             "\r\nContent-Length: " + length + "0\r\n",
         400},
        {"the same length twice",
         "POST /api.php HTTP/1.1\r\nHost: kivor\r\nConnection: close\r\n" + type + "Content-Length: " + length +
             "\r\nContent-Length: " + length + "\r\n",
         200},
        {"HTTP/1.1 without a host", "POST /api.php HTTP/1.1\r\n" + type + "Content-Length: " + length + "\r\n", 400},
        {"HTTP/1.0 without a host", "POST /api.php HTTP/1.0\r\n" + type + "Content-Length: " + length + "\r\n", 200},
        {"a zero byte in a name",
         "POST /api.php HTTP/1.1\r\nHost: kivor\r\nX-No\0te: a\r\n"s + type + "Content-Length: " + length + "\r\n",
         400},
    };
    for (const Head& head : heads) {
        SCOPED_TRACE(head.name);
        TlsClient client(port, "127.0.0.1");
        ASSERT_TRUE(client.send(head.text + "\r\n" + body));
        const std::string reply = client.received(5s);
        ASSERT_GE(reply.size(), 12U);
        EXPECT_EQ(reply.substr(9, 3), std::to_string(head.status)) << reply;
        EXPECT_TRUE(client.isCutWithin(1s));
    }
}

// A server in the test's process with the places given.
class OwnServer {
public:
    OwnServer(unsigned places, unsigned perAddress)
        : server_(store_, {.certificateFile = files_.certificate(),
                           .keyFile = files_.key(),
                           .port = 0,
                           .idleSeconds = 3600,
                           .connections = places,
                           .connectionsPerAddress = perAddress}) {}

    std::uint16_t port() const { return server_.port(); }
    const std::string& certificate() const { return certificate_; }
    std::string url() const { return server_.url(); }

private:
    RealServer files_;
    std::string certificate_ = files_.certificate();
    server::Store store_{":memory:"};
    const server::HttpsServer server_;
};

// Passes a loopback port's TCP connections on to another, each way half a round trip late, as a far client's
// connection would be.
class DelayingProxy {
public:
    DelayingProxy(std::uint16_t target, Clock::duration roundTrip) : target_(target), halfTrip_(roundTrip / 2) {
        const sockaddr_in any{AF_INET, 0, {htonl(INADDR_LOOPBACK)}};
        sockaddr_in bound{};
        socklen_t size = sizeof bound;
        if (bind(listener_, reinterpret_cast<const sockaddr*>(&any), sizeof any) != 0 || listen(listener_, 64) != 0 ||
            getsockname(listener_, reinterpret_cast<sockaddr*>(&bound), &size) != 0) {
            throw std::runtime_error("the proxy cannot listen");
        }
        port_ = ntohs(bound.sin_port);
        acceptor_ = std::jthread([this](const std::stop_token& stop) { accept(stop); });
    }
    ~DelayingProxy() {
        acceptor_ = {};
        links_.clear();
        close(listener_);
    }

    std::string url() const { return "https://127.0.0.1:" + std::to_string(port_) + "/api.php"; }

private:
    struct Link {
        explicit Link(int client) : client(client) {}
        Link(const Link&) = delete;
        Link& operator=(const Link&) = delete;
        int client;
        int server = socket(AF_INET, SOCK_STREAM, 0);
        ~Link() {
            close(client);
            close(server);
        }
    };

    void accept(const std::stop_token& stop) {
        while (!stop.stop_requested()) {
            pollfd event{listener_, POLLIN, 0};
            if (poll(&event, 1, 50) != 1) continue;
            auto link = std::make_shared<Link>(::accept(listener_, nullptr, nullptr));
            const sockaddr_in server{AF_INET, htons(target_), {htonl(INADDR_LOOPBACK)}};
            if (connect(link->server, reinterpret_cast<const sockaddr*>(&server), sizeof server) != 0) continue;
            links_.emplace_back(
                [this, link](const std::stop_token& stop) { forward(link->client, link->server, stop); });
            links_.emplace_back(
                [this, link](const std::stop_token& stop) { forward(link->server, link->client, stop); });
        }
    }

    void forward(int from, int to, const std::stop_token& stop) const {
        std::deque<std::pair<Clock::time_point, std::string>> late;
        for (bool isEnded = false; !stop.stop_requested() && !(isEnded && late.empty());) {
            pollfd event{from, static_cast<short>(isEnded ? 0 : POLLIN), 0};
            poll(&event, 1, isEnded ? 5 : late.empty() ? 50 : 1);
            if (event.revents != 0) {
                char bytes[65536];
                const ssize_t size = read(from, bytes, sizeof bytes);
                isEnded = size <= 0;
                if (!isEnded) late.emplace_back(Clock::now() + halfTrip_, std::string(bytes, size));
            }
            for (; !late.empty() && late.front().first <= Clock::now(); late.pop_front()) {
                if (send(to, late.front().second.data(), late.front().second.size(), MSG_NOSIGNAL) < 0) return;
            }
        }
        shutdown(to, SHUT_WR);
    }

    const std::uint16_t target_;
    const Clock::duration halfTrip_;
    int listener_ = socket(AF_INET, SOCK_STREAM | SOCK_CLOEXEC, 0);
    std::uint16_t port_ = 0;
    std::list<std::jthread> links_;  // Only the acceptor adds to it.
    std::jthread acceptor_;
};

// Attackers from many loopback addresses, each holding as many connections as it is let, and opening another as
// soon as one is cut: silent ones that send nothing, or slow ones that send a head a line at a time.
class Flood {
public:
    Flood(std::uint16_t port, unsigned addresses, unsigned each, bool isSlowHead)
        : thread_([=, this](const std::stop_token& stop) {
              isSlowHead ? sendSlowHeads(port, addresses, each, stop) : keepSilent(port, addresses, each, stop);
          }) {}

    unsigned reconnections() const { return reconnections_; }

private:
    static constexpr unsigned kFirstHost = 2;

    static int connectFrom(const std::string& from, std::uint16_t port) {
        const int socket = ::socket(AF_INET, SOCK_STREAM | SOCK_NONBLOCK, 0);
        sockaddr_in local{AF_INET, 0, {}};
        inet_pton(AF_INET, from.c_str(), &local.sin_addr);
        const sockaddr_in server{AF_INET, htons(port), {htonl(INADDR_LOOPBACK)}};
        bind(socket, reinterpret_cast<const sockaddr*>(&local), sizeof local);
        connect(socket, reinterpret_cast<const sockaddr*>(&server), sizeof server);
        return socket;
    }

    void keepSilent(std::uint16_t port, unsigned addresses, unsigned each, const std::stop_token& stop) {
        std::vector<pollfd> sockets;
        std::vector<std::string> froms;
        for (unsigned i = 0; i < addresses * each; ++i) {
            froms.push_back(loopback(kFirstHost + i / each));
            sockets.push_back({connectFrom(froms.back(), port), POLLIN, 0});
        }
        while (!stop.stop_requested()) {
            poll(sockets.data(), sockets.size(), 20);
            for (std::size_t i = 0; i < sockets.size(); ++i) {
                char byte = 0;
                if (sockets[i].revents == 0 || read(sockets[i].fd, &byte, 1) > 0) continue;
                close(sockets[i].fd);
                sockets[i].fd = connectFrom(froms[i], port);
                ++reconnections_;
            }
        }
        for (const pollfd& each : sockets) close(each.fd);
    }

    void sendSlowHeads(std::uint16_t port, unsigned addresses, unsigned each, const std::stop_token& stop) {
        std::vector<std::unique_ptr<TlsClient>> clients(addresses * each);
        while (!stop.stop_requested()) {
            for (std::size_t i = 0; i < clients.size() && !stop.stop_requested(); ++i) {
                if (clients[i] && clients[i]->send("X-Slow: 1\r\n")) continue;
                if (clients[i]) ++reconnections_;
                clients[i] = std::make_unique<TlsClient>(port, loopback(kFirstHost + i / each).c_str());
                clients[i]->send("POST /api.php HTTP/1.1\r\nHost: kivor\r\n");
            }
            std::this_thread::sleep_for(100ms);
        }
    }

    std::atomic<unsigned> reconnections_ = 0;
    std::jthread thread_;  // Last, so that it stops before the rest goes.
};

// As on a hosted server, the attackers come from more addresses than an honest client, which holds one connection
// or two; the places are fewer than the attackers would take, but more than their addresses.
TEST(Flood, AFarHonestClientIsServedInTimeWhateverFloodsFromManyAddresses) {
    constexpr unsigned kPlaces = 256;
    constexpr unsigned kPerAddress = 16;
    constexpr auto kRoundTrip = 150ms;
    constexpr int kRequests = 6;  // On a new connection, and as many on a kept one.
    std::signal(SIGPIPE, SIG_IGN);
    struct Attack {
        const char* name;
        unsigned addresses;
        unsigned each;
        bool isSlowHead;
    };
    const Attack attacks[] = {{"silent", 40, kPerAddress, false}, {"slow heads", 100, 3, true}};
    for (const Attack& attack : attacks) {
        SCOPED_TRACE(attack.name);
        const OwnServer server(kPlaces, kPerAddress);
        const DelayingProxy far(server.port(), kRoundTrip);
        const Flood flood(server.port(), attack.addresses, attack.each, attack.isSlowHead);
        std::this_thread::sleep_for(3s);  // Long enough that the first attackers lag.
        ApiClient kept(far.url(), server.certificate());
        for (int i = 0; i < 2 * kRequests; ++i) {
            const bool isNew = i % 2 == 0;
            SCOPED_TRACE(testing::Message() << "request " << i << (isNew ? ", new connection" : ", kept connection"));
            const Clock::time_point asked = Clock::now();
            const HttpReply reply =
                isNew ? ApiClient(far.url(), server.certificate()).post(kFirstPage) : kept.post(kFirstPage);
            EXPECT_EQ(reply.status, 200) << reply.body;
            // A new connection waits three round trips: for the connection, the TLS handshake and the answer.
            EXPECT_LT(Clock::now() - asked, 1s + 3 * kRoundTrip);
        }
        EXPECT_GT(flood.reconnections(), kPlaces) << "the flood never filled the places";
    }
}

// A home, a school or a carrier's network: many players behind one address, each keeping its connection open
// after an answer, and some opening a new one before the old one is closed.
TEST(Crowd, PlayersBehindOneAddressAreAllServedWhenTheyOutnumberItsShare) {
    constexpr unsigned kPerAddress = 64;
    constexpr int kRounds = 3;
    struct Crowd {
        const char* name;
        unsigned players;
        bool isNewEachTime;  // Each request on a new connection, the last one closed after it.
        bool isAtOnce;       // Each player on a thread of its own.
    };
    const Crowd crowds[] = {
        {"more players than the share, each keeping one connection", kPerAddress + 16, false, false},
        {"as many as the share, each opening a new connection before closing its last", kPerAddress, true, true},
    };
    for (const Crowd& crowd : crowds) {
        SCOPED_TRACE(crowd.name);
        const OwnServer server(4 * kPerAddress, kPerAddress);
        std::vector<std::unique_ptr<ApiClient>> players;
        for (unsigned i = 0; i < crowd.players; ++i) {
            players.push_back(std::make_unique<ApiClient>(server.url(), server.certificate(), "127.0.0.9"));
        }
        std::atomic<int> served = 0;
        const auto play = [&](std::unique_ptr<ApiClient>& player) {
            auto next = crowd.isNewEachTime
                            ? std::make_unique<ApiClient>(server.url(), server.certificate(), "127.0.0.9")
                            : std::move(player);
            if (next->post(kFirstPage).status == 200) ++served;
            player = std::move(next);
        };
        for (int round = 0; round < kRounds; ++round) {
            if (!crowd.isAtOnce) {
                for (auto& player : players) play(player);
                continue;
            }
            std::vector<std::jthread> threads;
            for (auto& player : players) threads.emplace_back([&play, &player] { play(player); });
        }
        EXPECT_EQ(served, static_cast<int>(crowd.players) * kRounds);
    }
}

// The resident memory of a process, in bytes.
std::size_t residentBytes(pid_t process) {
    std::ifstream status("/proc/" + std::to_string(process) + "/status");
    for (std::string line; std::getline(status, line);) {
        if (line.starts_with("VmRSS:")) return std::stoul(line.substr(6)) * 1024;
    }
    return 0;
}

// An IPv4 address and port as the system's table of sockets writes them: the address's four bytes as the machine
// holds them and the port, in hex.
std::string inTable(const std::string& ipv4, std::uint16_t port) {
    in_addr address{};
    EXPECT_EQ(inet_pton(AF_INET, ipv4.c_str(), &address), 1) << ipv4;
    char text[16];
    std::snprintf(text, sizeof text, "%08X:%04X", address.s_addr, port);
    return text;
}

// What the system holds of what the server has sent to these clients and they have not taken, in bytes. Only the
// server's own connections to them count, each known by both its ends: sockets of other programs may have a port of
// the same number or come from the same addresses. The system writes its table a part at a time, and while other
// tests open and close sockets a part can begin again before where the last one ended, so a connection is counted
// once however often it is read.
struct Queued {
    std::size_t bytes = 0;
    std::size_t connections = 0;
};
Queued queuedTo(const std::string& server, std::uint16_t port, const std::set<std::string>& clients) {
    const std::string serverEnd = inTable(server, port);
    std::map<std::string, std::size_t> byClient;
    std::ifstream sockets("/proc/net/tcp");
    std::string line;
    std::getline(sockets, line);  // The columns' names.
    while (std::getline(sockets, line)) {
        std::istringstream columns(line);
        std::string number, local, remote, state, queues;
        columns >> number >> local >> remote >> state >> queues;
        if (local == serverEnd && clients.contains(remote)) {
            byClient[remote] = std::stoul(queues.substr(0, queues.find(':')), nullptr, 16);
        }
    }
    Queued queued{.connections = byClient.size()};
    for (const auto& [client, bytes] : byClient) queued.bytes += bytes;
    return queued;
}

// Under the address sanitizer freed memory is held back for a while, to catch its use; it would count as held here.
std::unique_ptr<RealServer> startedWithoutQuarantine() {
    const char* options = std::getenv("ASAN_OPTIONS");
    const std::string kept = options ? options : "";
    setenv("ASAN_OPTIONS", (kept + ":quarantine_size_mb=0").c_str(), 1);
    auto server = std::make_unique<RealServer>();
    options ? setenv("ASAN_OPTIONS", kept.c_str(), 1) : unsetenv("ASAN_OPTIONS");
    return server;
}

TEST(Readers, SlowReadersOfTheLargestPageHoldItOnce) {
    constexpr unsigned kReaders = 768;
    constexpr unsigned kPerAddress = 64;  // The server's share of an address.
    // What a connection may hold in the server and in the system, the buffers of TLS and of the library and a part
    // of the answer on its way, with room to spare.
    constexpr std::size_t kConnectionBuffers = std::size_t{256} * 1024;
    std::signal(SIGPIPE, SIG_IGN);
    const std::unique_ptr<RealServer> started = startedWithoutQuarantine();
    RealServer& server = *started;
    // Ten of the largest snapshots that the server stores.
    ApiClient client(server.url(), server.certificate());
    std::size_t snapshot = server::kLargestBody - 1024;
    for (int player = 0; player < 10; ++player) {
        const auto save = [&] {
            return client.post({{"method", "save"},
                                {"uuid", "player" + std::to_string(player)},
                                {"respect", "1"},
                                {"user_data", "{\"a\":\"" + std::string(snapshot, 'x') + "\"}"}});
        };
        while (save().status != 200) ASSERT_GT(snapshot /= 2, 1024U);
    }
    const std::size_t page = client.post(kFirstPage).body.size();
    ASSERT_GT(page, 10 * snapshot);
    const std::string& url = server.url();
    const std::size_t hostAt = url.find("://") + 3, portAt = url.rfind(':') + 1;
    const std::uint16_t port = std::stoi(url.substr(portAt));
    const std::size_t before = residentBytes(server.process());

    std::vector<std::unique_ptr<TlsClient>> readers;
    std::set<std::string> readersEnds;
    for (unsigned i = 0; i < kReaders; ++i) {
        const std::string from = loopback(10 + i / kPerAddress);
        readers.push_back(std::make_unique<TlsClient>(port, from.c_str(), TLS1_2_VERSION, 4096));
        readersEnds.insert(inTable(from, readers.back()->localPort()));
        readers.back()->send(rawRequest(kFirstPage));
    }
    std::this_thread::sleep_for(1s);
    const std::size_t resident = residentBytes(server.process()) - before;
    const Queued queued = queuedTo(url.substr(hostAt, portAt - 1 - hostAt), port, readersEnds);
    const std::size_t held = resident + queued.bytes;
    std::cout << "[          ] " << kReaders << " readers of a page of " << page << " bytes hold " << resident
              << " bytes in the server and " << queued.bytes << " in the system, on " << queued.connections
              << " of its connections\n";
    EXPECT_LT(held, kReaders * kConnectionBuffers + 2 * page) << "a page of " << page << " bytes";
    readers.clear();
    EXPECT_EQ(client.post(kFirstPage).status, 200);
}

}  // namespace
}  // namespace kivor::test
