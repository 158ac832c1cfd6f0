/*
 * Cuts a multipart body into named text fields and reads them as text, numbers or JSON. The
 * constructor takes the boundary from the content type, walks the body from one delimiter to the
 * next and hands each part to addPart, which checks and stores it. The readers then look fields up
 * and convert them on each call. Names and values are views into the body, not copies.
 */
#include "server/Form.h"

#include <fmt/format.h>

#include <algorithm>
#include <cctype>
#include <charconv>
#include <cmath>
#include <nlohmann/json.hpp>
#include <optional>

namespace kivor::server {
namespace {

constexpr std::string_view kLineBreak = "\r\n";
constexpr std::string_view kBlankLine = "\r\n\r\n";
constexpr std::string_view kDashes = "--";
constexpr std::size_t kLongestBoundary = 70;

// Takes off the text everything up to the separator, or all of it if there is none.
std::string_view takeUntil(std::string_view& text, std::string_view separator) {
    const std::string_view head = text.substr(0, text.find(separator));
    // Without a separator the head is the whole text, and the minimum keeps the cut within it:
    // "ab" with ";" removes 2, not 3.
    text.remove_prefix(std::min(text.size(), head.size() + separator.size()));
    return head;
}

std::string_view trimmed(std::string_view text, std::string_view unwanted = " \t") {
    text.remove_prefix(std::min(text.size(), text.find_first_not_of(unwanted)));
    // If nothing but unwanted characters was there, npos + 1 wraps to 0 and the result is empty.
    return text.substr(0, text.find_last_not_of(unwanted) + 1);
}

// Only the first text is lowered, so the keyword must be given in lower case.
bool isKeyword(std::string_view text, std::string_view lowerCase) {
    return std::ranges::equal(trimmed(text), lowerCase, {}, [](unsigned char c) { return std::tolower(c); });
}

// One parameter of a header that reads `kind; name=value; name="value"`; empty if it is not there.
std::string_view parameter(std::string_view header, std::string_view kind, std::string_view name) {
    if (!isKeyword(takeUntil(header, ";"), kind)) return {};
    while (!header.empty()) {
        std::string_view pair = takeUntil(header, ";");
        // Taking the name off leaves just the value in the pair, so ` name="x"` gives x.
        if (isKeyword(takeUntil(pair, "="), name)) return trimmed(pair, " \t\"");
    }
    return {};
}

std::string_view fieldName(std::string_view headers) {
    while (!headers.empty()) {
        std::string_view line = takeUntil(headers, kLineBreak);
        if (isKeyword(takeUntil(line, ":"), "content-disposition")) return parameter(line, "form-data", "name");
    }
    return {};
}

// Text is what the JSON writer can hand to other players: UTF-8. A zero byte would hide the rest from a JSON reader.
bool isText(std::string_view bytes) {
    try {
        // With its default settings dump throws on invalid UTF-8; its result always has at least
        // the two quotes.
        return !nlohmann::json(bytes).dump().empty() && bytes.find('\0') == std::string_view::npos;
    } catch (const nlohmann::json::type_error&) {
        return false;
    }
}

template <class Number>
std::optional<Number> parsed(std::string_view text) {
    Number number{};
    const char* const end = text.data() + text.size();
    const auto [stop, error] = std::from_chars(text.data(), end, number);
    // The number must fill the whole text, so "12x", " 12" and an empty text all fail.
    return error == std::errc{} && stop == end ? std::optional(number) : std::nullopt;
}

}  // namespace

Form::Form(std::string_view contentType, std::string_view body) {
    const std::string_view boundary = parameter(contentType, "multipart/form-data", "boundary");
    if (boundary.empty() || boundary.size() > kLongestBoundary) throw BadRequest("expected multipart/form-data");

    const std::string opening = fmt::format("{}{}", kDashes, boundary);
    // The line break before a boundary belongs to the delimiter, so it does not end up in the
    // field's value.
    const std::string delimiter = fmt::format("{}{}", kLineBreak, opening);
    if (!body.starts_with(opening)) throw BadRequest("the form does not open with its boundary");
    // What now follows each boundary decides: a line break begins another part, two dashes end the
    // form. If a part has no delimiter after it, it takes the rest, and the empty body fails the
    // check for the dashes.
    body.remove_prefix(opening.size());
    while (body.starts_with(kLineBreak)) addPart(takeUntil(body, delimiter));
    if (!body.starts_with(kDashes)) throw BadRequest("the form does not close with its boundary");
}

void Form::addPart(std::string_view part) {
    // Checked before the cut below, which would otherwise take the whole part for headers and
    // leave an empty value.
    if (part.find(kBlankLine) == std::string_view::npos) throw BadRequest("a field has no value");
    const std::string_view name = fieldName(takeUntil(part, kBlankLine));
    if (name.empty()) throw BadRequest("a field has no name");
    if (!isText(part)) throw BadRequest("a field is not UTF-8 text");
    // A map's emplace keeps the first entry and reports false for a second of the same name.
    if (!fields_.emplace(name, part).second) throw BadRequest("a field is repeated");
}

std::string_view Form::text(std::string_view name) const {
    const auto field = fields_.find(name);
    if (field == fields_.end()) throw BadRequest(fmt::format("{} is missing", name));
    return field->second;
}

double Form::finiteNumber(std::string_view name) const {
    const auto number = parsed<double>(text(name));
    // The parser also accepts "inf" and "nan", hence the second test.
    if (!number || !std::isfinite(*number)) throw BadRequest(fmt::format("{} must be a finite number", name));
    return *number;
}

int Form::integer(std::string_view name, int lowest, int highest) const {
    const auto number = parsed<int>(text(name));
    if (!number || *number < lowest || *number > highest) {
        throw BadRequest(fmt::format("{} must be a whole number from {} to {}", name, lowest, highest));
    }
    return *number;
}

std::string_view Form::jsonObject(std::string_view name) const {
    const std::string_view json = text(name);
    // The brace is needed as accept also passes other JSON values, such as [1] or 5.
    if (!trimmed(json, " \t\r\n").starts_with('{') || !nlohmann::json::accept(json)) {
        throw BadRequest(fmt::format("{} must be a JSON object", name));
    }
    return json;
}

}  // namespace kivor::server
