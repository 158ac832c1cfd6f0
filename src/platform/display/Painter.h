// What a node can be made of. The renderer implements this, so the display list needs no GPU.
#pragma once

#include "platform/display/Node.h"

namespace platform {

class TextLayout;
struct Texture;

// Coordinates are those of the node that is painting.
class Painter {
public:
    virtual ~Painter() = default;
    virtual void fill(const Rect& rect, Color color) = 0;
    virtual void picture(const Texture& texture) = 0;
    virtual void text(const TextLayout& layout, Color color) = 0;
    virtual void child(const Node& node) = 0;
};

}  // namespace platform
