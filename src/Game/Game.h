// The game's namespace, which speaks the platform's vocabulary, and the size that its screens are designed at.
#pragma once

#include <array>
#include <string>

namespace platform {}

namespace game {

using namespace platform;

constexpr int kDesignWidth = 1000, kDesignHeight = 730;

// Things that count from 1, such as clubs and ring slots.
template <class T, int Count>
struct Numbered {
    static constexpr int kCount = Count;
    static constexpr bool has(int number) { return number >= 1 && number <= Count; }
    constexpr T& operator[](int number) { return items.at(number - 1); }
    constexpr const T& operator[](int number) const { return items.at(number - 1); }
    constexpr T valueOr(int number, T other) const { return has(number) ? (*this)[number] : other; }

    std::array<T, Count> items{};
};

// The prefix followed by the number, as in the names of pictures and texts: "hair_3".
inline std::string numbered(const std::string& prefix, int number) { return prefix + std::to_string(number); }

}  // namespace game
