/*
 * Turns an XML description and one PNG into named textures and timelines. Files and embedded data
 * take the same path: the picture's size is read from its header, the pixels wait behind a decode
 * function, and the constructor reads the description. Pictures are read before clips, because
 * each clip layer looks up its texture in the atlas being built. A description that contradicts
 * its picture or itself ends in a Fatal that names the source.
 */
#include "platform/display/Atlas.h"

#include <pugixml.hpp>

#include <charconv>

#include "platform/base/Log.h"
#include "platform/base/Numbers.h"
#include "platform/storage/Embedded.h"
#include "platform/storage/Storage.h"

namespace platform {
namespace {

constexpr size_t kNumbersPerPlacement = 7, kColourDigits = 8, kPngHeadSize = 24;
constexpr int kHex = 16;

// Of a picture whose file begins with `head`; it is decoded when its pixels are first wanted.
std::shared_ptr<Bitmap> lazyBitmap(std::string_view head, std::function<Pixels()> decode, const std::string& source) {
    // The header chunk comes first, and holds the width and the height as big-endian words.
    constexpr size_t kWidthAt = 16, kHeightAt = 20;
    // The length is tested before any byte is read: the height's word starts at 20 and ends with
    // byte 23, so 24 bytes are just enough.
    if (head.size() < kPngHeadSize || !head.starts_with("\x89PNG")) throw Fatal(source + " is not a readable picture");
    const auto side = [&](size_t at) {
        // Takes the low two bytes of the four-byte word, so a side has to be below 65536. The
        // bytes 00 00 01 2C give 1 * 256 + 44 = 300.
        return static_cast<uint8_t>(head[at + 2]) << 8 | static_cast<uint8_t>(head[at + 3]);
    };
    return std::make_shared<Bitmap>(side(kWidthAt), side(kHeightAt), std::move(decode));
}

Rect rectOf(pugi::xml_attribute attribute) {
    std::vector<double> n = parseNumbers(attribute.value());
    // Missing numbers become 0 and surplus ones are cut, so an absent attribute yields an empty
    // rectangle instead of a read past the end.
    n.resize(4);
    return {n[0], n[1], n[2], n[3]};
}

Texture readTexture(pugi::xml_node element, const std::shared_ptr<Bitmap>& bitmap, const std::string& source) {
    // An absent attribute reads as 0 and a garbled one as NaN; the check below refuses a region
    // with a NaN in it or without a size.
    const auto number = [&](const char* name) { return parseNumber(element.attribute(name).value()); };
    const Rect region{number("x"), number("y"), number("width"), number("height")};
    const Rect frame = rectOf(element.attribute("frame")), size = rectOf(element.attribute("size"));
    // The region lies inside the picture exactly when cutting it to the picture's bounds changes
    // nothing.
    if (region.isEmpty() || frame.isEmpty() ||
        region.intersection({0, 0, 1.0 * bitmap->width, 1.0 * bitmap->height}) != region)
        throw Fatal(source + " does not match its picture");

    // The region in its own pixels, counted from its top left corner. The solid, clear and detail
    // rectangles of the description use the same coordinates.
    const Rect inked{0, 0, region.width, region.height};
    // Moves the frame's corner to the origin first, then scales the frame to the logical size.
    // With the frame -2 -3 20 10 and the size 40 20, a region of 16 by 4 pixels lands at {4, 6,
    // 32, 8}.
    const Matrix toLogical =
        Matrix{size.x / frame.width, 0, 0, size.y / frame.height} * Matrix{1, 0, 0, 1, -frame.x, -frame.y};
    Texture texture{bitmap, region, size.x, size.y, toLogical * inked, {}, element.attribute("name").value()};
    // Four numbers a part, in the region's pixels, which the baker has found opaque with filtering.
    const std::vector<double> solid = parseNumbers(element.attribute("solid").value());
    // Parts beyond the fixed room are dropped, and so is a last group with fewer than four
    // numbers.
    for (size_t part = 0; part < SolidParts::kMost && 4 * part + 3 < solid.size(); ++part)
        texture.solid.parts[part] =
            toLogical * Rect{solid[4 * part], solid[4 * part + 1], solid[4 * part + 2], solid[4 * part + 3]};
    // Set only when there are exactly four numbers; otherwise it keeps its default.
    if (const std::vector<double> clear = parseNumbers(element.attribute("clear").value()); clear.size() == 4)
        texture.clear = toLogical * Rect{clear[0], clear[1], clear[2], clear[3]};
    // Three numbers a line, in the region's pixels.
    const std::vector<double> corners = parseNumbers(element.attribute("corners").value());
    for (size_t line = 0; line < CornerCuts::kMost && 3 * line + 2 < corners.size(); ++line) {
        const double a = corners[3 * line], b = corners[3 * line + 1];
        // Unlike the rectangles above, the lines go into the whole picture's pixels. Moving the
        // origin changes only the third number: for 1 1 5 in a region at (100, 50) it becomes 155,
        // as the point (2, 3) with the sum 5 is then (102, 53).
        texture.corners.lines[line] = {a, b, corners[3 * line + 2] + a * region.x + b * region.y};
    }
    const std::string_view fill = element.attribute("fill").value();
    if (!fill.empty()) {
        uint32_t rgba = 0;
        const auto [end, error] = std::from_chars(fill.data(), fill.data() + fill.size(), rgba, kHex);
        // All eight digits must be there and be read; a shorter text would shift the colour into
        // the wrong bits.
        if (fill.size() != kColourDigits || error != std::errc() || end != fill.data() + fill.size())
            throw Fatal(source + " does not match its picture");
        // Cut to the region, so that no detail reaches into a neighbouring picture. Without the
        // attribute this is empty.
        const Rect detail = rectOf(element.attribute("detail")).intersection(inked);
        // The upper three bytes are the colour and the lowest becomes a share of 1: FF000080 gives
        // 0xFF0000 and 128 / 255. The detail is kept twice, in logical units and in the picture's
        // pixels. An empty one is replaced by a plain zero rectangle, because the transform would
        // make a negative size positive.
        texture.fill = {
            rgba >> 8, (rgba & 0xFF) / 255.0, detail.isEmpty() ? Rect{} : toLogical * detail,
            detail.isEmpty() ? Rect{} : Rect{region.x + detail.x, region.y + detail.y, detail.width, detail.height}};
    }
    return texture;
}

Timeline readTimeline(pugi::xml_node element, const Atlas& atlas, const std::string& source) {
    // At least one frame is assumed, so a layer without any numbers is always refused below.
    Timeline timeline{element.attribute("name").value(), parseNumber(element.attribute("fps").value()),
                      std::max(element.attribute("frames").as_int(), 1), rectOf(element.attribute("bounds"))};
    for (pugi::xml_node label : element.children("label"))
        timeline.labels[label.attribute("name").value()] = label.attribute("frame").as_int();
    for (pugi::xml_node jump : element.children("jump"))
        timeline.jumps[jump.attribute("frame").as_int()] = jump.attribute("to").as_int();
    for (pugi::xml_node layer : element.children("layer")) {
        const Texture* texture = atlas.texture(layer.attribute("picture").value());
        const std::vector<double> n = parseNumbers(layer.text().get());
        // Each layer needs seven numbers for every frame of the clip, so 21 for three frames. As
        // parsing stops at the first thing that is no number, a garbled list comes out short and
        // is caught here too.
        if (!texture || n.size() != kNumbersPerPlacement * timeline.frameCount)
            throw Fatal(source + " has a broken clip");
        // The placements lie in frame order, so frame f is at index f, read from the numbers
        // starting at 7 * f.
        auto& placements = timeline.layers.emplace_back(Timeline::Layer{*texture}).placements;
        for (size_t i = 0; i < n.size(); i += kNumbersPerPlacement)
            placements.push_back({{n[i], n[i + 1], n[i + 2], n[i + 3], n[i + 4], n[i + 5]}, n[i + 6]});
    }
    return timeline;
}

}  // namespace

// Reads only the head of the PNG now. The decode function holds its own copy of the path, since it
// runs after this call has returned.
Atlas Atlas::fromFiles(const std::string& path) {
    const std::string xml = path + ".xml", png = path + ".png", description = readFile(xml);
    return {description,
            lazyBitmap(
                readFileHead(png, kPngHeadSize), [png] { return Pixels::decodePngFile(png); }, png),
            xml};
}

Atlas::Atlas(std::string_view description, std::shared_ptr<Bitmap> bitmap, const std::string& source)
    : bitmap_(std::move(bitmap)) {
    pugi::xml_document document;
    if (!document.load_buffer(description.data(), description.size())) throw Fatal(source + " is not well-formed XML");
    // Uses the member, because the parameter has been moved from by now. Of two pictures with the
    // same name the later one stays.
    for (pugi::xml_node element : document.document_element().children("picture"))
        textures_[element.attribute("name").value()] = readTexture(element, bitmap_, source);
    // Has to follow the pictures: `readTimeline` finds its textures through this very atlas.
    for (pugi::xml_node element : document.document_element().children("clip"))
        timelines_[element.attribute("name").value()] =
            std::make_shared<Timeline>(readTimeline(element, *this, source));
}

// Atlases of the same name share one bitmap for as long as somebody holds it; the map itself keeps
// none alive. It is common to all calls and has no lock, so calls must not overlap.
Atlas Atlas::embedded(const std::string& name) {
    static std::map<std::string, std::weak_ptr<Bitmap>> inUse;
    const std::string png = name + ".png";
    std::shared_ptr<Bitmap> bitmap = inUse[name].lock();
    // The local shared pointer keeps the new bitmap alive until the atlas has it; the weak entry
    // alone would expire at once.
    if (!bitmap)
        inUse[name] = bitmap = lazyBitmap(
            embeddedFile(png), [png] { return Pixels::decodePng(embeddedFile(png), png); }, png);
    return {embeddedFile(name + ".xml"), bitmap, name + ".xml"};
}

// Points into the atlas, so it must not be used after the atlas is gone. An unknown name gives
// nullptr.
const Texture* Atlas::texture(const std::string& name) const {
    const auto found = textures_.find(name);
    return found == textures_.end() ? nullptr : &found->second;
}

std::shared_ptr<const Timeline> Atlas::timeline(const std::string& name) const {
    const auto found = timelines_.find(name);
    return found == timelines_.end() ? nullptr : found->second;
}

}  // namespace platform
