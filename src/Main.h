// The game's entry object: the fonts, the GPU layer, and the overlay layer of timeline clips above it.
#pragma once

#include "Game/Game.h"
#include "platform/display/Clips.h"
#include "platform/display/Stage.h"

namespace game {

// A picture that is compiled into the program.
struct EmbeddedPicture {
    const char *atlas, *name;
    // Decodes the picture, unless one of its atlas is still in use.
    Texture texture() const;
};

class Main {
public:
    // Starts the game on the running runtime.
    Main();
    Main(const Main&) = delete;
    ~Main();

    static inline Stage* STAGE = nullptr;
    // Takes no touches, and lies above every screen and the top bar.
    static inline Sprite* flash_container = nullptr;
    // The overlay's invisible reference rectangle: the frame in which its clips are laid out.
    static inline Quad* quad = nullptr;

    // Replaces the reference rectangle. The layer keeps its scale until it is stretched.
    static void update_flash(int width, int height);
    // Makes the reference rectangle fill the stage. Clips have no say in this, so they line up whatever else is there.
    static void stretch_flash();
    // Puts a timeline clip of the screen on the overlay, above the screen's others, for as long as the result is kept.
    // The screen's clips are not drawn while a modal window lies over the screen, since they would cover the window.
    static Held<TimelineClip> add_clip(const Node& screen, const std::string& name, Point position = {});

    static constexpr EmbeddedPicture bg_tutorial_1{"tutorial", "bg_tutorial_1"},
        bg_tutorial_2{"tutorial", "bg_tutorial_2"}, bg_tutorial_3{"tutorial", "bg_tutorial_3"},
        bg_tutorial_4{"tutorial", "bg_tutorial_4"}, bg_tutorial_5{"tutorial", "bg_tutorial_5"},
        bg_tutorial_6{"tutorial", "bg_tutorial_6"}, bg_tutorial_7{"tutorial", "bg_tutorial_7"};
    static constexpr EmbeddedPicture city_1{"city", "city_1"}, city_2{"city", "city_2"}, city_3{"city", "city_3"},
        city_4{"city", "city_4"}, bg_city{"city", "bg_city"};

    static void registerFonts();

private:
    class ScreenClips;

    static ScreenClips& clipsOf(const Node& screen);
    static void restackClips();
};

}  // namespace game
