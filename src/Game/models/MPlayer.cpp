/*
 * Changes the player's state and sees that each change is saved and told to listeners. Most
 * operations set a field and end in saveAndAnnounce, which saves first, so a listener runs after
 * the write was tried. Inside a batch both steps wait: saves shrink to one flag and events queue
 * up until the outermost batch ends. Clan territory and attacks are kept in memory without a save.
 * The time getters all go through secondsSince, which may correct a stamp and save it.
 */
#include "Game/models/MPlayer.h"

#include "Game/data/config/DConfig.h"
#include "Game/utils/Log.h"
#include "Game/utils/Parser.h"
#include "Game/utils/TimeUtils.h"
#include "platform/base/Numbers.h"

namespace game {
namespace {

constexpr double kStartingMoney = 20;
// The server counts territory in hundredths of a percent, and an attack wins one of them.
constexpr double kUnitsPerPercent = 100;

// Garment kinds with a single slot, each with the field that holds the worn id. Rings are absent
// because getEquipId needs a slot number for them.
constexpr std::array<std::pair<std::string_view, int MProfile::*>, 9> kWorn = {{
    {"hair", &MProfile::hair_id},
    {"shirt", &MProfile::body_id},
    {"jaket", &MProfile::jaket_id},
    {"leg", &MProfile::leg_id},
    {"boot", &MProfile::boot_id},
    {"glass", &MProfile::glass_id},
    {"brace", &MProfile::brace_id},
    {"short_neck", &MProfile::short_neck_id},
    {"long_neck", &MProfile::long_neck_id},
}};

template <class Record, class Test>
const Record* firstOf(const std::vector<Record>& records, Test test) {
    const auto found = std::find_if(records.begin(), records.end(), test);
    // Points into the vector itself, so the result holds only until that list next changes.
    return found == records.end() ? nullptr : &*found;
}

}  // namespace

MPlayer::MPlayer() {
    money = kStartingMoney;
    mobile_id = 1;
    wall_id = 1;
}

MPlayer::Batch::~Batch() {
    // Only the outermost batch does the work: going from 2 to 1 returns here, going from 1 to 0
    // writes and announces.
    if (--player_.batchDepth_ > 0) return;
    if (std::exchange(player_.isSaveDue_, false)) player_.write();
    // The queue is taken out first, so a listener that opens a batch of its own fills a fresh list
    // and not the one being walked.
    for (const auto& [event, data] : std::exchange(player_.dueEvents_, {})) player_.dispatchEvent(event, {data});
}

void MPlayer::saveAndAnnounce(std::string_view event, double data) {
    save_game();
    if (!event.empty()) announce(event, data);
}

void MPlayer::announce(std::string_view event, double data) {
    if (batchDepth_ > 0)
        dueEvents_.emplace_back(event, data);
    else
        dispatchEvent(event, {data});
}

void MPlayer::change(int& field, int value, std::string_view event) {
    field = value;
    saveAndAnnounce(event);
}

void MPlayer::count(double& total, double sign, int amount, std::string_view event) {
    // The event carries the plain amount: remove_money(50) lowers the total by 50 and announces
    // 50, not -50.
    total += sign * amount;
    saveAndAnnounce(event, amount);
}

void MPlayer::changeRing(int number, int value) {
    if (ring_id.has(number)) ring_id[number] = value;
    saveAndAnnounce(UPDATE_RING, number);
}

void MPlayer::update_login(const std::string& name) {
    login = name;
    saveAndAnnounce(UPDATE_LOGIN);
}

int MPlayer::exclusiveSkin() const {
    const DFaceExclusive* face = DConfig::getFaceExclusive(exclusive_face_id);
    return face ? face->skin_id : 1;
}

void MPlayer::update_type_face(const std::string& type) {
    exclusive_face = type != "foto";
    // exclusive_face is already set here, so the one save made by change covers both fields.
    change(skin_id, exclusive_face ? exclusiveSkin() : 1, UPDATE_TYPE_FACE);
}

void MPlayer::update_face_exclusive(int id) {
    exclusive_face_id = id;
    change(skin_id, exclusiveSkin(), UPDATE_TYPE_FACE);
}

void MPlayer::update_buy_fanats(int price, int amount) {
    // Holds back the saves of both calls, so that the price and the fans reach the file in the
    // same write.
    const Batch trade = batch();
    remove_money(price);
    add_fan(amount);
}

void MPlayer::add_item(int id, const std::string& type) {
    inventory.push_back({id, type});
    save_game();
}

void MPlayer::add_track() {
    tracks.push_back({static_cast<int>(tracks.size()) + 1});
    save_game();
}

void MPlayer::add_albom(const std::string& name) {
    if (alboms.size() >= kMostAlboms) alboms.erase(std::ranges::min_element(alboms, {}, &MAlbom::quality));
    alboms.emplace_back(static_cast<int>(alboms.size()) + 1, name, getStudioQuality());
}

void MPlayer::update_clan(int price, int id) {
    const Batch join = batch();
    remove_money(price);
    // Asks for no save itself: remove_money did, and the batch delays that write until the new
    // clan is set.
    clan_id = id;
}

// Counted in the server's units, so that a share that should be whole does not end up just below it.
void MPlayer::update_clan_territory(int attacked_id) {
    // 0.29 * 100 comes out just under 29 and is rounded to 29, so losing a unit leaves 28 / 100.
    // From 25 each, the attacker goes to 25.01 and the attacked to 24.99.
    for (const auto& [id, units] : {std::pair{clan_id, 1}, {attacked_id, -1}})
        if (clan_territory.has(id))
            clan_territory[id] = (std::round(clan_territory[id] * kUnitsPerPercent) + units) / kUnitsPerPercent;
}

void MPlayer::update_clans(const nlohmann::json& clans_data, const nlohmann::json& users_data) {
    for (const nlohmann::json& entry : Parser::elements(clans_data)) {
        const auto id = Parser::number(entry, "clan_id"), percent = Parser::number(entry, "percent"),
                   population = Parser::number(entry, "population");
        if (!id || !percent || !population || *id != toInt(*id) || !clan_territory.has(toInt(*id))) continue;
        // 2550 from the server becomes 25.5 percent. A clan absent from the list keeps its old
        // figures, while the attacks below are replaced as a whole.
        clan_territory[toInt(*id)] = *percent / kUnitsPerPercent;
        clan_population[toInt(*id)] = *population;
    }
    players_clan_attack.clear();
    for (const nlohmann::json& entry : Parser::elements(users_data)) {
        const auto attacked = Parser::number(entry, "user_clan_id"), own = Parser::number(entry, "clan_id"),
                   time = Parser::number(entry, "time");
        if (attacked && own && time)
            players_clan_attack.push_back({Parser::text(entry, "user_name"), toInt(*attacked), toInt(*own), *time});
    }
}

const MItem* MPlayer::getItem(int id, const std::string& type) const {
    return firstOf(inventory, [&](const MItem& item) { return item.id == id && item.type == type; });
}

const MTrack* MPlayer::getTrack(int id) const {
    return firstOf(tracks, [&](const MTrack& track) { return track.id == id; });
}

const MAlbom* MPlayer::getAlbom(int id) const {
    return firstOf(alboms, [&](const MAlbom& albom) { return albom.id == id; });
}

int MPlayer::getEquipId(const std::string& type, int item_id) const {
    for (const auto& [kind, field] : kWorn)
        if (kind == type) return this->*field;
    return type == "ring" ? ring_id.valueOr(item_id, 0) : 0;
}

// None of these getters is const, since secondsSince takes the stamp by reference and may change
// it.
double MPlayer::getTimeContractRadio(int id) { return wholeSecondsSince(tm_contract_radio, id); }
double MPlayer::getTimeContractLabel(int id) { return wholeSecondsSince(tm_contract_label, id); }
double MPlayer::getTimeRecAlbom() { return wholeSecondsSince(tm_rec); }
int MPlayer::getTimeClub(int id) { return toInt(wholeSecondsSince(tm_club, id)); }
int MPlayer::getTimeDaily() { return toInt(secondsSince(tm_daily)); }
double MPlayer::getTimeClanAttack() { return secondsSince(tm_clan_attack); }
double MPlayer::getTimeClanDefence() { return secondsSince(tm_clan_defence); }
double MPlayer::getTimeClanMoney() { return secondsSince(tm_clan_money); }

double MPlayer::getTimeLife(const std::string& type) {
    if (type == "work") return wholeSecondsSince(tm_work_reset);
    if (type == "gym") return wholeSecondsSince(tm_gym_reset);
    return type == "brake" ? wholeSecondsSince(tm_brake_reset) : 0;
}

// Every stamp is read through here. One ahead of the clock was made under a clock that has since been set back: it
// counts as made now, and is kept so, or the action would stay closed for as long as the clock was ahead.
double MPlayer::secondsSince(double& stamp) {
    const double now = TimeUtils::now();
    if (stamp > now) {
        Log::log("A time stamp lay ahead of the clock, by " + numberText((stamp - now) / 1000) +
                 " s; it counts from now");
        stamp = now;
        save_game();
    }
    // A stamp of 0 gives the clock's whole reading in seconds, so what was never done counts as
    // done very long ago.
    return (now - stamp) / 1000;
}

// Cut, not rounded: 59.9 seconds count as 59, so a wait of 60 does not end early.
double MPlayer::wholeSecondsSince(double& stamp) { return std::trunc(secondsSince(stamp)); }

template <int Count>
double MPlayer::wholeSecondsSince(Numbered<double, Count>& stamps, int id) {
    // The id is checked before it indexes the stamps; the 0 for an unknown one reads like a stamp
    // made just now.
    return stamps.has(id) ? wholeSecondsSince(stamps[id]) : 0;
}

}  // namespace game
