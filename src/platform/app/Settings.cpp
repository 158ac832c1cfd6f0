/*
 * Reads the settings from an XML file, where an environment variable may replace each value.
 * Source looks a value up and tests it, and a value that fails its test stops the loading with a
 * Fatal that names the setting. Settings are therefore returned only when every check has passed.
 */
#include "platform/app/Settings.h"

#include <fmt/core.h>

#include <algorithm>
#include <cstdlib>
#include <filesystem>
#include <pugixml.hpp>

#include "platform/base/Log.h"
#include "platform/base/Numbers.h"
#include "platform/storage/Storage.h"

namespace platform {
namespace {

constexpr int kLargestWindowSide = 8192;

class Source {
public:
    explicit Source(const std::string& file) {
        const std::string text = readFile(file);
        if (!document_.load_buffer(text.data(), text.size())) throw Fatal(file + " is not well-formed XML");
    }

    // For server_url the variable is KIVOR_SERVER_URL. One that is set but empty still overrides
    // the file, and an element that is absent reads as empty text.
    std::string text(const char* name) const {
        std::string variable = std::string("KIVOR_") + name;
        for (char& letter : variable)
            letter = letter >= 'a' && letter <= 'z' ? static_cast<char>(letter - 'a' + 'A') : letter;
        const char* overridden = std::getenv(variable.c_str());
        return overridden ? overridden : document_.document_element().child_value(name);
    }

    // Returns the value once isGood accepts it; the expected text serves only for the error
    // message.
    template <class Test>
    std::string checked(const char* name, const char* expected, Test isGood) const {
        std::string value = text(name);
        if (!isGood(value)) throw Fatal(fmt::format("the setting {} must be {}, not \"{}\"", name, expected, value));
        return value;
    }

    std::string page(const char* name) const {
        return checked(name, "empty or an http(s) address",
                       [](const std::string& value) { return value.empty() || isWebAddress(value); });
    }

private:
    pugi::xml_document document_;
};

// Splits at the first x: 1280x720 gives 1280 and 720. The width may be written even if the height
// is then refused, so the result must be checked before the settings are used.
bool readSize(const std::string& text, Settings& settings) {
    const size_t cross = text.find('x');
    if (cross == std::string::npos) return false;
    const auto read = [](const std::string& digits, int smallest, int& side) {
        side = toInt(parseNumber(digits));
        // Turning the number back into text admits only its plain form: 0800 reads as 800, which
        // differs, and is refused.
        return std::to_string(side) == digits && side >= smallest && side <= kLargestWindowSide;
    };
    return read(text.substr(0, cross), kSmallestWindowWidth, settings.window_width) &&
           read(text.substr(cross + 1), kSmallestWindowHeight, settings.window_height);
}

}  // namespace

bool isWebAddress(const std::string& address) {
    // Spaces and control characters are refused. The unsigned type keeps bytes above 127 from
    // counting as negative, and so as smaller than a space.
    return (address.starts_with("https://") || address.starts_with("http://")) &&
           std::none_of(address.begin(), address.end(), [](unsigned char c) { return c <= ' '; });
}

Settings Settings::load(const std::string& file) {
    const Source source(file);
    Settings settings;
    settings.server_url = source.checked("server_url", "empty or an https address", [](const std::string& value) {
        // isWebAddress has already required the colon and slashes, so the prefix only has to rule
        // out plain http.
        return value.empty() || (isWebAddress(value) && value.starts_with("https"));
    });
    settings.server_ca = source.checked("server_ca", "empty or a certificate file", [](const std::string& value) {
        // With an error code the test answers false for a path that cannot be examined, where the
        // other form would throw.
        std::error_code ignored;
        return value.empty() || std::filesystem::is_regular_file(value, ignored);
    });
    // The returned text is not needed, because the test itself stores both sides in the settings.
    source.checked("window_size", "WIDTHxHEIGHT, from 1000x720 to 8192x8192",
                   [&](const std::string& value) { return readSize(value, settings); });
    // The ad ids are taken as they are, and may be empty; LocalAds answers an empty unit id with a
    // failed load.
    settings.ads_app_id = source.text("ads_app_id");
    settings.ads_publisher_id = source.text("ads_publisher_id");
    settings.ads_interstitial_id = source.text("ads_interstitial_id");
    settings.ads_rewarded_id = source.text("ads_rewarded_id");
    settings.store_page = source.page("store_page");
    settings.discussion_page = source.page("discussion_page");
    settings.community_page = source.page("community_page");
    // Empty text is refused here, unlike for the pages, so this setting has to be given.
    settings.positioning_tool = source.checked("positioning_tool", "on or off", [](const std::string& value) {
        return value == "on" || value == "off";
    }) == "on";
    return settings;
}

}  // namespace platform
