#include "platform/render/Flattener.h"

#include <utility>

#include "platform/base/Numbers.h"
#include "platform/display/TextLayout.h"

namespace platform {
namespace {

// Small letters are rasterised at twice their size, so that they may stand between pixels and stay crisp.
constexpr int kLargestOversampled = 40, kLargestGlyph = 400;

// There are no mipmaps, so a picture that is shown much smaller than it is takes four samples for each pixel. They
// stay close enough not to reach the picture's neighbours on the sheet.
constexpr double kLargestPlainReduction = 2.4, kLargestReduction = 7;

// The standard deviation of a blur of 1, in the node's units, and that of the blur shader, in texels. A wider blur is
// done on a smaller copy, which is also what makes the avatar's glow cheap.
constexpr double kHaloDeviation = 1.4, kBlurDeviation = 0.7, kShaderDeviation = 1.7;
constexpr double kFilterMargin = 6, kFilterGrid = 8, kLargestFilter = 4096;
// A part's glow is kept while the part's scale stays this close to the one that it was made at, so that a part that
// stretches as it sways keeps its glow too. Its blur is then that much off, which no one sees.
constexpr double kWholeTolerance = 1e-3, kPartTolerance = 0.05;

Rect wholeOf(const Bitmap& bitmap) { return {0, 0, 1.0 * bitmap.width, 1.0 * bitmap.height}; }

// On a grid, so that the area stays the same while its content sways.
Rect withMargin(const Rect& ink) {
    const Rect r = Matrix{1 / kFilterGrid, 0, 0, 1 / kFilterGrid} * ink.grown(kFilterMargin);
    return Matrix{kFilterGrid, 0, 0, kFilterGrid} * r.wholePixels();
}

// The children that a node paints, and whether it paints anything of its own besides.
class ChildList : public Painter {
public:
    void fill(const Rect& /*rect*/, Color /*color*/) override { hasOwn = true; }
    void picture(const Texture& /*texture*/) override { hasOwn = true; }
    void text(const TextLayout& /*layout*/, Color /*color*/) override { hasOwn = true; }
    void child(const Node& node) override { children.push_back(&node); }

