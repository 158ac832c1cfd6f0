// One picture of an atlas: its SVG text, and its pixels once rendered.
#pragma once

#include <cstdint>
#include <filesystem>
#include <string>
#include <vector>

namespace baker {

constexpr int kLargestSide = 4096;

struct Area {
    int x = 0, y = 0, width = 0, height = 0;
};

// Keeps the side on which a x + b y >= c.
struct Line {
    long a = 0, b = 0, c = 0;
    bool operator==(const Line&) const = default;
};

// Premultiplied ARGB, as Cairo has it.
struct Pixels {
    Pixels() = default;
    Pixels(int width, int height) : width(width), height(height), data(static_cast<size_t>(width) * height) {}
    uint32_t& at(int x, int y) { return data[static_cast<size_t>(y) * width + x]; }
    uint32_t at(int x, int y) const { return data[static_cast<size_t>(y) * width + x]; }
    bool operator==(const Pixels&) const = default;
    void save(const std::filesystem::path& file) const;

    int width = 0, height = 0;
    std::vector<uint32_t> data;
};

struct Picture {
    // Renders the text, cuts off the transparent margin and finds the solid area.
    void render();
    // The pixels with their margin put back.
    Pixels untrimmed() const;

    std::string name, source, svg;
    double logicalWidth = 0, logicalHeight = 0, density = 1;

    int fullWidth = 0, fullHeight = 0;
    Area trimmed;  // where `pixels` lie in the full picture
    // Opaque rectangles of `pixels` that share no pixel, largest first, each the largest that those before leave; the
    // game draws nothing beneath them.
    std::vector<Area> solid;
    // The largest rectangle within `pixels` that is transparent even where the game's filtering reads it, such as a
    // frame's inside, which need not be drawn; empty if it would be too small to be worth it.
    Area clear;
    // Lines across the corners of `pixels` beyond which the picture is transparent even where the game's filtering
    // reads it, so that it need not be drawn there.
    std::vector<Line> corners;
    // Where the picture is one colour all around a box, that colour, premultiplied, and the box, with a pixel's margin
    // for filtering: the game paints the colour plainly and only the box as a picture. No colour, 0, otherwise.
    uint32_t fill = 0;
    Area detail;
    Pixels pixels;
};

// Renders on all cores.
void renderAll(std::vector<Picture>& pictures);

}  // namespace baker
