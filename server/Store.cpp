#include "server/Store.h"

#include <fcntl.h>
#include <sys/stat.h>
#include <unistd.h>

#include <fmt/format.h>

#include <cerrno>
#include <cstring>
#include <filesystem>

namespace kivor::server {
namespace {

constexpr int kWholeCity = 10000;

constexpr const char* kSchema[] = {
    "CREATE TABLE IF NOT EXISTS players ("
    "id INTEGER PRIMARY KEY, identity BLOB NOT NULL UNIQUE, respect REAL NOT NULL, snapshot TEXT NOT NULL)",
    "CREATE TABLE IF NOT EXISTS clans (id INTEGER PRIMARY KEY, share INTEGER NOT NULL, population INTEGER NOT NULL)",
    "CREATE TABLE IF NOT EXISTS attacks (id INTEGER PRIMARY KEY, nickname TEXT NOT NULL, "
    "attacker_clan INTEGER NOT NULL, attacked_clan INTEGER NOT NULL, time INTEGER NOT NULL)",
    "CREATE TABLE IF NOT EXISTS settings (name TEXT PRIMARY KEY, value BLOB NOT NULL)",
};

// The rating's index holds only the players whose snapshot is within the bound, so that a page that leaves the others
// out still reads no row that it does not answer with. It is named after the bound, which it must match.
const std::string kShown = fmt::format("length(CAST(snapshot AS BLOB)) <= {}", kLargestSnapshot);
const std::string kRatingIndex = fmt::format(
    "CREATE INDEX IF NOT EXISTS rating_{} ON players (respect DESC, id) WHERE {}", kLargestSnapshot, kShown);
// The index of a database made before snapshots were bounded.
constexpr const char* kUnboundedIndex = "DROP INDEX IF EXISTS rating";
const std::string kPage =
    fmt::format("SELECT snapshot, respect FROM players WHERE {} ORDER BY respect DESC, id LIMIT ? OFFSET ?", kShown);

// What the key makes of this text tells whether a key is the one that the database was written with.
constexpr std::string_view kKeyCheck = "key check";

bool isInMemory(const std::string& file) { return file.empty() || file == ":memory:"; }

[[noreturn]] void fail() { throw StorageError(std::strerror(errno)); }

// An earlier server left the folder that holds the database open to others. A folder that is not the server's user's,
// or that is shared as a sticky one is, stays as it is.
void keepPrivate(const std::filesystem::path& folder) {
    struct stat status {};
    if (folder.empty()) return;
    if (stat(folder.c_str(), &status) != 0) fail();
    if (status.st_uid != geteuid() || (status.st_mode & S_ISVTX) != 0 || (status.st_mode & (S_IRWXG | S_IRWXO)) == 0) {
        return;
    }
    if (chmod(folder.c_str(), S_IRWXU) != 0) fail();
}

// Makes the missing folders, and the file if it is new, for the owner alone; and takes away what others could do
// with the database, its side files and its folder if an earlier server left them open to them.
const std::string& madePrivate(const std::string& file) {
    if (isInMemory(file)) return file;
    std::filesystem::path folder;
    for (const std::filesystem::path& part : std::filesystem::path(file).parent_path()) {
        folder /= part;
        if (mkdir(folder.c_str(), S_IRWXU) != 0 && errno != EEXIST) fail();
    }
    keepPrivate(folder);
    const int made = open(file.c_str(), O_RDWR | O_CREAT | O_CLOEXEC, S_IRUSR | S_IWUSR);
    if (made < 0 || close(made) != 0) fail();
    for (const char* side : {"", "-wal", "-shm"}) {
        if (chmod((file + side).c_str(), S_IRUSR | S_IWUSR) != 0 && errno != ENOENT) fail();
    }
    return file;
}

// A database written with a key holds the settings that check it. For one written without (a new one, or one of the
// former format), a key is made if there is none.
PlayerKey keyOf(Database& database, const std::string& file) {
    if (isInMemory(file)) return PlayerKey::fresh();
    const std::string key = file + ".key";
    if (!database.query("SELECT 1 FROM sqlite_schema WHERE name = 'settings'").next()) return PlayerKey::kept(key);
    if (access(key.c_str(), F_OK) != 0) throw StorageError("its players' key, " + key + ", is missing");
    return PlayerKey::existing(key);
}

}  // namespace

Store::Store(const std::string& file) try : database_(madePrivate(file)), key_(keyOf(database_, file)) {
    database_.run("PRAGMA journal_mode = WAL");
    database_.run("PRAGMA synchronous = FULL");
    if (database_.query("SELECT 1 FROM pragma_table_info('players') WHERE name = 'uuid'").next()) convert();
    database_.transaction([this, &file] {
        for (const char* statement : kSchema) database_.run(statement);
        database_.run(kUnboundedIndex);
        database_.run(kRatingIndex.c_str());
        for (int clan = 1; clan <= kClanCount; ++clan) {
            database_.run("INSERT OR IGNORE INTO clans VALUES (?, ?, 0)", clan, kWholeCity / kClanCount);
        }
        const std::string check = key_.identity(kKeyCheck);
        database_.run("INSERT OR IGNORE INTO settings VALUES ('key check', ?)", Bytes{check});
        Query kept = database_.query("SELECT value = ? FROM settings WHERE name = 'key check'", Bytes{check});
        if (!kept.next() || kept.integer(0) != 1) {
            throw StorageError("its players' key, " + file + ".key, is not the one it was written with");
        }
    });
} catch (const StorageError& error) {
    throw StorageError(file + ": " + error.what());
}

// The uuids go in one transaction, and then the space that held them is written over, in the file and in its log.
void Store::convert() {
    database_.define("identity", [this](std::string_view uuid) { return key_.identity(uuid); });
    database_.run("PRAGMA secure_delete = ON");
    database_.transaction([this] {
        database_.run(
            "CREATE TABLE converted ("
            "id INTEGER PRIMARY KEY, identity BLOB NOT NULL UNIQUE, respect REAL NOT NULL, snapshot TEXT NOT NULL)");
        database_.run("INSERT INTO converted SELECT id, identity(uuid), respect, snapshot FROM players");
        database_.run("DROP TABLE players");
        database_.run("ALTER TABLE converted RENAME TO players");
    });
    database_.run("VACUUM");
    database_.run("PRAGMA wal_checkpoint(TRUNCATE)");
    database_.run("PRAGMA secure_delete = OFF");
}

void Store::savePlayer(std::string_view uuid, double respect, std::string_view snapshot) {
    const std::string identity = key_.identity(uuid);
    const std::lock_guard lock(mutex_);
    database_.run(
        "INSERT INTO players (identity, respect, snapshot) VALUES (?, ?, ?) "
        "ON CONFLICT (identity) DO UPDATE SET respect = excluded.respect, snapshot = excluded.snapshot",
        Bytes{identity}, respect, snapshot);
}

std::vector<RatingRow> Store::ratingPage(int offset) {
    const std::lock_guard lock(mutex_);
    std::vector<RatingRow> page;
    // A snapshot stored before snapshots were bounded is left out, and the players below it move up.
    Query rows = database_.query(kPage.c_str(), kPageRows, offset);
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
        database_.run(
            "INSERT INTO attacks (nickname, attacker_clan, attacked_clan, time) VALUES (substr(?, 1, ?), ?, ?, ?)",
            attack.nickname, kLongestNickname, attack.attackerClan, attack.attackedClan, attack.time);
        database_.run("DELETE FROM attacks WHERE id <= last_insert_rowid() - ?", kFeedLength);
    });
}

ClanWars Store::clanWars() {
    const std::lock_guard lock(mutex_);
    ClanWars wars;
    Query clans = database_.query("SELECT id, share, population FROM clans ORDER BY id");
    while (clans.next()) wars.clans.push_back({clans.integer(0), clans.integer(1), clans.integer<std::int64_t>(2)});
    // Cut here too, for the names of a database that was written before they were cut on the way in.
    Query feed = database_.query(
        "SELECT substr(nickname, 1, ?), attacker_clan, attacked_clan, time FROM attacks ORDER BY id DESC LIMIT ?",
        kLongestNickname, kFeedLength);
    while (feed.next()) {
        wars.feed.push_back({feed.text(0), feed.integer(1), feed.integer(2), feed.integer<std::int64_t>(3)});
    }
    return wars;
}

}  // namespace kivor::server
