/*
 * Turns JSON values into AMF3 bytes and back. Encoding walks the value recursively and appends to
 * one string, writing a repeated text as its number in a table. Decoding takes bytes from the
 * front of the input and rebuilds the tables of texts, traits and objects in the order in which
 * they appear, since a reference is a position in one of them. Malformed input, too large a result
 * or too deep a nesting throws inside the reader, which `decodeAmf3` turns into an empty result.
 */
#include "platform/storage/Amf3.h"

#include <bit>
#include <cmath>
#include <nlohmann/json.hpp>
#include <unordered_map>
#include <utility>

namespace platform {
namespace {

using nlohmann::json;

// A value's first byte is its place in this list, so the order must stay; `referable` refuses
// whatever lies past the last.
enum Marker : uint8_t {
    kUndefined,
    kNull,
    kFalse,
    kTrue,
    kInteger,
    kDouble,
    kString,
    kXmlDocument,
    kDate,
    kArray,
    kObject,
    kXml,
    kByteArray
};

constexpr int32_t kIntegerBound = 1 << 28;
// The low bits of an object's header: not a reference, traits follow, external, dynamic.
constexpr uint32_t kInline = 1, kInlineTraits = 2, kExternal = 4, kDynamic = 8;

class Writer {
public:
    void value(const json& item) {
        if (item.is_boolean()) return byte(item.get<bool>() ? kTrue : kFalse);
        if (item.is_number()) return number(item.get<double>());
        if (item.is_array()) return array(item);
        if (item.is_object()) return object(item);
        if (!item.is_string()) return byte(kNull);
        byte(kString);
        text(item.get_ref<const std::string&>());
    }

    std::string bytes;

private:
    void byte(uint64_t bits) { bytes += static_cast<char>(bits & 0xFF); }

    // 29 bits in one to four bytes; the fourth carries eight of them.
    void u29(uint32_t bits) {
        // A long number writes all three head bytes, even a first one without bits, because the
        // reader takes eight bits from a byte only after three with the high bit set. The short
        // 300 becomes 0x82 (300 >> 7 is 2) and 0x2C.
        const bool isLong = bits >= 1 << 21;
        const uint32_t head = bits >> (isLong ? 8 : 7);
        for (int shift = 14; shift >= 0; shift -= 7)
            if (head >> shift != 0 || isLong) byte(0x80 | head >> shift);
        byte(isLong ? bits : bits & 0x7F);
    }

    void number(double real) {
        // NaN fails the first test and the infinities the range, so they go out as doubles. A
        // negative integer keeps its low 29 bits: -1 becomes 0x1FFFFFFF.
        if (real == std::trunc(real) && real >= -kIntegerBound && real < kIntegerBound) {
            byte(kInteger);
            return u29(static_cast<uint32_t>(static_cast<int32_t>(real)) & (2 * kIntegerBound - 1));
        }
        byte(kDouble);
        for (int shift = 56; shift >= 0; shift -= 8) byte(std::bit_cast<uint64_t>(real) >> shift);
    }

    void text(std::string_view characters) {
        if (!characters.empty()) {
            // A new text's number is the table's size before it goes in. A first text "ab" is
            // written as 5, a, b, and from then on as 0. Empty text gets no number, here or in the
            // reader, or the two would count differently.
            const auto [entry, isNew] = texts_.try_emplace(characters, texts_.size());
            if (!isNew) return u29(entry->second << 1);
        }
        u29(characters.size() << 1 | kInline);
        bytes += characters;
    }

    void array(const json& elements) {
        byte(kArray);
        u29(elements.size() << 1 | kInline);
        // Ends the named members, of which a JSON array has none.
        text("");
        for (const json& element : elements) value(element);
    }

    void object(const json& members) {
        byte(kObject);
        // Makes 11: traits in place, no sealed names, and members that follow as pairs until an
        // empty name.
        u29(kInline | kInlineTraits | kDynamic);
        text("");
        for (const auto& [key, member] : members.get_ref<const json::object_t&>()) {
            text(key);
            value(member);
        }
        text("");
    }

    // The keys point into the strings of the JSON being written, which must outlive the writer.
    std::unordered_map<std::string_view, uint32_t> texts_;
};

struct Malformed {};

class Reader {
public:
    explicit Reader(std::string_view bytes) : rest_(bytes) {}

    json value() {
        build(kCostOfValue);
        switch (const uint8_t marker = byte()) {
            case kUndefined:
            case kNull: return nullptr;
            case kFalse: return false;
            case kTrue: return true;
            // Extends the sign from 29 bits: 0x1FFFFFFF turns into 0x0FFFFFFF, and less 2^28 that
            // is -1.
            case kInteger: return static_cast<int32_t>(u29() ^ kIntegerBound) - kIntegerBound;
            case kDouble: return real();
            case kString: return text();
            default: return referable(marker);
        }
    }

private:
    // References let a few bytes stand for a huge value, so all that is built is paid for, in bytes of memory: each
    // value once where it lies, and once more for the copy that the table of each object around it keeps. So the cost
    // grows with the depth, and no faster.
    static constexpr size_t kBudget = 32 << 20, kCostOfValue = 64;
    // Bounds the recursion of `value` as well, since each nested array or object passes through
    // `reach`.
    static constexpr int kDeepest = 32;

