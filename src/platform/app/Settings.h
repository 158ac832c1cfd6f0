// What may differ between installations: defaults from a file, each overridden by the variable KIVOR_<NAME>.
#pragma once

#include <string>

namespace platform {

constexpr int kSmallestWindowWidth = 1000, kSmallestWindowHeight = 720;

struct Settings {
    // A bad setting is a Fatal that names it.
    static Settings load(const std::string& file);

    std::string server_url, server_ca;
    int window_width = 1000, window_height = 730;
    std::string ads_app_id, ads_publisher_id, ads_interstitial_id, ads_rewarded_id;
    std::string store_page, discussion_page, community_page;
    bool positioning_tool = false;
};

// Whether the address is one of http or https, with no blank or control character in it.
bool isWebAddress(const std::string& address);

}  // namespace platform
