// The screens as the player sees them: which show, which may show together, and which tunes may sound together.
#pragma once

#include "Main.h"
#include "tests/support/Harness.h"

namespace kivor::test {

struct ScreenMarks {
    std::string screen;
    std::vector<std::string> marks;  // names of nodes or pictures; any one of them shown means the screen shows
};

inline const std::vector<ScreenMarks> kScreens{
    {"menu", {"txt_menu_login"}},
    {"player", {"txt_nick_name_input"}},
    {"face", {"t_face"}},
    {"shop", {"head_saler"}},
    {"life", {"btn_clan"}},  // its main view
    {"chooser", {"img_job_car"}},
    {"wash", {"canvas", "bg_vantos"}},
    {"puzzle", {"img_border"}},
    {"pump", {"img_nasos_1"}},
    {"gym", {"bg_1_gym", "bg_gym"}},
    {"dance", {"img_flyer_1", "bg_click_arrows"}},
    {"studio", {"bg_quality"}},
    {"contracts", {"bg_contracts"}},
    {"room", {"room"}},
    {"hub", {"bg_desc"}},
    {"attack", {"attack_scene"}},
    {"defence", {"defence_scene"}},
    {"clubs", {"bg_clubs"}},
    {"battle", {"bg_rifm"}},
    {"rating", {"bg_raiting"}},
    {"get-money", {"bg_donate"}},
    {"fan trade", {"bg_fanat_trade"}},
};

// Every other pair of screens excludes each other. The two windows of the top bar open over any screen. The menu
// stays beneath the everyday-life screen and the clan wars once the clan answer has shown it on the way to the hub.
inline bool mayShowTogether(const std::string& one, const std::string& other) {
    static const std::set<std::pair<std::string, std::string>> kOver{
        {"shop", "player"}, {"room", "menu"},    {"hub", "menu"},   {"life", "menu"},   {"chooser", "menu"},
        {"wash", "menu"},   {"puzzle", "menu"},  {"pump", "menu"},  {"gym", "menu"},    {"dance", "menu"},
        {"attack", "menu"}, {"defence", "menu"}, {"attack", "hub"}, {"defence", "hub"}, {"battle", "clubs"}};
    const auto isWindow = [](const std::string& screen) { return screen == "get-money" || screen == "fan trade"; };
    return isWindow(one) || isWindow(other) || kOver.contains({one, other}) || kOver.contains({other, one});
}

// The names of the nodes and pictures that show, on the stage and on the overlay of clips.
inline std::set<std::string> shownNames() {
    std::set<std::string> names;
    const std::function<void(const Node&)> walk = [&](const Node& node) {
        const auto* sprite = dynamic_cast<const Sprite*>(&node);
        if (!sprite) return;
        for (const auto& child : sprite->children()) {
            if (!child->visible() || child->alpha() <= 0 || child->isMask()) continue;
            if (!child->name().empty()) names.insert(child->name());
            if (const auto* image = dynamic_cast<const Image*>(child.get())) names.insert(image->texture().name);
            walk(*child);
        }
    };
    walk(stage());
    return names;
}

// In the order of the table.
inline std::vector<std::string> shownScreens() {
    const std::set<std::string> names = shownNames();
    std::vector<std::string> screens;
    for (const ScreenMarks& screen : kScreens)
        if (std::ranges::any_of(screen.marks, [&](const std::string& mark) { return names.contains(mark); }))
            screens.push_back(screen.screen);
    return screens;
}

// What is wrong with the screens that show: two that exclude each other, or a clip on the overlay whose screen is
// gone. Empty when all is well.
inline std::vector<std::string> screenFaults() {
    std::vector<std::string> faults;
    const std::vector<std::string> screens = shownScreens();
    for (size_t upper = 0; upper < screens.size(); ++upper)
        for (size_t lower = 0; lower < upper; ++lower)
            if (!mayShowTogether(screens[upper], screens[lower]))
                faults.push_back(screens[upper] + " over " + screens[lower]);
    static const std::vector<std::pair<std::string, std::string>> kClips{
        {"mvc_kachalka", "gym"}, {"mvc_dancer", "dance"}, {"mvc_player_", "attack"}, {"mvc_club_", "battle"}};
    for (const TimelineClip* clip : Harness::clips()) {
        if (!clip->isShown() || clip->alpha() <= 0) continue;
        for (const auto& [stem, screen] : kClips)
            if (clip->name().starts_with(stem) && std::ranges::count(screens, screen) == 0)
                faults.push_back(clip->name() + " without the " + screen);
    }
    return faults;
}

// One loop plays at a time, but the club's beat joins the countdown's loop in a battle.
inline bool isOneTune(const std::vector<std::string>& loops) {
    return loops.size() <= 1 || (loops.size() == 2 && loops[0] == "intro_dk" && loops[1].starts_with("Klub"));
}

}  // namespace kivor::test