    struct Traits {
        bool isDynamic;
        std::vector<std::string> sealed;
    };
    // The cost leaves out the flat one of the value itself, which `value` pays anew at each
    // reference. The height counts the value's own level: 1 for an array of numbers.
    struct Stored {
        json value;
        size_t cost;
        int height;
    };

    void spend(size_t cost) {
        if ((spent_ += cost) > kBudget) throw Malformed();
    }
    // What becomes part of the value being read.
    void build(size_t cost) {
        built_ += cost;
        spend(cost);
    }
    void reach(int depth) {
        if (depth > kDeepest) throw Malformed();
        deepest_ = std::max(deepest_, depth);
    }
    template <class Table>
    static const auto& entry(const Table& table, size_t index) {
        if (index >= table.size()) throw Malformed();
        return table[index];
    }

    // The result points into the input, as do the entries of `texts_`, so no text is copied until
    // `text` returns it.
    std::string_view take(size_t count) {
        if (count > rest_.size()) throw Malformed();
        rest_.remove_prefix(count);
        return {rest_.data() - count, count};
    }
    uint8_t byte() { return take(1)[0]; }

    uint32_t u29() {
        uint32_t bits = 0;
        for (int i = 0; i < 3; ++i) {
            const uint8_t next = byte();
            bits = bits << 7 | (next & 0x7F);
            if (next < 0x80) return bits;
        }
        return bits << 8 | byte();
    }

    double real() {
        uint64_t bits = 0;
        for (int i = 0; i < 8; ++i) bits = bits << 8 | byte();
        return std::bit_cast<double>(bits);
    }

    std::string text() {
        const uint32_t header = u29();
        const std::string_view characters = header & kInline ? take(header >> 1) : entry(texts_, header >> 1);
        if (header & kInline && !characters.empty()) texts_.push_back(characters);
        // References pay too, since each yields a string of its own.
        build(characters.size());
        return std::string(characters);
    }

    json referable(uint8_t marker) {
        if (marker > kByteArray) throw Malformed();
        const uint32_t header = u29();
        if (!(header & kInline)) {
            const std::optional<Stored>& stored = entry(objects_, header >> 1);
            if (!stored) throw Malformed();  // it is still being read, so it holds itself
            build(stored->cost);
            reach(depth_ + stored->height);
            return stored->value;
        }
        const size_t index = objects_.size(), builtBefore = built_;
        // Takes the number before the content is read, because an outer object counts before those
        // inside it. Dates, XML and byte arrays are skipped and give null, but take a number as
        // well.
        objects_.emplace_back();
        // From here `deepest_` tells of this value alone, so that its height can be taken; what
        // was reached before is merged back afterwards.
        const int deepestBefore = std::exchange(deepest_, 0);
        reach(++depth_);
        json result;
        if (marker == kArray)
            result = array(header >> 1);
        else if (marker == kObject)
            result = object(header);
        else
            take(marker == kDate ? sizeof(double) : header >> 1);
        // For an array of two integers this is 128, as its own 64 were paid before `builtBefore`
        // was read.
        const size_t cost = built_ - builtBefore;
        objects_[index] = {result, cost, deepest_ - --depth_};
        deepest_ = std::max(deepest_, deepestBefore);
        spend(cost);  // for the table's copy, which is no part of the value
        return result;
    }

    // Named members are dropped but still read, as later references may point to what they add to
    // the tables. The count is not trusted with a reservation: each element must first be read and
    // paid for.
    json array(size_t count) {
        while (!text().empty()) value();
        json elements = json::array();
        while (elements.size() < count) elements.push_back(value());
        return elements;
    }

    json object(uint32_t header) {
        // A copy, because reading the members may add traits and so move the table's entries.
        const Traits traits = header & kInlineTraits ? readTraits(header) : entry(traits_, header >> 2);
        json members = json::object();
        for (const std::string& key : traits.sealed) {
            build(key.size());
            members[key] = value();
        }
        if (traits.isDynamic)
            for (std::string key = text(); !key.empty(); key = text()) members[key] = value();
        return members;
    }

    Traits readTraits(uint32_t header) {
        if (header & kExternal) throw Malformed();
        text();  // the class name
        Traits traits{(header & kDynamic) != 0};
        while (traits.sealed.size() < header >> 4) {
            // An empty name takes one byte of input and costs nothing in `text`, yet fills a place
            // in the table.
            spend(kCostOfValue);
            traits.sealed.push_back(text());
        }
        return traits_.emplace_back(std::move(traits));
    }

    std::string_view rest_;
    std::vector<std::string_view> texts_;
    std::vector<Traits> traits_;
    std::vector<std::optional<Stored>> objects_;
    size_t spent_ = 0, built_ = 0;
    int depth_ = 0, deepest_ = 0;
};

}  // namespace

std::string encodeAmf3(const json& value) {
    Writer writer;
    writer.value(value);
    return std::move(writer.bytes);
}

std::optional<json> decodeAmf3(std::string_view bytes) {
    try {
        // Empty input fails at the first byte. What follows the first value is not read.
        return Reader(bytes).value();
    } catch (const Malformed&) {
        return {};
    }
}

}  // namespace platform
