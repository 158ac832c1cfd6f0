/*
 * Runs the game's client, MServer, over real TLS against two kinds of peer: a Listener that sends
 * hand-written bytes, and a RealServer that carries out the actions. A test with a Listener sets
 * settings.server_url before it boots the game, then has the answer waiting before it calls send,
 * since nothing is accepted until then. What send returns tells the outcome: securityGame for an
 * answer that was taken, onError for a failure, with the body or the error text left in
 * dispatch_source.
 */
#include <arpa/inet.h>
#include <openssl/ssl.h>
#include <unistd.h>

#include <future>
#include <limits>

#include "Game/models/server/MServer.h"
#include "Game/utils/Parser.h"
#include "server/Store.h"
#include "tests/support/GameTest.h"

namespace kivor::test {
namespace {

// A bare HTTPS listener on loopback. Until it is told to answer, it does not even accept.
class Listener {
public:
    // Borrows the real server's certificate and key, so a client set up to accept that server
    // accepts this one too.
    explicit Listener(const RealServer& certified) {
        SSL_CTX_use_certificate_file(context_, certified.certificate().c_str(), SSL_FILETYPE_PEM);
        SSL_CTX_use_PrivateKey_file(context_, certified.key().c_str(), SSL_FILETYPE_PEM);
        // The client may hang up in the middle of an answer, and by default a write to a closed
        // connection would end the whole test process with SIGPIPE.
        std::signal(SIGPIPE, SIG_IGN);
        // Port 0 lets the system pick a free one; getsockname reads it back, and only then can the
        // url be made.
        sockaddr_in address{AF_INET, 0, {htonl(INADDR_LOOPBACK)}};
        socklen_t size = sizeof address;
        EXPECT_EQ(bind(socket_, reinterpret_cast<sockaddr*>(&address), size), 0);
        listen(socket_, 1);
        getsockname(socket_, reinterpret_cast<sockaddr*>(&address), &size);
        url = "https://127.0.0.1:" + std::to_string(ntohs(address.sin_port)) + "/api.php";
    }
    ~Listener() {
        close(socket_);
        SSL_CTX_free(context_);
    }

    // Answers one request, and gives its bytes.
    std::future<std::string> answer(const std::string& status, const std::string& body) {
        return reply("HTTP/1.1 " + status + "\r\nConnection: close\r\nContent-Length: " + std::to_string(body.size()) +
                     "\r\n\r\n" + body);
    }

    // Sends these bytes in answer to one request, and closes the connection as TLS should, after a notice.
    std::future<std::string> reply(const std::string& bytes) {
        // The future of std::async waits in its destructor for the thread to finish. Callers
        // therefore keep it in a variable even when they do not read it: dropped at once, it would
        // wait for a request that has not been sent. Declared after the Listener, it also ends
        // before the socket is closed.
        return std::async(std::launch::async, [this, bytes] {
            const int peer = accept(socket_, nullptr, nullptr);
            SSL* tls = SSL_new(context_);
            SSL_set_fd(tls, peer);
            SSL_accept(tls);
            std::string request;
            for (char byte = 0; !isWhole(request) && SSL_read(tls, &byte, 1) == 1;) request += byte;
            SSL_write(tls, bytes.data(), static_cast<int>(bytes.size()));
            SSL_shutdown(tls);
            SSL_free(tls);
            close(peer);
            return request;
        });
    }

    std::string url;

private:
    // Needs a Content-Length header spelt exactly so; 16 is the length of that search text, and
    // stoul stops at the line's end. With the blank line found at 100 and a length of 20, the
    // request is whole at 100 + 4 + 20 = 124 bytes.
    static bool isWhole(const std::string& request) {
        const size_t head = request.find("\r\n\r\n"), length = request.find("Content-Length: ");
        return head != std::string::npos && request.size() == head + 4 + std::stoul(request.substr(length + 16));
    }

    SSL_CTX* context_ = SSL_CTX_new(TLS_server_method());
    int socket_ = socket(AF_INET, SOCK_STREAM, 0);
};

// Every value at the widest that the player's own reader keeps: each text at its 64 characters, each of them a control
// character (six bytes once written), each number as long as a number is written, every garment of the catalogue, ten
// tracks and ten albums. Nothing that the game writes into a snapshot is longer.
std::string largestSnapshot() {
    using nlohmann::json;
    const std::string text(64, '\x01');
    json data = MPlayer().getData();
    for (json& value : data) {
        // Seventeen significant digits are the most that a double needs, so with its sign, point
        // and three-digit exponent this takes 24 characters.
        if (value.is_number()) value = -1.2345678901234567e300;
        if (value.is_string()) value = text;
    }
    data["inventory"] = json::array();
    for (const auto& [kind, records] : DConfig::garment_kinds)
        for (const DGarment& garment : *records) data["inventory"].push_back({{"id", garment.id}, {"type", kind}});
    for (int id = 1; id <= 10; ++id) {
        data["tracks"].push_back({{"id", id}});
        data["alboms"].push_back({{"id", id}, {"name", text}, {"quality", std::numeric_limits<int>::min()}});
    }
    MPlayer widest;
    // Goes through the player's own reader and writer, so the result has the form and the limits
    // of a snapshot that the game itself makes.
    widest.update(data);
    return widest.getPlayerData();
}

struct Client : GameTest {
    Client() { connect(real); }

