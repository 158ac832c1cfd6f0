// The leaves of the display list: a coloured rectangle, a picture, and a picture that can be drawn into.
#pragma once

#include "platform/display/Node.h"
#include "platform/display/Texture.h"

namespace platform {

class Quad : public Node {
public:
    Quad(double width, double height, Color color = 0, double alpha = 1);

    Rect boundsUnder(const Matrix& matrix) const override { return matrix * rect_; }
    void paint(Painter& painter) const override;

private:
    Rect rect_;
    Color color_;
};

class Image : public Node {
public:
    explicit Image(Texture texture = {}) : texture_(std::move(texture)) {}

    const Texture& texture() const { return texture_; }
    // The image takes the new texture's size and keeps its scale.
    void setTexture(const Texture& texture);

    Rect boundsUnder(const Matrix& matrix) const override {
        return matrix * Rect{0, 0, texture_.width, texture_.height};
    }
    void paint(Painter& painter) const override;

private:
    Texture texture_;
};

// Starts out transparent and keeps what is drawn into it.
class RenderTexture : public Image {
public:
    RenderTexture(double width, double height, double density = 1);

    // Draws the image with its own transform; it need not be in the tree.
    void draw(const Image& image, Blend blend = Blend::Normal);
};

}  // namespace platform
