// The AMF3 object encoding, to and from JSON values.
#pragma once

#include <nlohmann/json_fwd.hpp>
#include <optional>
#include <string>
#include <string_view>

namespace platform {

// Objects come out anonymous and dynamic, arrays dense, and whole numbers as integers where they fit.
std::string encodeAmf3(const nlohmann::json& value);

// Follows the reference tables. Dates, XML and byte arrays read as null. Nothing for bytes that are no AMF3, that nest
// too deeply, that refer to themselves, or whose references unfold into too much.
std::optional<nlohmann::json> decodeAmf3(std::string_view bytes);

}  // namespace platform
