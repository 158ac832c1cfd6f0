// Embedded typefaces: measured at no size in particular, and rasterised at the size shown.
#pragma once

#include <array>
#include <cstdint>
#include <string>
#include <string_view>
#include <unordered_map>
#include <vector>

struct _TTF_Font;  // NOLINT(bugprone-reserved-identifier): the library's own name

namespace platform {

class Font {
public:
    // One glyph's coverage, and its top left corner as seen from the pen on the baseline.
    struct Raster {
        int left = 0, top = 0, width = 0, height = 0;
        std::vector<uint8_t> coverage;
    };

    // The files' bytes must outlive the program: regular, italic, bold, bold italic.
    static void registerFamily(const std::string& family, const std::array<std::string_view, 4>& files);
    static Font& find(const std::string& family, bool bold, bool italic);

    explicit Font(std::string_view file);
    Font(const Font&) = delete;
    ~Font();

    // Measures are shares of the font's size.
    double ascent() const { return ascent_; }
    double lineHeight() const { return lineHeight_; }
    double advance(char32_t character);
    // The character itself, or a replacement if the font lacks it.
    char32_t drawable(char32_t character) const;
    Raster rasterise(char32_t character, int pixelSize);

private:
    void resize(int pixelSize);

    _TTF_Font* handle_;
    int pixelSize_;
    double ascent_, lineHeight_;
    std::unordered_map<char32_t, double> advances_;
};

}  // namespace platform
