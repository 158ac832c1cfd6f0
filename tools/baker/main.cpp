// Turns a folder of drawings into an atlas. docs/art.md describes the lists that it reads.
#include <fstream>
#include <iostream>

#include "Atlas.h"

namespace {

constexpr const char* kUsage =
    "usage: kivor-baker FOLDER TARGET [DEPFILE]           write TARGET.png and TARGET.xml\n"
    "       kivor-baker --preview FOLDER OUT [PREFIX]     write each picture, or frame of a clip, to OUT/NAME.png\n";

std::string escaped(const std::string& path) {
    std::string text;
    for (char c : path) text += c == ' ' ? std::string("\\ ") : std::string(1, c);
    return text;
}

void writeDepfile(const std::string& file, const std::string& target, const baker::Sources& sources) {
    std::ofstream out(file);
    out << escaped(target) << ".png:";
    for (const auto& source : sources) out << ' ' << escaped(source);
    out << '\n';
}

}  // namespace

int main(int argc, char** argv) try {
    std::vector<std::string> arguments(argv + 1, argv + argc);
    const bool isPreview = !arguments.empty() && arguments[0] == "--preview";
    // Dropped before the count, so both modes share the same positions: folder, output, optional
    // third.
    if (isPreview) arguments.erase(arguments.begin());
    if (arguments.size() != 2 && arguments.size() != 3) {
        std::cerr << kUsage;
        return 2;
    }
    // Gives an omitted third argument an empty string. It must come before the pointer taken
    // below, because growing the vector can move its strings.
    arguments.resize(3);
    baker::Atlas atlas(arguments[0], isPreview ? &arguments[2] : nullptr);
    if (isPreview) {
        atlas.preview(arguments[1]);
        return 0;
    }
    atlas.bake(arguments[1]);
    // Comes after the bake, so a bake that throws writes no dependency file.
    if (!arguments[2].empty()) writeDepfile(arguments[2], arguments[1], atlas.sources());
    return 0;
} catch (const std::exception& fault) {
    // Faults from reading or baking end here with status 1; wrong usage returns 2.
    std::cerr << "kivor-baker: " << fault.what() << '\n';
    return 1;
}
