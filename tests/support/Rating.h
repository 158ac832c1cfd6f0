// Answers to "getHighScores", for the fake server to give.
#pragma once

#include <nlohmann/json.hpp>

namespace kivor::test {

inline nlohmann::json ratingRow(const std::string& login, const nlohmann::json& respect) {
    return {{"user_data", nlohmann::json{{"login", login}}.dump()}, {"respect", respect}};
}

inline std::string ratingAnswer(const std::vector<nlohmann::json>& rows) {
    return nlohmann::json{{"response", rows}}.dump();
}

}  // namespace kivor::test
