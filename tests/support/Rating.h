// Answers to "getHighScores", for the fake server to give, and the rows that the rating shows.
#pragma once

#include <nlohmann/json.hpp>

#include "tests/support/Harness.h"

namespace kivor::test {

inline nlohmann::json ratingRow(const std::string& login, const nlohmann::json& respect) {
    return {{"user_data", nlohmann::json{{"login", login}}.dump()}, {"respect", respect}};
}

inline std::string ratingAnswer(const std::vector<nlohmann::json>& rows) {
    return nlohmann::json{{"response", rows}}.dump();
}

// Each shown row as its place, nickname and respect: "11. Ёж 150".
inline std::vector<std::string> ratingRows() {
    std::vector<std::string> lines;
    for (const auto& row : Harness::find<Sprite>("raiting_rows").children())
        lines.push_back(Harness::texts(*row).at(0) + " " + Harness::texts(*row).at(1));
    return lines;
}

}  // namespace kivor::test
