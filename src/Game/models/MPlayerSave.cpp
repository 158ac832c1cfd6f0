// The player's save file and snapshot. The file is one AMF3 object in one raw DEFLATE stream.
#include "Game/models/Fields.h"
#include "platform/app/Runtime.h"
#include "platform/base/Numbers.h"
#include "platform/storage/Amf3.h"
#include "platform/storage/Deflate.h"

namespace game {
namespace {

using nlohmann::json;

// A player who owns everything takes a few kilobytes.
constexpr size_t kLargestSave = 1 << 20;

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

}  // namespace

std::string MPlayer::encodeSave(const json& data) { return deflateRaw(encodeAmf3(data)); }

std::optional<json> MPlayer::decodeSave(std::string_view bytes) {
    const std::optional<std::string> inflated = inflateRaw(bytes, kLargestSave);
    std::optional<json> data = inflated ? decodeAmf3(*inflated) : std::nullopt;
    if (!data || !data->is_object()) return {};
    return data;
}

void MPlayer::save_game() const { runtime().devices.storage.write(kSaveFile, encodeSave(getData())); }

bool MPlayer::load_game() {
    const Storage& storage = runtime().devices.storage;
    const std::optional<std::string> bytes = storage.read(kSaveFile);
    if (!bytes) return false;
    Log::log("Загружаем игрока...");
    const std::optional<json> data = decodeSave(*bytes);
    if (data)
        update(*data);
    else
        Log::log("The save cannot be decoded; it is kept as " + storage.moveAside(kSaveFile));
    return data.has_value();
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
