// Reads the server's answers and other players' snapshots, none of which can be trusted to have any shape.
#pragma once

#include <nlohmann/json.hpp>
#include <optional>
#include <span>

#include "Game/Game.h"

namespace game {

// A decoded value may nest without bound, so it is to be read in place: copying or printing it would recurse.
struct Parser {
    using Json = nlohmann::json;

    // Nothing for a text that is no JSON.
    static std::optional<Json> decodeJson(const std::string& text);

    // Null if the value is no object or lacks the member.
    static const Json& member(const Json& object, const std::string& key);
    // None if the value is no list.
    static std::span<const Json> elements(const Json& list);
    // A finite number, or a text that holds one.
    static std::optional<double> number(const Json& object, const std::string& key);
    // Empty if the member is no text.
    static std::string text(const Json& object, const std::string& key);
};

}  // namespace game
