/*
 * Turns a posted form into an answer. The form's method picks a handler from a table; the handler
 * checks its fields, works on the store and returns JSON, which is wrapped under "response". Bad
 * input is signalled by throwing BadRequest, and any other standard exception is answered as a
 * storage fault. A handler must therefore finish its checks before it writes, so that a refused
 * request leaves the store as it was.
 */
#include "server/Actions.h"

#include <algorithm>
#include <cstdio>
#include <ctime>
#include <nlohmann/json.hpp>

#include "server/Form.h"

namespace kivor::server {
namespace {

using Json = nlohmann::json;

// With ten rows a page, the offset 90 shows places 91 to 100, and nothing below them can be asked
// for.
constexpr int kLastPageOffset = 90;
constexpr const char* kDone = "ok";
// The game's own identities are 16 characters; it keeps at most 64 of any text.
constexpr std::size_t kLongestUuid = 64;

// Whatever the clients stored, the game takes every answer, and a page in time over a slow link.
static_assert(kLargestPage < kLargestAnswer);
// The link carries 125,000 bytes a second, so a page may take 500,000 bytes at most.
static_assert(kLargestPage <= kSlowLinkBytesPerSecond * kSecondsToSendAPage);
// The clan wars: no character of a name takes more than six bytes when written.
static_assert(kFeedLength * (6 * kLongestNickname + kRowFrame) + kClanCount * kRowFrame < kLargestAnswer);

// Counts the bytes that begin a character. Continuation bytes have the form 10xxxxxx and are
// skipped, so two Cyrillic letters, four bytes, count as 2.
std::size_t characters(std::string_view utf8) {
    return std::ranges::count_if(utf8, [](char byte) { return (static_cast<unsigned char>(byte) & 0xC0) != 0x80; });
}

// The uuid is all that guards a player's entry, so it goes into no answer and no log line.
std::string_view uuid(const Form& form) {
    const std::string_view value = form.text("uuid");
    if (value.empty()) throw BadRequest("the player's identity is empty");
    if (characters(value) > kLongestUuid) throw BadRequest("the player's identity is too long");
    return value;
}

int clan(const Form& form, std::string_view field) { return form.integer(field, 1, kClanCount); }

// Looks only at the form of the uuid and never at the store, so an unknown player gets "ok" too.
Json check(Store&, const Form& form) {
    uuid(form);
    return kDone;
}

Json save(Store& store, const Form& form) {
    const std::string_view snapshot = form.jsonObject("user_data");
    if (snapshot.size() > kLargestSnapshot) throw BadRequest("the snapshot is too long");
    // The uuid and the respect are checked while the arguments are worked out, so a refusal comes
    // before the store is touched.
    store.savePlayer(uuid(form), form.finiteNumber("respect"), snapshot);
    return kDone;
}

Json getHighScores(Store& store, const Form& form) {
    Json rows = Json::array();
    for (const RatingRow& row : store.ratingPage(form.integer("offset", 0, kLastPageOffset))) {
        // The snapshot goes out as a string within the JSON, not as an object, so its quotes are
        // escaped: {"a":1} is sent as "{\"a\":1}".
        rows.push_back({{"user_data", row.snapshot}, {"respect", row.respect}});
    }
    return rows;
}

Json getClans(Store& store, const Form&) {
    const ClanWars wars = store.clanWars();
    Json clans = Json::array();
    for (const Clan& each : wars.clans) {
        clans.push_back({{"clan_id", each.id}, {"percent", each.share}, {"population", each.population}});
    }
    Json feed = Json::array();
    for (const Attack& attack : wars.feed) {
        // In the protocol clan_id is the attacker and user_clan_id the attacked, here as in
        // getAttack. Swapping them would turn every attack round.
        feed.push_back({{"user_name", attack.nickname},
                        {"user_clan_id", attack.attackedClan},
                        {"clan_id", attack.attackerClan},
                        {"time", attack.time}});
    }
    return {{"clans_data", clans}, {"users_data", feed}};
}

Json reg(Store& store, const Form& form) {
    store.joinClan(clan(form, "clan_id"));
    return kDone;
}

Json getAttack(Store& store, const Form& form) {
    uuid(form);
    const int attacker = clan(form, "clan_id");
    const int attacked = clan(form, "user_clan_id");
    if (attacker == attacked) throw BadRequest("a clan cannot attack itself");
    // The time comes from the server's clock, not from the form.
    store.recordAttack({std::string(form.text("user_name")), attacker, attacked, std::time(nullptr)});
    return kDone;
}

struct Action {
    std::string_view name;
    // All handlers share this signature to fit the table, even those that leave the store or the
    // form unused.
    Json (*run)(Store&, const Form&);
};

constexpr Action kActions[] = {
    {"check", check},       {"save", save}, {"getHighScores", getHighScores},
    {"getClans", getClans}, {"reg", reg},   {"getAttack", getAttack},
};

Json runAction(Store& store, const Form& form) {
    const std::string_view method = form.text("method");
    for (const Action& action : kActions) {
        if (action.name == method) return action.run(store, form);
    }
    throw BadRequest("unknown method");
}

}  // namespace

Answer refusal(Status status, std::string_view reason) { return {status, Json{{"error", reason}}.dump()}; }

Answer answerForm(Store& store, std::string_view contentType, std::string_view body) {
    try {
        // The form is parsed inside the try, so a BadRequest thrown by a malformed body is
        // answered like one from a handler.
        const Json response = runAction(store, Form(contentType, body));
        return {Status::Ok, Json{{"response", response}}.dump()};
    } catch (const BadRequest& error) {
        return refusal(Status::BadRequest, error.what());
    } catch (const std::exception& error) {
        // The cause goes to the log alone; the client gets a fixed text.
        std::fprintf(stderr, "kivor-server: storage fault: %s\n", error.what());
        return refusal(Status::StorageFault, "storage fault");
    }
}

}  // namespace kivor::server
