#include "server/Store.h"

namespace kivor::server {
namespace {

constexpr int kPageRows = 10;
constexpr int kFeedLength = 20;
constexpr int kWholeCity = 10000;

constexpr const char* kSchema[] = {
    "CREATE TABLE IF NOT EXISTS players ("
    "id INTEGER PRIMARY KEY, uuid TEXT NOT NULL UNIQUE, respect REAL NOT NULL, snapshot TEXT NOT NULL)",
    "CREATE INDEX IF NOT EXISTS rating ON players (respect DESC, id)",
    "CREATE TABLE IF NOT EXISTS clans (id INTEGER PRIMARY KEY, share INTEGER NOT NULL, population INTEGER NOT NULL)",
    "CREATE TABLE IF NOT EXISTS attacks (id INTEGER PRIMARY KEY, nickname TEXT NOT NULL, "
    "attacker_clan INTEGER NOT NULL, attacked_clan INTEGER NOT NULL, time INTEGER NOT NULL)",
};

}  // namespace

Store::Store(const std::string& file) try : database_(file) {
    database_.run("PRAGMA journal_mode = WAL");
    database_.run("PRAGMA synchronous = FULL");
    database_.transaction([this] {
        for (const char* statement : kSchema) database_.run(statement);
        for (int clan = 1; clan <= kClanCount; ++clan) {
            database_.run("INSERT OR IGNORE INTO clans VALUES (?, ?, 0)", clan, kWholeCity / kClanCount);
        }
    });
} catch (const StorageError& error) {
    throw StorageError(file + ": " + error.what());
}

void Store::savePlayer(std::string_view uuid, double respect, std::string_view snapshot) {
    const std::lock_guard lock(mutex_);
    database_.run(
        "INSERT INTO players (uuid, respect, snapshot) VALUES (?, ?, ?) "
        "ON CONFLICT (uuid) DO UPDATE SET respect = excluded.respect, snapshot = excluded.snapshot",
        uuid, respect, snapshot);
}

std::vector<RatingRow> Store::ratingPage(int offset) {
    const std::lock_guard lock(mutex_);
    std::vector<RatingRow> page;
    Query rows = database_.query("SELECT snapshot, respect FROM players ORDER BY respect DESC, id LIMIT ? OFFSET ?",
                                 kPageRows, offset);
    while (rows.next()) page.push_back({rows.text(0), rows.real(1)});
    return page;
}

void Store::joinClan(int clan) {
    const std::lock_guard lock(mutex_);
    database_.run("UPDATE clans SET population = population + 1 WHERE id = ?", clan);
}

void Store::recordAttack(const Attack& attack) {
    const std::lock_guard lock(mutex_);
    database_.transaction([&] {
        if (database_.query("SELECT 1 FROM clans WHERE id = ? AND share > 0", attack.attackedClan).next()) {
            database_.run("UPDATE clans SET share = share - 1 WHERE id = ?", attack.attackedClan);
            database_.run("UPDATE clans SET share = share + 1 WHERE id = ?", attack.attackerClan);
        }
        database_.run("INSERT INTO attacks (nickname, attacker_clan, attacked_clan, time) VALUES (?, ?, ?, ?)",
                      attack.nickname, attack.attackerClan, attack.attackedClan, attack.time);
        database_.run("DELETE FROM attacks WHERE id <= last_insert_rowid() - ?", kFeedLength);
    });
}

ClanWars Store::clanWars() {
    const std::lock_guard lock(mutex_);
    ClanWars wars;
    Query clans = database_.query("SELECT id, share, population FROM clans ORDER BY id");
    while (clans.next()) wars.clans.push_back({clans.integer(0), clans.integer(1), clans.integer<std::int64_t>(2)});
    Query feed = database_.query("SELECT nickname, attacker_clan, attacked_clan, time FROM attacks ORDER BY id DESC");
    while (feed.next()) {
        wars.feed.push_back({feed.text(0), feed.integer(1), feed.integer(2), feed.integer<std::int64_t>(3)});
    }
    return wars;
}

}  // namespace kivor::server
