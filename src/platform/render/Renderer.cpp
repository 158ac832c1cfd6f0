#include "platform/render/Renderer.h"

#include <utility>

#include "platform/base/Numbers.h"
#include "platform/render/Gpu.h"

namespace platform {

Renderer::Renderer() : gpu_(std::make_unique<Gpu>()) {}

Renderer::~Renderer() = default;

Mesh Renderer::build(const Stage& stage) {
    return {flattener_.flatten(stage), toInt(stage.stageWidth()), toInt(stage.stageHeight())};
}

bool Renderer::draw(const Stage& stage) {
    if (shownStage_ && stage.revision() == shownRevision_) return false;
    shownStage_ = stage.lease();
    shownRevision_ = stage.revision();

    // Something changed, but perhaps only beneath an opaque picture.
    Mesh mesh = build(stage);
    const bool hasNewPixels = prepare(mesh);
    if (!hasNewPixels && mesh == shown_) return false;
    gpu_->draw(mesh, nullptr, true);
    shown_ = std::move(mesh);
    gpu_->releaseUnused();
    return true;
}

void Renderer::invalidate() {
    shownStage_ = {};
    shown_ = {};
}

Pixels Renderer::capture(const Stage& stage) {
    invalidate();
    const Mesh mesh = build(stage);
    const auto target = std::make_shared<Bitmap>(mesh.width, mesh.height);
    prepare(mesh);
    gpu_->draw(mesh, target, true);
    Pixels pixels = gpu_->read(target);
    for (size_t alpha = 3; alpha < pixels.rgba.size(); alpha += 4) pixels.rgba[alpha] = 255;
    gpu_->releaseUnused();
    return pixels;
}

// Brings every bitmap that the mesh shows up to date. True if any of them changed.
bool Renderer::prepare(const Mesh& mesh) {
    GlyphCache& glyphs = flattener_.glyphs;
    bool hasChanged = !glyphs.patches.empty();
    for (const auto& [x, y, pixels] : std::exchange(glyphs.patches, {})) gpu_->patch(glyphs.sheet, x, y, pixels);
    for (const Mesh::Batch& batch : mesh.batches) {
        const std::shared_ptr<Bitmap>& bitmap = batch.material.bitmap;
        if (!bitmap || !bitmap->isCanvas()) continue;
        hasChanged = hasChanged || !bitmap->strokes.empty();
        if (!bitmap->strokes.empty()) applyStrokes(bitmap);
        FilterResult* result = flattener_.resultOf(*bitmap);
        if (result && !result->pending.empty()) applyFilter(*result);
    }
    return hasChanged;
}

void Renderer::applyStrokes(const std::shared_ptr<Bitmap>& canvas) {
    std::vector<Shape> shapes;
    for (const auto& [texture, matrix, blend] : std::exchange(canvas->strokes, {}))
        shapes.push_back(
            {{Shader::Picture, texture.bitmap, false, blend == Blend::Erase}, matrix, texture.ink, texture.region});
    const Mesh mesh(shapes, canvas->width, canvas->height);
    prepare(mesh);
    gpu_->draw(mesh, canvas, false);
}

void Renderer::applyFilter(FilterResult& result) {
    const int width = result.bitmap->width, height = result.bitmap->height;
    const Mesh content(std::exchange(result.pending, {}), width, height);
    prepare(content);
    gpu_->draw(content, result.bitmap, true);

    const auto blur = [&](const std::shared_ptr<Bitmap>& from, const std::shared_ptr<Bitmap>& to, Point step) {
        const Rect whole{0, 0, 1.0 * width, 1.0 * height};
        const Shape pass{{Shader::Blur, from, true, false, step}, {}, whole, whole};
        gpu_->draw({{&pass, 1}, width, height}, to, false);
    };
    const auto halfway = std::make_shared<Bitmap>(width, height);
    blur(result.bitmap, halfway, {result.spread / width, 0});
    blur(halfway, result.bitmap, {0, result.spread / height});
}

}  // namespace platform