    std::vector<const Node*> children;
    bool hasOwn = false;
};

}  // namespace

std::vector<Shape> Flattener::flatten(const Node& root) {
    for (auto* kept : {&results_, &partHalos_})
        for (auto& [node, result] : *kept) result.isUsed = false;
    std::vector<Shape> shapes = shapesOf(root, {}, lastCount_);
    if (glyphs.isFull()) {
        glyphs.clear();
        results_.clear();
        partHalos_.clear();
        shapes = shapesOf(root, {}, lastCount_);
    }
    for (auto* kept : {&results_, &partHalos_})
        std::erase_if(*kept, [](const auto& entry) { return !entry.second.isUsed; });
    lastCount_ = shapes.size();
    return shapes;
}

FilterResult* Flattener::resultOf(const Bitmap& bitmap) {
    for (auto* kept : {&results_, &partHalos_})
        for (auto& [node, result] : *kept)
            if (result.bitmap.get() == &bitmap) return &result;
    return nullptr;
}

std::vector<Shape> Flattener::shapesOf(const Node& node, const Matrix& matrix, size_t expected) {
    const State outerState = std::exchange(state_, {matrix});
    std::vector<Shape> outerShapes = std::exchange(shapes_, {});
    shapes_.reserve(expected);
    node.paint(*this);
    state_ = outerState;
    return std::exchange(shapes_, std::move(outerShapes));
}

Shape& Flattener::emit(Material material, const Rect& rect, const Rect& region) {
    return shapes_.emplace_back(
        Shape{std::move(material), state_.matrix, rect, region, {}, 0xFFFFFF, state_.alpha, state_.clip});
}

void Flattener::fill(const Rect& rect, Color color) {
    Shape& shape = emit({Shader::Flat}, rect);
    shape.solid = rect;
    shape.color = color;
}

void Flattener::picture(const Texture& texture) {
    if (!texture.fill) return picture(texture, texture.ink, texture.region);
    // A plain colour costs a software rasteriser far less than the same colour read from a picture.
    const Texture::Fill& fill = *texture.fill;
    const Rect &ink = texture.ink, &detail = fill.detail;
    const std::array<Rect, 4> around =
        detail.isEmpty() ? std::array<Rect, 4>{ink}
                         : std::array{Rect::between(ink.x, ink.y, ink.right(), detail.y),
                                      Rect::between(ink.x, detail.bottom(), ink.right(), ink.bottom()),
                                      Rect::between(ink.x, detail.y, detail.x, detail.bottom()),
                                      Rect::between(detail.right(), detail.y, ink.right(), detail.bottom())};
    for (const Rect& part : around) {
        if (part.isEmpty()) continue;
        Shape& shape = emit({Shader::Flat}, part);
        shape.color = fill.rgb;
        shape.alpha *= fill.alpha;
        if (fill.alpha >= 1) shape.solid = part;
    }
    if (!detail.isEmpty()) picture(texture, detail, fill.detailRegion);
}

void Flattener::picture(const Texture& texture, const Rect& rect, const Rect& region) {
    Material material{Shader::Picture, texture.bitmap};
    const double texelsPerPixel = texture.region.width / (texture.ink.width * state_.matrix.largestScale());
    if (texelsPerPixel > kLargestPlainReduction) {
        const double reach = std::round(std::min(texelsPerPixel, kLargestReduction)) / 4;
        material = {Shader::Reduced,
                    texture.bitmap,
                    false,
                    false,
                    {reach / texture.bitmap->width, reach / texture.bitmap->height}};
    }
    Shape& shape = emit(std::move(material), rect, region);
    shape.solid = texture.solid.within(rect);
    shape.corners = texture.corners;
    shape.clear = texture.clear.intersection(rect);
}

void Flattener::text(const TextLayout& layout, Color color) {
    const Matrix& matrix = state_.matrix;
    const double shown = layout.size * matrix.largestScale();
    const int pixelSize =
        std::clamp(toInt(std::round(shown <= kLargestOversampled ? 2 * shown : shown)), 1, kLargestGlyph);
    const double unit = layout.size / pixelSize;
    for (auto [character, pen] : layout.glyphs) {
        const GlyphCache::Glyph& glyph = glyphs.glyph(*layout.font, character, pixelSize);
        if (glyph.region.isEmpty()) continue;
        if (matrix.isUpright()) pen.y = (std::round((matrix * pen).y) - matrix.ty) / matrix.d;
        emit({Shader::Picture, glyphs.sheet}, Matrix{unit, 0, 0, unit, pen.x, pen.y} * glyph.box, glyph.region).color =
            color;
    }
}

void Flattener::child(const Node& node) {
    if (!node.visible() || node.isMask() || node.alpha() <= 0) return;
    const State outer = state_;
    state_.matrix = outer.matrix * node.matrix();
    state_.alpha *= node.alpha();
    if (state_.matrix.inverted() && applyMask(node)) {
        if (node.filter())
            paintFiltered(node, *node.filter());
        else
            node.paint(*this);
    }
    state_ = outer;
}

// False when the mask leaves nothing.
bool Flattener::applyMask(const Node& node) {
    if (!node.mask()) return true;
    const std::optional<Matrix> fromMask = node.maskMatrix();
    const std::optional<Matrix> toMask = fromMask ? (state_.matrix * *fromMask).inverted() : std::nullopt;
    if (toMask) state_.clip = std::make_shared<Clip>(Clip{*toMask, node.mask()->localBounds(), state_.clip});
    return toMask.has_value();
}

void Flattener::paintFiltered(const Node& node, const Filter& filter) {
    const bool isHalo = filter.kind == Filter::Kind::Halo;
    const double deviation = filter.blur * (isHalo ? kHaloDeviation : kBlurDeviation);
    if (isHalo && filter.ofParts && paintHalosOfParts(node, filter, deviation)) return node.paint(*this);

    FilterResult& result =
        keep(results_[&node], node, filter, deviation, state_.matrix.largestScale(), kWholeTolerance);
    if (result.bitmap && isHalo) {
        const double offset = filter.distance / std::sqrt(2);
        emitHalo(result, filter, Matrix{1, 0, 0, 1, offset, offset} * result.area);
    } else if (result.bitmap) {
        emit({Shader::Picture, result.bitmap}, result.area, wholeOf(*result.bitmap)).solid =
            result.isOpaque ? result.area : Rect{};
    }
    if (isHalo) node.paint(*this);
}

// Each part's glow is kept in the part's own coordinates and drawn with its transform. False if the node paints
// something of its own, which has no part to go with.
bool Flattener::paintHalosOfParts(const Node& node, const Filter& filter, double deviation) {
    ChildList parts;
    node.paint(parts);
    if (parts.hasOwn) return false;
    const State outer = state_;
    const double offset = filter.distance / std::sqrt(2);
    for (const Node* part : parts.children) {
        if (!part->visible() || part->isMask() || part->alpha() <= 0) continue;
        const Matrix matrix = part->matrix();
        state_.matrix = outer.matrix * matrix;
        if (matrix.largestScale() > 0 && state_.matrix.inverted() && applyMask(*part)) {
            state_.matrix = outer.matrix * Matrix{1, 0, 0, 1, offset, offset} * matrix;
            state_.alpha = outer.alpha * part->alpha();
            const FilterResult& result = keep(partHalos_[part], *part, filter, deviation / matrix.largestScale(),
                                              state_.matrix.largestScale(), kPartTolerance);
            if (result.bitmap) emitHalo(result, filter, result.area);
        }
        state_ = outer;
    }
    return true;
}

void Flattener::emitHalo(const FilterResult& result, const Filter& filter, const Rect& rect) {
    emit({Shader::Halo, result.bitmap, false, false, {filter.alpha, 0}}, rect, wholeOf(*result.bitmap)).color =
        filter.color;
}

FilterResult& Flattener::keep(FilterResult& result, const Node& node, const Filter& filter, double deviation,
                              double largestScale, double tolerance) {
    const double scale = std::min(largestScale, kShaderDeviation / std::max(deviation, 1e-3));
    if (!result.lease || result.revision != node.revision() ||
        std::abs(result.blur - deviation) > deviation * tolerance ||
        std::abs(result.scale - scale) > scale * tolerance) {
        result = {node.lease(), node.revision(), deviation, scale};
        refresh(result, node, filter, scale);
    }
    result.isUsed = true;
    return result;
}

void Flattener::refresh(FilterResult& result, const Node& node, const Filter& filter, double scale) {
    const Matrix toTexels{scale, 0, 0, scale};
    std::vector<Shape> shapes = shapesOf(node, toTexels);
    if (shapes.empty()) return;
    Rect area = shapes[0].matrix * shapes[0].rect;
    for (const Shape& shape : shapes) area = area.united(shape.matrix * shape.rect);

    // A blurred backdrop keeps its hard edges, and so goes on covering what lies beneath it.
    result.isOpaque = filter.kind == Filter::Kind::Blur && shapes.size() == 1 && shapes[0].material.bitmap &&
                      shapes[0].solid.parts[0] == shapes[0].rect;
    if (!result.isOpaque) area = withMargin(area);
    if (area.isEmpty() || area.width > kLargestFilter || area.height > kLargestFilter) return;
    result.bitmap = std::make_shared<Bitmap>(toInt(std::ceil(area.width)), toInt(std::ceil(area.height)));
    result.area = Matrix{1 / scale, 0, 0, 1 / scale} * area;
    result.spread = result.blur * scale / kShaderDeviation;

    const Matrix toBitmap = Matrix{result.bitmap->width / area.width, 0, 0, result.bitmap->height / area.height} *
                            Matrix{1, 0, 0, 1, -area.x, -area.y};
    result.pending = shapesOf(node, toBitmap * toTexels);
}

}  // namespace platform
