// The verses of the rap battle, from assets/rhymes.txt, which is compiled into the program.
#pragma once

#include <array>
#include <cstdint>
#include <optional>
#include <string_view>
#include <vector>

namespace game {

class DRifm {
public:
    DRifm();

    // Codes 1 to 4 give the item's lines, 5 the word that ends the fourth, and 6 to 8 three wrong words. Any other code
    // gives the empty text. Items count from 1; one that does not exist gives no text.
    std::optional<std::string_view> stroki_2(uint32_t numer, uint32_t code) const;

private:
    std::vector<std::array<std::string_view, 8>> items_;
};

}  // namespace game
