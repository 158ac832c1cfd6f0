// The player's save file and snapshot. The file is one AMF3 object in one raw DEFLATE stream.
#include <set>

#include "Game/data/config/DConfig.h"
#include "Game/models/Fields.h"
#include "Game/utils/Parser.h"
#include "platform/app/Runtime.h"
#include "platform/base/Numbers.h"
#include "platform/storage/Amf3.h"
#include "platform/storage/Deflate.h"

namespace game {
namespace {

using nlohmann::json;

// How often a save that failed is tried again while nothing else asks for one.
constexpr double kRetryMs = 5000;

bool isInCatalogue(const MItem& item) {
    for (const auto& [kind, records] : DConfig::garment_kinds)
        if (kind == item.type) return std::ranges::any_of(*records, [&](const DGarment& g) { return g.id == item.id; });
    return false;
}

// Whether a stored value is of the kind that the game writes in the place of `written`.
bool isOfKind(const json& stored, const json& written) {
    if (written.is_number()) return stored.is_number() && std::isfinite(stored.get<double>());
    if (written.is_boolean() || written.is_string()) return stored.type() == written.type();
    return written.is_array() && stored.is_array();
}

// The members that one element of each list has.
const json& elementOf(const std::string& list) {
    static const json items = {{"id", 0}, {"type", ""}}, tracks = {{"id", 0}},
                      alboms = {{"id", 0}, {"name", ""}, {"quality", 0}};
    return list == "inventory" ? items : list == "tracks" ? tracks : alboms;
}

bool isWhole(const json& stored, const std::string& key, const json& written) {
    const json& value = Parser::member(stored, key);
    if (!isOfKind(value, written)) return false;
    if (!written.is_array()) return true;
    return std::ranges::all_of(value, [&](const json& element) {
        return element.is_object() && std::ranges::all_of(elementOf(key).items(), [&](const auto& member) {
                   return isOfKind(Parser::member(element, member.key()), member.value());
               });
    });
}

template <class Record>
void keepFirst(std::vector<Record>& records, size_t count) {
    if (records.size() > count) records.erase(records.begin() + static_cast<std::ptrdiff_t>(count), records.end());
}

json snapshotOf(const MProfile& profile) {
    json data;
    const auto write = fields::writerOf(data);
    write("id", profile.id);
    write("level", profile.level);
    fields::eachCareerNumber(profile, write);
    fields::eachBodyPart(profile, write);
    fields::eachBelonging(profile, write);
    return data;
}

void logNumbers(std::initializer_list<std::pair<std::string, double>> lines) {
    for (const auto& [name, value] : lines) Log::log(name + ": " + numberText(value));
}

// The keys of the data whose values the stored data does not hold as they are.
std::vector<std::string> keysChangedFrom(const json& data, const json& stored) {
    std::vector<std::string> changed;
    for (const auto& [key, value] : data.items())
        if (Parser::member(stored, key) != value) changed.push_back(key);
    return changed;
}

std::string joined(const std::vector<std::string>& keys) {
    std::string names;
    for (const std::string& key : keys) names += (names.empty() ? "" : ", ") + key;
    return names;
}

}  // namespace

std::string MPlayer::encodeSave(const json& data) { return deflateRaw(encodeAmf3(data)); }

std::optional<json> MPlayer::decodeSave(std::string_view bytes) {
    const std::optional<std::string> inflated = inflateRaw(bytes, kLargestSave);
    std::optional<json> data = inflated ? decodeAmf3(*inflated) : std::nullopt;
    if (!data || !data->is_object()) return {};
    return data;
}

MPlayer::~MPlayer() = default;

void MPlayer::save_game() {
    if (batchDepth_ > 0)
        isSaveDue_ = true;
    else
        write();
}

// A damaged save is kept first, so that nothing is written over the only copy of a career. A save that would leave the
// file as it is writes nothing, and counts as one that succeeded.
void MPlayer::write() {
    Storage& storage = runtime().devices.storage;
    if (damaged_) {
        const std::optional<std::string> aside = storage.keepAside(kSaveFile, *damaged_);
        if (aside) {
            Log::log("The damaged save is kept as " + *aside);
            damaged_.reset();
        }
    }
    json data = getData();
    const bool isCurrent = written_ && *written_ == data;
    const bool isWritten = !damaged_ && (isCurrent || storage.write(kSaveFile, encodeSave(data)));
    if (isWritten && !isCurrent) written_ = std::make_unique<json>(std::move(data));
    setSaveFailing(!isWritten);
}

// While the file is behind, it is tried again on its own, so that room made on the disk is used without waiting for
// the player's next change.
void MPlayer::setSaveFailing(bool isFailing) {
    if (isFailing == isSaveFailing_) return;
    isSaveFailing_ = isFailing;
    retrying_.release();
    if (isFailing) {
        runtime().scheduler.every(retrying_, kRetryMs, 0, [this] { write(); });
        runtime().addEventListener(Runtime::DEACTIVATE, retrying_, [this] { write(); });
        runtime().addEventListener(Runtime::EXITING, retrying_, [this] { writeBeforeTheEnd(); });
    }
    dispatchEvent(SAVE_FAILING, {isFailing ? 1.0 : 0.0});
}

// The game ends whether or not the file can be written; what is lost is said.
void MPlayer::writeBeforeTheEnd() {
    write();
    if (!isSaveFailing_) return;
    if (!written_) return Log::log("The game ends, and nothing of this career could be saved");
    Log::log("The game ends, and these could not be saved: " + joined(keysChangedFrom(getData(), *written_)));
}

bool MPlayer::load_game() {
    const std::optional<std::string> bytes = runtime().devices.storage.read(kSaveFile);
    if (!bytes) return false;
    Log::log("Загружаем игрока...");
    const std::optional<json> data = decodeSave(*bytes);
    const std::vector<std::string> faults = data ? faultyKeys(*data) : std::vector<std::string>{};
    if (!data) Log::log("The save cannot be decoded");
    if (!faults.empty()) Log::log("The save lacks, or holds the wrong kind of value for: " + joined(faults));
    if (!data || !faults.empty()) damaged_ = *bytes;
    if (!data) return false;
    update(*data);
    const std::vector<std::string> changes = faults.empty() ? changedKeys(*data) : std::vector<std::string>{};
    if (!changes.empty()) {
        Log::log("The save did not load as it stands, for: " + joined(changes));
        damaged_ = *bytes;
    }
    written_ = std::make_unique<json>(*data);
    return true;
}

std::vector<std::string> MPlayer::faultyKeys(const json& data) {
    std::vector<std::string> faults;
    const json fresh = MPlayer().getData();
    for (const auto& [key, written] : fresh.items())
        if (!isWhole(data, key, written)) faults.push_back(key);
    return faults;
}

// The loader drops garments that the catalogue lacks and garments owned twice, cuts lists and texts, mends broken
// UTF-8 and cuts the fraction off a number of a whole field. `level` it never reads.
std::vector<std::string> MPlayer::changedKeys(const json& data) const {
    std::vector<std::string> changed = keysChangedFrom(getData(), data);
    std::erase(changed, "level");
    return changed;
}

void MPlayer::keepToWhatTheGameHolds() {
    std::set<std::pair<int, std::string>> owned;
    std::erase_if(inventory,
                  [&](const MItem& item) { return !isInCatalogue(item) || !owned.emplace(item.id, item.type).second; });
    keepFirst(tracks, kMostTracks);
    keepFirst(alboms, kMostAlboms);
}

json MPlayer::getData() const {
    json data = snapshotOf(*this);
    data["uid"] = uid;
    fields::eachProgress(*this, fields::writerOf(data));
    return data;
}

std::string MPlayer::getPlayerData() const {
    return snapshotOf(*this).dump(-1, ' ', false, json::error_handler_t::replace);
}

void MPlayer::update(const json& data) {
    Log::log("Основные данные игрока");
    fields::read(data, "id", id);
    fields::read(data, "uid", uid);
    fields::eachCareerNumber(*this, fields::readerOf(data));
    logNumbers({{"PlayerID", id}});
    Log::log("PlayerUID: " + uid);
    Log::log("PlayerLogin: " + login);
    logNumbers({{"PlayerMoney", money}, {"PlayerRespects", respects}, {"PlayerFans", fans}});
    update_character(data);
}

void MPlayer::update_character(const json& data) {
    Log::log("Данные внешности персонажа");
    fields::eachBodyPart(*this, fields::readerOf(data));
    fields::eachBelonging(*this, fields::readerOf(data));
    fields::eachProgress(*this, fields::readerOf(data));
    keepToWhatTheGameHolds();
    logCharacter();
}

void MPlayer::logCharacter() const {
    Log::log(exclusive_face ? "ExlusiveFace: true" : "ExlusiveFace: false");
    logNumbers({{"ExlusiveFaceID", exclusive_face_id},
                {"FaceID", face_id},
                {"EyeID", eye_id},
                {"NoseID", nose_id},
                {"RotID", rot_id},
                {"HairID", hair_id},
                {"BodyID", body_id},
                {"LegID", leg_id},
                {"SkinID", skin_id},
                {"BootID", boot_id},
                {"JaketID", jaket_id},
                {"GlassID", glass_id}});
    fields::eachNumbered("Ring_", "_ID", ring_id, [](const std::string& name, int ring) {
        logNumbers({{name, ring}});
    });
    logNumbers({{"BraceID", brace_id},
                {"ShortNeckID", short_neck_id},
                {"LongNeckID", long_neck_id},
                {"MobileID", mobile_id},
                {"InventoryCount", inventory.size()},
                {"MicroID", micro_id},
                {"ScratcherID", scratcher_id},
                {"MiksherID", miksher_id},
                {"SoundCardID", soundcard_id},
                {"BitmashineID", bitmashine_id},
                {"SinteztorID", sintezator_id},
                {"WallID", wall_id},
                {"ClanID", clan_id}});
}

}  // namespace game
