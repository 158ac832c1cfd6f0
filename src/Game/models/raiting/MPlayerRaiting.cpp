/*
 * Fills a profile from a row of the rating, group by group, over the defaults.
 */
#include "Game/models/raiting/MPlayerRaiting.h"

#include "Game/models/Fields.h"

namespace game {

MPlayerRaiting::MPlayerRaiting(const nlohmann::json& snapshot, double respect) : respect_top(respect) {
    fields::eachCareerNumber(*this, fields::readerOf(snapshot));
    fields::eachBodyPart(*this, [&](const std::string& key, int& part) {
        int given = 0;
        fields::read(snapshot, key, given);
        // A zero counts as missing, so the part keeps its default.
        if (given != 0) part = given;
    });
    fields::eachBelonging(*this, fields::readerOf(snapshot));
}

}  // namespace game
