// A drawing whose parts have keyframes. It can be posed for one frame, or cut into layers that the game moves.
#pragma once

#include <cairo.h>

#include <array>
#include <span>

#include "Drawing.h"

namespace baker {

class Rig {
public:
    // Consecutive shapes that always move together.
    struct Layer {
        std::vector<pugi::xml_node> wrappers;
        pugi::xml_node part;  // the innermost moving element, or none
    };
    struct Placement {
        cairo_matrix_t matrix;
        double opacity = 1;
    };

    // `timeline` holds the <track> and <pose> elements.
    Rig(Drawing& drawing, pugi::xml_node timeline);

    // Writes the frame's pose into the drawing.
    void pose(int frame);
    // Hides the whole drawing, bottom layer first in the result; `reveal` then shows one layer at a time.
    std::vector<Layer> cutIntoLayers();
    static void reveal(const Layer& layer, bool shown);
    // How the layer moves away from where it is drawn.
    Placement place(const Layer& layer, int frame) const;

private:
    enum Channel { kX, kY, kRotate, kScaleX, kScaleY, kOpacity, kChannels };
    enum class Ease { Smooth, Linear, Step };
    struct Key {
        double value;
        Ease ease;  // of the way to this key
    };
    struct Track {
        std::map<double, Key> keys;
        double period = 0, shift = 0;
        double at(double frame) const;
    };
    struct Part {
        std::array<Track, kChannels> tracks;
        cairo_matrix_t rest;
        double restOpacity = 1;
        std::array<double, 2> pivot{};
        Placement motion(int frame) const;
    };

    static std::vector<Channel> channels(const std::string& name);
    static double resting(size_t channel) { return channel >= kScaleX ? 1 : 0; }
    static Ease easeOf(pugi::xml_node element);
    Part& part(pugi::xml_node element);
    void readTrack(pugi::xml_node track);
    void readPoses(pugi::xml_node timeline);
    void cut(pugi::xml_node element, pugi::xml_node owner, std::vector<Layer>& layers);

    Drawing& drawing_;
    std::map<pugi::xml_node, Part> parts_;
};

}  // namespace baker
