/*
 * Carries the player's fields to and from JSON: the read overloads fill a field from a member of
 * an object, and the written overloads make the value to store. A member of the wrong kind leaves
 * the field as it was, so the value it already holds serves as the default. Lists are built record
 * by record through the same scalar overloads.
 */
#include "Game/models/Fields.h"

#include "Game/utils/Parser.h"
#include "platform/base/Numbers.h"
#include "platform/base/Utf8.h"

namespace game::fields {
namespace {

// Beyond this, reals no longer hold every whole number.
constexpr double kLargestExact = 0x1p53;
// Far longer than any text the game writes, and short enough that a loaded save, saved again, is still small enough to
// be read back, even once broken characters are mended into longer ones.
constexpr size_t kLongestText = 64;  // in characters

// Starts from zero or an empty text, so a record in a list with a bad member is kept with that
// default instead of being dropped.
template <class T>
T valueOf(const json& object, const std::string& key) {
    T value{};
    read(object, key, value);
    return value;
}

// Anything but an array leaves the old list alone, while an array replaces it, even an empty one.
// Elements that are not objects are skipped, so the result may be shorter than the array.
template <class Record, class Make>
void readList(const json& list, std::vector<Record>& field, Make make) {
    if (!list.is_array()) return;
    field.clear();
    for (const json& element : list)
        if (element.is_object()) field.push_back(make(element));
}

// Writes the id that all the records share, and leaves the other members to fill.
template <class Record, class Fill>
json writtenList(const std::vector<Record>& records, Fill fill) {
    json list = json::array();
    for (const Record& record : records) {
        // The new element is null at first and turns into an object when its first key is
        // assigned.
        json& element = list.emplace_back();
        element["id"] = record.id;
        fill(element, record);
    }
    return list;
}

}  // namespace

void read(const json& object, const std::string& key, double& field) {
    const json& value = Parser::member(object, key);
    // Infinities and NaN are refused, so they cannot spread into later sums.
    if (value.is_number() && std::isfinite(value.get<double>())) field = value.get<double>();
}

void read(const json& object, const std::string& key, int& field) {
    // Starting from the field's own value means that a refused member converts back to the same
    // number.
    double real = field;
    read(object, key, real);
    field = toInt(real);
}

void read(const json& object, const std::string& key, bool& field) {
    const json& value = Parser::member(object, key);
    if (value.is_boolean()) field = value.get<bool>();
}

// Broken UTF-8 is mended here, because neither the snapshot nor the server would take it.
void read(const json& object, const std::string& key, std::string& field) {
    const json& value = Parser::member(object, key);
    if (!value.is_string()) return;
    std::u32string characters = decodeUtf8(value.get_ref<const std::string&>());
    // Cutting after decoding counts characters, not bytes, so a letter of several bytes is never
    // split: 64 Cyrillic letters stay whole at 128 bytes.
    if (characters.size() > kLongestText) characters.resize(kLongestText);
    field = encodeUtf8(characters);
}

void read(const json& object, const std::string& key, std::vector<MItem>& field) {
    readList(Parser::member(object, key), field, [](const json& e) {
        return MItem{valueOf<int>(e, "id"), valueOf<std::string>(e, "type")};
    });
}

void read(const json& object, const std::string& key, std::vector<MTrack>& field) {
    readList(Parser::member(object, key), field, [](const json& e) { return MTrack{valueOf<int>(e, "id")}; });
}

void read(const json& object, const std::string& key, std::vector<MAlbom>& field) {
    readList(Parser::member(object, key), field, [](const json& e) {
        return MAlbom{valueOf<int>(e, "id"), valueOf<std::string>(e, "name"), valueOf<int>(e, "quality")};
    });
}

// Whole numbers are written as integers, so 5.0 becomes 5 while 2.5 stays a real. The size limit
// also keeps the cast within the range of int64_t; larger values and infinities are passed on as
// reals.
json written(double field) {
    return field == std::trunc(field) && std::abs(field) <= kLargestExact ? json(static_cast<int64_t>(field))
                                                                          : json(field);
}

json written(const std::vector<MItem>& items) {
    return writtenList(items, [](json& element, const MItem& item) { element["type"] = item.type; });
}

json written(const std::vector<MTrack>& tracks) {
    // A track has nothing to save but its id, which writtenList already writes.
    return writtenList(tracks, [](json&, const MTrack&) {});
}

json written(const std::vector<MAlbom>& alboms) {
    return writtenList(alboms, [](json& element, const MAlbom& albom) {
        element["name"] = albom.name;
        element["quality"] = albom.quality;
    });
}

}  // namespace game::fields
