/*
 * Turns malformed input into empty results instead of exceptions, so that callers can chain
 * lookups without checking shapes first.
 */
#include "Game/utils/Parser.h"

#include "platform/base/Numbers.h"

namespace game {

std::optional<Parser::Json> Parser::decodeJson(const std::string& text) {
    // The false turns exceptions off; a bad text comes back as a discarded value.
    Json value = Json::parse(text, nullptr, false);
    if (value.is_discarded()) return {};
    return value;
}

const Parser::Json& Parser::member(const Json& object, const std::string& key) {
    // Static, because the function returns a reference that must outlive the call.
    static const Json kNull;
    // On a value that is no object, find gives end(), so it needs no check of its own.
    const auto found = object.find(key);
    return found == object.end() ? kNull : *found;
}

std::span<const Parser::Json> Parser::elements(const Json& list) {
    if (!list.is_array()) return {};
    // The span points into the list itself, which must outlive it.
    return list.get_ref<const Json::array_t&>();
}

std::optional<double> Parser::number(const Json& object, const std::string& key) {
    const Json& value = member(object, key);
    const std::string digits = text(object, key);
    if (!value.is_number() && digits.empty()) return {};
    const double real = value.is_number() ? value.get<double>() : parseNumber(digits);
    // Infinity and NaN count as no number.
    return std::isfinite(real) ? std::optional(real) : std::nullopt;
}

std::string Parser::text(const Json& object, const std::string& key) {
    const Json& value = member(object, key);
    return value.is_string() ? value.get<std::string>() : "";
}

}  // namespace game
