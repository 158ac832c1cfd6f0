// The catalogue: all that "config/game.xml" holds, the clubs' tables and the game's periods. It never changes.
#pragma once

#include "Game/Game.h"
#include "Game/data/config/club/DRifm.h"
#include "Game/data/config/dances/DDance.h"
#include "Game/data/config/garments/DGarment.h"
#include "Game/data/config/head/DFace.h"
#include "Game/data/config/room/DWall.h"
#include "Game/data/config/studio/DAppartament.h"

namespace pugi {
// Declared here so that including this header does not pull in pugixml.
class xml_node;
}

namespace game {

// Everything here is static and shared by the whole game. The constants are ready at compile time,
// but the lists and the verses have to wait for init.
class DConfig {
public:
    // The preloader shows this text as it stands.
    static constexpr const char* version = "v0.8.1";

    // In seconds.
    static constexpr int tm_rec = 10800, tm_contract = 604800, tm_daily = 86400, tm_breik = 60;
    // One hour each.
    static constexpr int tm_work_reset = 3600, tm_gym_reset = 3600, tm_breik_reset = 3600;
    // An hour for attack and for defence, a whole day for money.
    static constexpr int tm_clan_attack_reset = 3600, tm_clan_defence_reset = 3600, tm_clan_money_reset = 86400;

    // By tier: the least quality of an album.
    static constexpr Numbered<int, 4> quality_contract_radio{{0, 3, 6, 9}}, quality_contract_label{{0, 3, 6, 9}};

    // By club: the base of the rewards, the fans needed, the cool-down, and the seconds for one rhyme.
    static constexpr Numbered<int, 6> club_price{{10, 20, 50, 100, 250, 500}};
    // The first club is open to a player with no fans, and the sixth needs a million.
    static constexpr Numbered<int, 6> club_fan{{0, 100, 1000, 10000, 100000, 1000000}};
    // From 3 hours for club 1 through 6, 12, 24 and 48 hours to 72 hours for club 6.
    static constexpr Numbered<int, 6> club_time{{10800, 21600, 43200, 86400, 172800, 259200}};
    // The time shrinks from 10 seconds in club 1 to 5 in club 4, and stays there.
    static constexpr Numbered<int, 6> club_tm{{10, 8, 6, 5, 5, 5}};
    // Each club's values by their own names.
    static constexpr int club_price_1 = club_price[1], club_price_2 = club_price[2], club_price_3 = club_price[3],
                         club_price_4 = club_price[4], club_price_5 = club_price[5], club_price_6 = club_price[6];
    static constexpr int club_fan_1 = club_fan[1], club_fan_2 = club_fan[2], club_fan_3 = club_fan[3],
                         club_fan_4 = club_fan[4], club_fan_5 = club_fan[5], club_fan_6 = club_fan[6];
    static constexpr int club_time_1 = club_time[1], club_time_2 = club_time[2], club_time_3 = club_time[3],
                         club_time_4 = club_time[4], club_time_5 = club_time[5], club_time_6 = club_time[6];
    static constexpr int club_tm_1 = club_tm[1], club_tm_2 = club_tm[2], club_tm_3 = club_tm[3], club_tm_4 = club_tm[4],
                         club_tm_5 = club_tm[5], club_tm_6 = club_tm[6];
    // These tables count from 1, so id 3 gives 50. An id outside 1 to 6 falls back to the first
    // club's price, the lowest.
    static int getClubPrice(int id) { return club_price.valueOr(id, club_price[1]); }
    // Here an unknown id falls back to the last club, so it asks for 1000000 fans rather than
    // none.
    static int getClubFan(int id) { return club_fan.valueOr(id, club_fan[6]); }
    // An unknown id gets the longest cool-down, 259200 seconds.
    static double getClubTime(int id) { return club_time.valueOr(id, club_time[6]); }

    // Takes the element whose children are the sections. Call it before any getter below; earlier
    // than that they find nothing. It replaces the lists, so pointers taken before a second call
    // must not be used after it.
    static void init(pugi::xml_node root);

    // These four share one record type, so only the list tells an eye from a nose, and the same id
    // may occur in each.
    static inline std::vector<DFacePart> faces, eyes, noses, rots;
    static inline std::vector<DFaceExclusive> faces_exclusive;
    static inline std::vector<DGarment> hairs, shirts, jakets, legs, boots, glasses, rings, braces, short_necks,
        long_necks;
    // Each garment kind, as the inventory names it, with its records.
    static const std::array<std::pair<std::string_view, const std::vector<DGarment>*>, 10> garment_kinds;
    static inline std::vector<DAppartament> appartaments;
    static inline std::vector<DWall> walls;
    static inline std::vector<DDance> dances;
    // Has no value until init runs, so it must not be dereferenced earlier.
    static inline std::optional<DRifm> club_rifms;

    // The first record with that id, or null.
    static const DFace* getFace(int id) { return byId(faces, id); }
    static const DEye* getEye(int id) { return byId(eyes, id); }
    static const DNose* getNose(int id) { return byId(noses, id); }
    static const DRot* getRot(int id) { return byId(rots, id); }
    static const DFaceExclusive* getFaceExclusive(int id) { return byId(faces_exclusive, id); }
    static const DHair* getHair(int id) { return byId(hairs, id); }
    static const DShirt* getShirt(int id) { return byId(shirts, id); }
    static const DJaket* getJaket(int id) { return byId(jakets, id); }
    static const DLeg* getLeg(int id) { return byId(legs, id); }
    static const DBoot* getBoot(int id) { return byId(boots, id); }
    static const DGlass* getGlass(int id) { return byId(glasses, id); }
    static const DShortNeck* getShortNeck(int id) { return byId(short_necks, id); }
    static const DLongNeck* getLongNeck(int id) { return byId(long_necks, id); }
    static const DRing* getRing(int id) { return byId(rings, id); }
    static const DDance* getDance(int id) { return byId(dances, id); }
    static const DWall* getWall(int id) { return byId(walls, id); }

    // The records of one page of the clothes shop.
    using Page = std::vector<DGarment>;
    // Each page getter returns its own copy of the matching records, which the caller may change
    // without touching the catalogue. A page number that no record has gives an empty list.
    static Page getHairsPage(int page) { return onPage(hairs, page); }
    static Page getShirtsPage(int page) { return onPage(shirts, page); }
    static Page getJaketsPage(int page) { return onPage(jakets, page); }
    static Page getLegsPage(int page) { return onPage(legs, page); }
    static Page getBootsPage(int page) { return onPage(boots, page); }
    static Page getGlassPage(int page) { return onPage(glasses, page); }
    static Page getRingPage(int page) { return onPage(rings, page); }
    static Page getBracePage(int page) { return onPage(braces, page); }
    static Page getShortNeckPage(int page) { return onPage(short_necks, page); }
    static Page getLongNeckPage(int page) { return onPage(long_necks, page); }

    // Copies the records of that exact type, in file order; an unknown type gives an empty list.
    static std::vector<DAppartament> getAppartaments(const std::string& type);

private:
    // Works for any record with an id. The pointer leads into the list itself, so it is valid only
    // as long as that list is not reassigned or resized.
    template <class Record>
    static const Record* byId(const std::vector<Record>& records, int id) {
        // A plain scan from the front: if two records share an id, the one that comes first in the
        // file wins and the other cannot be reached by id.
        for (const Record& record : records)
            if (record.id == id) return &record;
        return nullptr;
    }
    // Takes its list by value on purpose: it erases the records of other pages from it and returns
    // what is left.
    static Page onPage(Page records, int page);
};

}  // namespace game