    // The events that the request raised.
    std::string send(const std::string& action, const std::vector<MServer::Pair>& pairs = {}) {
        // Made at the first send, after the test has chosen its url and booted, and then kept, so
        // that later requests go through the same client.
        if (!client) client.emplace();
        const Owner listener;
        std::string events;
        // The names are joined, so a request that raised two events would give
        // "securityGamesecurityGame" and fail the comparison.
        for (std::string_view event : {MServer::complete, MServer::onError})
            client->addEventListener(event, listener, [&events, event] { events += event; });
        client->getAction(action, pairs);
        // No event may come from inside getAction; they are raised while the answers are awaited.
        EXPECT_EQ(events, "");
        awaitAnswers();
        return events;
    }

    RealServer real;
    std::optional<MServer> client;
};

TEST_F(Client, PostsExactlyThisForm) {
    Listener listener(real);
    settings.server_url = listener.url;
    boot();
    auto received = listener.answer("200 OK", "не JSON");
    EXPECT_EQ(send("save", {{"respect", 10}, {"user_name", "Ёж"}}), "securityGame");
    EXPECT_EQ(client->dispatch_source, "не JSON");

    // The request ends with the boundary and two hyphens, so its last 34 bytes hold the 32 letters
    // that the checks below are built from.
    const std::string request = received.get(), boundary = request.substr(request.size() - 34, 32);
    EXPECT_THAT(boundary, ::testing::MatchesRegex("[a-z]{32}"));
    EXPECT_TRUE(request.starts_with("POST /api.php HTTP/1.1\r\n"));
    EXPECT_THAT(request, ::testing::HasSubstr("\r\nContent-Type: multipart/form-data; boundary=" + boundary + "\r\n"));
    EXPECT_THAT(request, ::testing::HasSubstr("\r\nCache-Control: no-cache\r\n"));
    const std::string part = "--" + boundary + "\r\nContent-Disposition: form-data; name=";
    // The whole body is compared: the method comes first, then the pairs in their order, and
    // nothing follows the closing hyphens.
    EXPECT_EQ(request.substr(request.find("\r\n\r\n") + 4), part + "\"method\"\r\n\r\nsave\r\n" + part +
                                                                "\"respect\"\r\n\r\n10\r\n" + part +
                                                                "\"user_name\"\r\n\r\nЁж\r\n--" + boundary + "--");
}

TEST_F(Client, ABadStatusAHugeAnswerAndAnUntrustedCertificateAreFailures) {
    Listener listener(real);
    settings.server_url = listener.url;
    boot();
    // A redirect is a failure and is not followed, and the last body is 4,194,305 bytes, one more
    // than 4 MiB.
    for (const auto& [status, size] : {std::pair{"500 Oops", 2}, {"302 Found", 2}, {"200 OK", (4 << 20) + 1}}) {
        const auto received = listener.answer(status, std::string(size, '1'));
        EXPECT_EQ(send("check"), "onError") << status;
        EXPECT_EQ(client->dispatch_source, R"({"error":"-1"})");
    }
    server.real = openHttps("");
    const auto received = listener.answer("200 OK", "");
    EXPECT_EQ(send("check"), "onError");
    EXPECT_TRUE(logged("Ошибка  безопасности: "));
}

// However politely the server closes: an answer counts only if its head came to its end and its body to the one length
// that the head stated.
TEST_F(Client, AReplyThatIsNotWholeIsAFailure) {
    Listener listener(real);
    settings.server_url = listener.url;
    boot();
    // Just the last two are whole. A length stated twice fails even when both agree, a body with
    // no stated length fails although the connection closes properly, and chunks fail without the
    // final one of size 0.
    const std::pair<std::string, std::string> replies[] = {
        {"", "onError"},
        {"HTTP/1.1 200 OK", "onError"},
        {"HTTP/1.1 200", "onError"},
        {"HTTP/1.1 200 OK\r\n", "onError"},
        {"HTTP/1.1 200 OK\r\nContent-Le", "onError"},
        {"HTTP/1.1 200 OK\r\nContent-Length: 2\r\n\r", "onError"},
        {"HTTP/1.1 200 OK\r\nContent-Length: 2", "onError"},
        {"HTTP/1.1 200 OK\r\nConnection: close\r\n", "onError"},
        {"HTTP/1.1 200 OK\r\nContent-Length: 2\r\n", "onError"},
        {"HTTP/1.1 200 OK\r\nContent-Length: 2\r\n\r\n", "onError"},
        {"HTTP/1.1 200 OK\r\nContent-Length: 4\r\n\r\nok", "onError"},
        {"HTTP/1.1 200 OK\r\nContent-Length: 2\r\nContent-Length: 4\r\n\r\nokok", "onError"},
        {"HTTP/1.1 200 OK\r\nContent-Length: 4\r\nContent-Length: 2\r\n\r\nokok", "onError"},
        {"HTTP/1.1 200 OK\r\nContent-Length: 2\r\nContent-Length: 2\r\n\r\nok", "onError"},
        {"HTTP/1.1 200 OK\r\nTransfer-Encoding: chunked\r\n\r\n2\r\nok\r\n", "onError"},
        {"HTTP/1.1 200 OK\r\n\r\nok", "onError"},
        {"HTTP/1.1 200 OK\r\nTransfer-Encoding: chunked\r\n\r\n2\r\nok\r\n0\r\n\r\n", "securityGame"},
        {"HTTP/1.1 200 OK\r\nContent-Length: 2\r\n\r\nok", "securityGame"},
    };
    for (const auto& [reply, outcome] : replies) {
        const auto received = listener.reply(reply);
        EXPECT_EQ(send("check"), outcome) << ::testing::PrintToString(reply);
        EXPECT_EQ(client->dispatch_source, outcome == "onError" ? R"({"error":"-1"})" : "ok")
            << ::testing::PrintToString(reply);
    }
}

// The system completes the connection from the listen queue, so the client is connected and then
// waits for a handshake that never comes; the start has to give up by itself.
TEST_F(Client, AListenerThatNeverAnswersEndsInTheOfflineStart) {
    const Listener listener(real);
    settings.server_url = listener.url;
    start();
    EXPECT_TRUE(logged("Не удалось подключиться к серверу"));
    EXPECT_TRUE(canTap("txt_cariere"));
}

TEST_F(Client, GoesThroughAllSixActionsOfTheRealServerAndANewRequestCancelsTheOpenOne) {
    start([](MPlayer& p) { p.login = "Ёж", p.respects = 77; });
    EXPECT_FALSE(logged("Не удалось подключиться к серверу"));
    EXPECT_EQ(send("reg", {{"clan_id", 2}}), "securityGame");
    EXPECT_EQ(send("getAttack", {{"uuid", player().uid}, {"user_name", "Ёж"}, {"user_clan_id", 4}, {"clan_id", 2}}),
              "securityGame");
    send("getClans");
    const auto clans = Parser::decodeJson(client->dispatch_source).value()["response"];
    player().update_clans(clans["clans_data"], clans["users_data"]);
    // Clan 2 attacked clan 4, which moved one hundredth of a percent from the fourth share to the
    // second.
    EXPECT_THAT(player().clan_territory.items, ElementsAre(25, 25.01, 25, 24.99));
    EXPECT_EQ(player().clan_population[2], 1);
    EXPECT_EQ(player().players_clan_attack.at(0).user_name, "Ёж");

    // Left open on purpose: were it not cancelled, its answer would add a second event to what the
    // next send returns.
    client->getAction("getClans");
    EXPECT_EQ(send("getHighScores", {{"offset", 0}}), "securityGame");
    const auto row = Parser::decodeJson(client->dispatch_source).value()["response"].at(0);
    EXPECT_EQ(row["respect"], 77);
    EXPECT_EQ(row["user_data"], player().getPlayerData());
}

// The server's bound on a snapshot is a small multiple of the largest that the game makes, and holds it.
TEST_F(Client, TheLargestSnapshotOfTheGameIsSavedAndServedWithRoomToSpare) {
    start();  // for the catalogue
    const std::string snapshot = largestSnapshot();
    // Together the two bounds keep the largest snapshot between a quarter and a half of the
    // server's limit.
    EXPECT_LE(2 * snapshot.size(), server::kLargestSnapshot) << snapshot.size();
    EXPECT_GE(4 * snapshot.size(), server::kLargestSnapshot) << snapshot.size();

    // The huge respect puts this row at the head of the table, ahead of the player that the start
    // has saved.
    EXPECT_EQ(send("save", {{"uuid", "widest"}, {"respect", 1e300}, {"user_data", snapshot}}), "securityGame");
    EXPECT_EQ(send("getHighScores", {{"offset", 0}}), "securityGame");
    const auto row = Parser::decodeJson(client->dispatch_source).value()["response"].at(0);
    EXPECT_EQ(row["user_data"], snapshot);
}

}  // namespace
}  // namespace kivor::test
