// Whatever is posted, the server answers with JSON that the game takes, blames the request alone, and keeps the city
// whole.
#include <cstdint>
#include <cstdlib>
#include <nlohmann/json.hpp>
#include <sstream>

#include "server/Actions.h"
#include "tests/support/ApiClient.h"

namespace {

using namespace kivor;

// What a refusal must leave as it was: the clans, the feed and the top of the rating.
std::string state(server::Store& store) {
    nlohmann::json state = nlohmann::json::array();
    const server::ClanWars wars = store.clanWars();
    for (const server::Clan& clan : wars.clans) state.push_back({clan.share, clan.population});
    for (const server::Attack& attack : wars.feed) state.push_back({attack.nickname, attack.attackerClan});
    for (const server::RatingRow& row : store.ratingPage(0)) state.push_back({row.snapshot, row.respect});
    return state.dump();
}

void post(std::string_view contentType, std::string_view body) {
    static server::Store store(":memory:");
    const std::string before = state(store);
    const server::Answer answer = server::answerForm(store, contentType, body);
    const bool accepted = answer.status == server::Status::Ok;
    if (!accepted && answer.status != server::Status::BadRequest) std::abort();
    if (answer.json.size() >= server::kLargestAnswer) std::abort();
    const nlohmann::json json = nlohmann::json::parse(answer.json);
    if (!json.contains(accepted ? "response" : "error")) std::abort();
    if (!accepted) {
        if (state(store) != before) std::abort();
        return;
    }

    int city = 0;
    for (const server::Clan& clan : store.clanWars().clans) city += std::abs(clan.share);
    if (city != 10000) std::abort();
    // Other players read each snapshot that the rating hands out.
    const nlohmann::json& rows = json["response"];
    if (rows.is_array())
        for (const nlohmann::json& row : rows)
            if (row.contains("user_data") && !nlohmann::json::parse(row["user_data"].get<std::string>()).is_object())
                std::abort();
}

// Random bytes seldom make a whole form, so they are also cut at "|" into the fields of a well-made one.
std::string wellMadeForm(const std::string& input) {
    constexpr const char* kMethods[] = {"check", "save", "getHighScores", "getClans", "reg", "getAttack"};
    test::FormFields fields = {{"method", kMethods[input.size() % std::size(kMethods)]}};
    std::istringstream values(input);
    for (const char* name : {"uuid", "respect", "user_data", "offset", "clan_id", "user_clan_id", "user_name"}) {
        std::getline(values, fields.emplace_back(name, "").second, '|');
    }
    return test::formBody(fields);
}

}  // namespace

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
    const std::string input(data, data + size);
    post("multipart/form-data; boundary=b", input);
    post(input, input);
    post(test::kFormType, wellMadeForm(input));
    return 0;
}
