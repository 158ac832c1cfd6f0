// Walks the tours and writes a picture of every stop:  kivor-screens FOLDER [TOUR-PREFIX [WIDTHxHEIGHT]]
#include <iostream>

#include "tests/screens/Tour.h"

namespace {

using kivor::test::Tour;

constexpr std::array<std::pair<int, int>, 3> kSizes = {{{1000, 730}, {1280, 720}, {1920, 1080}}};

// What went wrong on the way.
std::set<std::string> photograph(Tour& tour, const std::filesystem::path& folder) {
    // Folders that already exist are no error, so a second run writes over the same pictures.
    std::filesystem::create_directories(folder);
    tour.shoot = [&](const std::string& name) { Tour::picture().savePng(folder / (name + ".png")); };
    try {
        tour.walk();
    } catch (const std::exception& fault) {
        // An exception ends this tour only. Its message is returned in place of the faults that
        // the tour had gathered, and main goes on with the next tour.
        return {fault.what()};
    }
    return tour.faults();
}

}  // namespace

int main(int argc, char** argv) {
    std::vector<std::string> arguments(argv + 1, argv + argc);
    // A leading dash is refused so that an option such as --help does not become a folder name.
    if (arguments.empty() || arguments.size() > 3 || arguments[0].starts_with('-')) {
        std::cerr << "usage: kivor-screens FOLDER [TOUR-PREFIX [WIDTHxHEIGHT]]\n";
        return 2;
    }
    // Arguments left out become empty strings, and every name starts with an empty string, so they
    // select all tours and sizes.
    arguments.resize(3);
    int faults = 0;
    for (const auto& [width, height] : kSizes)
        for (const auto& [name, make] : Tour::all()) {
            const std::string size = std::to_string(width) + "x" + std::to_string(height);
            // Both are prefixes: Studio also selects StudioRecording, and 12 is enough for
            // 1280x720.
            if (!name.starts_with(arguments[1]) || !size.starts_with(arguments[2])) continue;
            // A new tour for each size, whose window is set before the walk starts the game.
            const std::unique_ptr<Tour> tour = make();
            tour->settings.window_width = width;
            tour->settings.window_height = height;
            for (const std::string& fault : photograph(*tour, std::filesystem::path(arguments[0]) / size)) {
                std::cerr << name << " at " << size << ": " << fault << '\n';
                ++faults;
            }
        }
    return faults == 0 ? 0 : 1;
}
