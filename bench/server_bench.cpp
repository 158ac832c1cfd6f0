// The game server: how its work grows with the number of players, and what it serves over loopback.
#include <benchmark/benchmark.h>

#include <chrono>
#include <random>

#include "server/Actions.h"
#include "server/PlayerKey.h"
#include "tests/support/ApiClient.h"
#include "tests/support/RealServer.h"

namespace kivor::test {
namespace {

constexpr int kMostRespect = 1'000'000;

// About the size of a real snapshot.
const std::string kSnapshot = R"({"login":")" + std::string(700, 'x') + R"("})";

int randomBelow(int limit) {
    static std::mt19937 random;
    return std::uniform_int_distribution(0, limit - 1)(random);
}

FormFields lastPage(int) { return {{"method", "getHighScores"}, {"offset", "90"}}; }

FormFields saveOfAnyPlayer(int players) {
    return {{"method", "save"},
            {"uuid", std::to_string(randomBelow(players))},
            {"respect", std::to_string(randomBelow(kMostRespect))},
            {"user_data", kSnapshot}};
}

using Request = FormFields (*)(int players);

// Under the key that the server made beside the database, so that a save of the same uuid finds its entry.
void addPlayers(const std::string& file, int players) {
    const server::PlayerKey key = server::PlayerKey::kept(file + ".key");
    server::Database database(file);
    database.define("identity", [&key](std::string_view uuid) { return key.identity(uuid); });
    database.run("PRAGMA cache_size = -200000");
    database.run(
        "WITH RECURSIVE each (n) AS (SELECT 0 UNION ALL SELECT n + 1 FROM each WHERE n + 1 < ?) "
        "INSERT INTO players (identity, respect, snapshot) SELECT identity(n), abs(random() % ?), ? FROM each",
        players, kMostRespect, kSnapshot);
    database.run("PRAGMA wal_checkpoint(TRUNCATE)");
}

// A store on disk with so many players in it.
class Crowd {
public:
    explicit Crowd(int players) : players_(players) { addPlayers(folder_.file("kivor.db"), players); }

    double secondsFor(Request request, benchmark::State& state) {
        const std::string body = formBody(request(players_));
        const auto start = std::chrono::steady_clock::now();
        if (answerForm(store_, kFormType, body).status != server::Status::Ok) state.SkipWithError("refused");
        return std::chrono::duration<double>(std::chrono::steady_clock::now() - start).count();
    }

private:
    int players_;
    ScratchFolder folder_;
    server::Store store_{folder_.file("kivor.db")};
};

// The two sizes take turns, so that the machine's load weighs on both alike. The ratio should stay below 2.
void ServerGrowth(benchmark::State& state, Request request) {
    static Crowd thousand(1'000);
    static Crowd million(1'000'000);
    double few = 0;
    double many = 0;
    for ([[maybe_unused]] auto turn : state) {
        few += thousand.secondsFor(request, state);
        many += million.secondsFor(request, state);
    }
    state.counters["us_1k"] = {few * 1e6, benchmark::Counter::kAvgIterations};
    state.counters["us_1M"] = {many * 1e6, benchmark::Counter::kAvgIterations};
    state.counters["ratio"] = many / few;
}
BENCHMARK_CAPTURE(ServerGrowth, rating_page, lastPage)->Iterations(3000)->Unit(benchmark::kMicrosecond);
BENCHMARK_CAPTURE(ServerGrowth, save, saveOfAnyPlayer)->Iterations(3000)->Unit(benchmark::kMicrosecond);

// One client, one request at a time, against the real process.
void ServerLoopback(benchmark::State& state, Request request, bool reconnect) {
    constexpr int kPlayers = 1'000;
    const RealServer server;
    addPlayers(server.database(), kPlayers);
    ApiClient client(server.url(), server.certificate());
    for ([[maybe_unused]] auto turn : state) {
        if (reconnect) client = ApiClient(server.url(), server.certificate());
        if (client.post(request(kPlayers)).status != 200) state.SkipWithError("refused");
    }
    state.counters["requests"] = {1, benchmark::Counter::kIsIterationInvariantRate};
}
BENCHMARK_CAPTURE(ServerLoopback, rating_page, lastPage, false)->UseRealTime()->Unit(benchmark::kMicrosecond);
BENCHMARK_CAPTURE(ServerLoopback, save, saveOfAnyPlayer, false)->UseRealTime()->Unit(benchmark::kMicrosecond);
BENCHMARK_CAPTURE(ServerLoopback, rating_page_reconnecting, lastPage, true)
    ->UseRealTime()
    ->Unit(benchmark::kMicrosecond);

}  // namespace
}  // namespace kivor::test
