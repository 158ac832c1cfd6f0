// Everything the server remembers: the players' snapshots, the four clans and the latest attacks.
#pragma once

#include <cstddef>
#include <cstdint>
#include <mutex>
#include <string>
#include <string_view>
#include <vector>

#include "server/Database.h"
#include "server/PlayerKey.h"

namespace kivor::server {

constexpr int kClanCount = 4;
constexpr int kPageRows = 10;
constexpr int kFeedLength = 20;
// The game lets a nickname have 18 characters and reads at most 64; the feed keeps that many of each.
constexpr int kLongestNickname = 64;
// The largest snapshot that the game makes, every text and number at its widest, takes about 10 KB; a longer one is
// refused, and one stored before that is left out of the rating, so that a page stays quick to send over a slow link.
constexpr std::size_t kLargestSnapshot = std::size_t{24} * 1024;

struct RatingRow {
    std::string snapshot;
    double respect;
};

struct Clan {
    int id;
    int share;  // Hundredths of a per cent of the city.
    std::int64_t population;
};

struct Attack {
    std::string nickname;
    int attackerClan;
    int attackedClan;
    std::int64_t time;  // Seconds since 1970.
};

struct ClanWars {
    std::vector<Clan> clans;
    std::vector<Attack> feed;  // Newest first.
};

// Safe to call from any thread. A change is on the disk when its call returns; a fault throws StorageError.
// The database, its side files and the folder made for them are for the server's user alone. A player's uuid is
// kept only as its keyed hash; the key lies beside the database, in a file of the same name followed by ".key".
class Store {
public:
    // Makes what is missing, and converts a database that still holds the uuids themselves. A key is made only for a
    // database that was written without one: without the key it was written with, it is refused.
    explicit Store(const std::string& file);

    void savePlayer(std::string_view uuid, double respect, std::string_view snapshot);
    // Highest respect first; among equals, whoever came to the server first.
    std::vector<RatingRow> ratingPage(int offset);

    void joinClan(int clan);
    void recordAttack(const Attack& attack);
    ClanWars clanWars();

private:
    void convert();

    std::mutex mutex_;
    Database database_;
    PlayerKey key_;
};

}  // namespace kivor::server
