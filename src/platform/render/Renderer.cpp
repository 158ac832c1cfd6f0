#include "platform/render/Renderer.h"

#include <algorithm>
#include <utility>

#include "platform/base/Numbers.h"
#include "platform/render/Damage.h"
#include "platform/render/Gpu.h"

namespace platform {
namespace {

// The menu's backdrop at 1920 by 1080 takes 8 MB.
constexpr double kPictureBytes = 24 << 20;

// All the texels of pixels kept of a place of that size, turned back upright if they were kept bottom row first.
Rect keptTexels(double width, double height, bool isUpsideDown) {
    return {0, isUpsideDown ? height : 0, width, isUpsideDown ? -height : height};
}

}  // namespace

Renderer::Renderer(bool windowKeepsPixels)
    : gpu_(std::make_unique<Gpu>()),
      windowKeepsPixels_(windowKeepsPixels),
      pictures_(kPictureBytes, windowKeepsPixels) {}

Renderer::~Renderer() = default;

Mesh Renderer::build(const Stage& stage) {
    return {flattener_.flatten(stage), toInt(stage.stageWidth()), toInt(stage.stageHeight())};
}

bool Renderer::draw(const Stage& stage) {
    if (shownStage_ && stage.revision() == shownRevision_) return false;
    shownStage_ = stage.lease();
    shownRevision_ = stage.revision();

    // Something changed, but perhaps only beneath an opaque picture. What changed is told by the shapes as the stage
    // has them; those drawn show large pictures that lie still by their kept pixels.
    std::vector<Shape> shapes = flattener_.flatten(stage);
    std::vector<Shape> withKept;
    const std::vector<Shape>& drawn =
        keepPictures(shapes, withKept, toInt(stage.stageWidth()), toInt(stage.stageHeight()));
    Mesh mesh(drawn, toInt(stage.stageWidth()), toInt(stage.stageHeight()));
    const std::unordered_set<const Bitmap*> repainted = prepare(mesh);
    const Rect whole{0, 0, 1.0 * mesh.width, 1.0 * mesh.height};
    std::vector<Rect> regions;
    if (std::exchange(glyphClears_, flattener_.glyphs.clears()) != flattener_.glyphs.clears() ||
        shown_.batches.empty() || shown_.width != mesh.width || shown_.height != mesh.height) {
        // The glyphs' sheet was drawn anew, so the same place on it may hold another letter now.
        regions = {whole};
    } else if (repainted.empty() && mesh == shown_) {
        return false;
    } else {
        regions = damageBetween({shownShapes_, shown_.seen}, {shapes, mesh.seen}, whole, repainted);
    }
    if (regions.empty()) return false;

    if (!windowKeepsPixels_ && (!frame_ || frame_->width != mesh.width || frame_->height != mesh.height)) {
        frame_ = std::make_shared<Bitmap>(mesh.width, mesh.height);
        regions = {whole};
    }
    const std::shared_ptr<Bitmap>& target = windowKeepsPixels_ ? nullptr : frame_;
    const bool isWhole = regions.size() == 1 && regions[0] == whole;
    // What was kept may show pictures as they no longer are, and a frame drawn whole is most likely another scene.
    const bool picturesChanged = std::exchange(picturesChanged_, false);
    if (picturesChanged || isWhole) kept_.clear();
    copied_ = 0;
    if (isWhole) {
        forgetUnderlay();
        gpu_->redraw(mesh, target, regions);
    } else {
        redrawChanged(mesh, drawn, alikeFromTheBottom(shownShapes_, shapes), target, regions, picturesChanged);
    }
    if (!windowKeepsPixels_) {
        const Shape copy{{Shader::Copy, frame_, true}, {}, whole, whole};
        gpu_->draw({{&copy, 1}, mesh.width, mesh.height}, nullptr, false);
    }
    pictures_.drew(regions, mesh.seen);
    redrawn_ = std::move(regions);
    shown_ = std::move(mesh);
    shownShapes_ = std::move(shapes);
    gpu_->releaseUnused();
    return true;
}

const std::vector<Shape>& Renderer::keepPictures(const std::vector<Shape>& shapes, std::vector<Shape>& withKept,
                                                 int width, int height) {
    auto [toDraw, standIns] = pictures_.replace(shapes, width, height);
    for (const auto& [picture, pixels] : toDraw) {
        gpu_->draw({{&picture, 1}, pixels->width, pixels->height}, pixels, true, pictures_.isUpsideDown());
        gpu_->settle(pixels);
    }
    if (standIns.empty()) return shapes;
    withKept = shapes;
    for (auto& [place, standIn] : standIns) withKept[place] = std::move(standIn);
    return withKept;
}

void Renderer::redrawChanged(const Mesh& mesh, std::span<const Shape> shapes, size_t alike,
                             const std::shared_ptr<Bitmap>& target, std::vector<Rect>& regions, bool picturesChanged) {
    if (picturesChanged || alike < underlay_.shapes) forgetUnderlay();
    steadyShapes_ = std::min(steadyShapes_, alike);
    for (const Rect& region : regions) windowsSince_ += region.area() / (1.0 * mesh.width * mesh.height);
    // Making it costs a frame drawn whole, which the frames that changed in part have by then drawn anew.
    if (!underlay_.pixels && steadyShapes_ > 0 && windowsSince_ >= 2) {
        const Mesh beneath(shapes.first(steadyShapes_), mesh.width, mesh.height);
        // What lies hidden beneath the shapes above may need pictures that no frame has shown, whose loading would
        // cost far more than drawing them saves, and so many bytes for as long as the scene lasts.
        const auto shows = [&](const Mesh::Batch& batch) {
            return !batch.material.bitmap ||
                   std::any_of(mesh.batches.begin(), mesh.batches.end(), [&](const Mesh::Batch& shown) {
                       return shown.material.bitmap == batch.material.bitmap;
                   });
        };
        if (std::all_of(beneath.batches.begin(), beneath.batches.end(), shows)) {
            makeUnderlay(beneath, shapes, steadyShapes_, target);
            regions = {{0, 0, 1.0 * mesh.width, 1.0 * mesh.height}};
            return;
        }
        windowsSince_ = 0;
    }
    redrawParts(mesh, shapes, target, regions);
}

void Renderer::makeUnderlay(const Mesh& beneath, std::span<const Shape> shapes, size_t count,
                            const std::shared_ptr<Bitmap>& target) {
    // Drawn into a bitmap of its own as into the target, so that its pixels are those that drawing there gives.
    const Rect whole{0, 0, 1.0 * beneath.width, 1.0 * beneath.height};
    underlay_ = {count, std::make_shared<Bitmap>(beneath.width, beneath.height), !target};
    gpu_->redraw(beneath, underlay_.pixels, {&whole, 1}, !target);
    gpu_->settle(underlay_.pixels);
    gpu_->redraw(overUnderlay(shapes, beneath.width, beneath.height), target, {&whole, 1});
}

Mesh Renderer::overUnderlay(std::span<const Shape> shapes, int width, int height) const {
    const Rect whole{0, 0, 1.0 * width, 1.0 * height};
    const Rect texels = keptTexels(whole.width, whole.height, underlay_.isUpsideDown);
    std::vector<Shape> over{{{Shader::Copy, underlay_.pixels, true}, {}, whole, texels, SolidParts(whole)}};
    over.insert(over.end(), shapes.begin() + static_cast<ptrdiff_t>(underlay_.shapes), shapes.end());
    return {over, width, height};
}

void Renderer::forgetUnderlay() {
    underlay_ = {};
    steadyShapes_ = SIZE_MAX;
    windowsSince_ = 0;
}

void Renderer::redrawParts(const Mesh& mesh, std::span<const Shape> shapes, const std::shared_ptr<Bitmap>& target,
                           const std::vector<Rect>& regions) {
    struct ToKeep {
        size_t key;
        Rect region;
        Mesh content;
    };
    kept_.nextFrame();
    std::vector<Shape> copies;
    std::vector<Rect> drawn;
    std::vector<ToKeep> toKeep;
    for (const Rect& region : regions) {
        Mesh content = mesh.within({&region, 1});
        const size_t key = KeptRegions::keyOf(region, content);
        if (const KeptRegions::Kept* kept = kept_.find(key, region, content)) {
            const Rect texels = keptTexels(region.width, region.height, kept->isUpsideDown);
            copies.push_back({{Shader::Copy, kept->pixels, true}, {}, region, texels});
            continue;
        }
        drawn.push_back(region);
        // Larger places are those of a scene on its way in or out, rather than of one at rest.
        if (4 * region.area() <= 1.0 * mesh.width * mesh.height && kept_.admits(key, region))
            toKeep.push_back({key, region, std::move(content)});
    }
    if (!copies.empty()) gpu_->draw({copies, mesh.width, mesh.height}, target, false);
    // Of a part, only the triangles that reach it are drawn, which takes fewer calls.
    if (!drawn.empty())
        gpu_->redraw((underlay_.pixels ? overUnderlay(shapes, mesh.width, mesh.height) : mesh).within(drawn), target,
                     drawn);
    for (ToKeep& keeping : toKeep) {
        auto pixels = std::make_shared<Bitmap>(toInt(keeping.region.width), toInt(keeping.region.height));
        gpu_->keep(target, mesh.height, keeping.region, pixels);
        kept_.keep(keeping.key, {keeping.region, std::move(keeping.content), std::move(pixels), !target});
    }
    copied_ = copies.size();
}

double Renderer::redrawnShare() const {
    double area = 0;
    for (const Rect& region : redrawn_) area += region.area();
    return shown_.width > 0 ? area / (1.0 * shown_.width * shown_.height) : 0;
}

void Renderer::invalidate() {
    forgetUnderlay();
    shownStage_ = {};
    shown_ = {};
    shownShapes_.clear();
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

Pixels Renderer::keptFrame() {
    if (windowKeepsPixels_) return gpu_->readWindow(shown_.width, shown_.height);
    return frame_ ? gpu_->read(frame_) : Pixels{};
}

// Brings every bitmap that the mesh shows up to date.
std::unordered_set<const Bitmap*> Renderer::prepare(const Mesh& mesh) {
    GlyphCache& glyphs = flattener_.glyphs;
    for (const auto& [x, y, pixels] : std::exchange(glyphs.patches, {})) {
        gpu_->patch(glyphs.sheet, x, y, pixels);
        picturesChanged_ = true;
    }
    std::unordered_set<const Bitmap*> repainted;
    for (const Mesh::Batch& batch : mesh.batches) {
        const std::shared_ptr<Bitmap>& bitmap = batch.material.bitmap;
        if (!bitmap || !bitmap->isCanvas()) continue;
        if (!bitmap->strokes.empty()) {
            picturesChanged_ = true;
            repainted.insert(bitmap.get());
            applyStrokes(bitmap);
        }
        FilterResult* result = flattener_.resultOf(*bitmap);
        if (result && !result->pending.empty()) {
            picturesChanged_ = true;
            applyFilter(*result);
        }
    }
    return repainted;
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
    gpu_->settle(result.bitmap);
}

}  // namespace platform
