/*
 * Paints rectangles and pictures, and lets a picture collect drawings. RenderTexture::draw paints
 * nothing itself: it queues a stroke on the canvas bitmap and reports changed content.
 */
#include "platform/display/Image.h"

#include "platform/base/Numbers.h"
#include "platform/display/Painter.h"

namespace platform {
namespace {

Texture blankTexture(double width, double height, double density) {
    // At least one pixel each way, so a canvas of no size still has a bitmap.
    const int across = std::max(toInt(width * density), 1), down = std::max(toInt(height * density), 1);
    return {
        std::make_shared<Bitmap>(across, down), {0, 0, 1.0 * across, 1.0 * down}, width, height, {0, 0, width, height}};
}

}  // namespace

Quad::Quad(double width, double height, Color color, double alpha) : rect_{0, 0, width, height}, color_(color) {
    setAlpha(alpha);
}

void Quad::paint(Painter& painter) const { painter.fill(rect_, color_); }

void Image::setTexture(const Texture& texture) {
    // Textures count as the same when bitmap and name agree, and setting the same one again causes
    // no redraw.
    if (texture.bitmap == texture_.bitmap && texture.name == texture_.name) return;
    texture_ = texture;
    contentChanged();
}

void Image::paint(Painter& painter) const {
    if (texture_.bitmap) painter.picture(texture_);
}

RenderTexture::RenderTexture(double width, double height, double density)
    : Image(blankTexture(width, height, density)) {}

void RenderTexture::draw(const Image& image, Blend blend) {
    const Texture& canvas = texture();
    if (!image.texture().bitmap || canvas.ink.isEmpty()) return;
    // From canvas units to bitmap pixels: a canvas 100 wide at density 2 has a region of 200,
    // hence a scale of 2. The test above keeps an empty canvas from reaching this division.
    const Matrix toPixels{canvas.region.width / canvas.width, 0, 0, canvas.region.height / canvas.height};
    canvas.bitmap->strokes.push_back({image.texture(), toPixels * image.matrix(), blend});
    contentChanged();
}

}  // namespace platform
