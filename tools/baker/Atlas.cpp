/*
 * Turns the XML lists of a folder into one sheet of pictures with an XML description. The
 * constructor does the reading: it walks the nested groups, opens each entry's drawing and
 * collects pictures from it, then renders them all together. A clip also writes its layers and
 * their placements into the description at that time. After that, baking packs the pictures and
 * adds their places to the same description, so it is meant to run once per object, while a
 * preview saves each picture whole and unpacked. With a preview prefix, only entries whose names
 * start with it are read, and clips become full frames instead of layers.
 */
#include "Atlas.h"

#include <fmt/format.h>

#include <algorithm>

#include "Packer.h"
#include "Rig.h"

namespace baker {
namespace {

// A premultiplied ARGB colour as RRGGBBAA of straight channels, as the picture's file holds them.
std::string straightColour(uint32_t argb) {
    // Must not be 0, as the channels are divided by it; bake passes only a fill other than 0.
    const uint32_t alpha = argb >> 24;
    // Adding half of alpha rounds to the nearest: 0x80400000 has alpha 128 and red 64, so red is
    // (64 * 255 + 64) / 128 = 128 and the result is "80000080".
    const auto channel = [&](int shift) { return std::min(((argb >> shift & 0xFF) * 255 + alpha / 2) / alpha, 255U); };
    return fmt::format("{:02X}{:02X}{:02X}{:02X}", channel(16), channel(8), channel(0), alpha);
}

}  // namespace

// A <picture>, <frames> or <clip> of a list, with what it inherits from the groups around it.
class Atlas::Entry {
public:
    Entry(pugi::xml_node element, std::filesystem::path list) : element(element), list_(std::move(list)) {}

    // The nearest element that has the attribute wins, even with an empty value, so an entry can
    // blank out what its group sets.
    std::string text(const char* name, const char* fallback = "") const {
        for (pugi::xml_node node = element; node; node = node.parent())
            if (node.attribute(name)) return node.attribute(name).value();
        return fallback;
    }
    // Takes exactly one number: "2 3" and "0" both throw.
    double number(const char* name, const char* fallback) const {
        const std::vector<double> values = numbers(text(name, fallback));
        if (values.size() != 1 || values[0] <= 0) throw Fault(fmt::format("\"{}\" must be a number above 0", name));
        return values[0];
    }
    int frameCount() const { return static_cast<int>(number("frames", "1")); }

    // Keeps the part before '#', or the whole text if there is none, and looks for it beside the
    // list rather than in the working folder.
    std::filesystem::path file() const { return list_.parent_path() / text("src").substr(0, text("src").find('#')); }

    Variant variant() const {
        Variant variant{pairs(paletteColors() + gathered("recolor")), words(gathered("show")), words(gathered("hide")),
                        pairs(gathered("insert"))};
        // A target such as "a.svg#left" is joined as plain text, so its '#' part survives.
        for (auto& [slot, target] : variant.inserts) target = std::filesystem::absolute(list_.parent_path() / target);
        const size_t hash = text("src").find('#');
        // What follows '#' in `src` names the one element to draw.
        if (hash != std::string::npos) variant.only = text("src").substr(hash + 1);
        return variant;
    }

    // The element with the keyframes: the <timeline> that the entry names, or the entry itself.
    pugi::xml_node timeline() const {
        return text("timeline").empty() ? element : shared("timeline", text("timeline"));
    }

    const pugi::xml_node element;

private:
    // The attribute's values from the outermost group down to the entry.
    std::string gathered(const char* name) const {
        // Each outer value goes in front, so a group's words precede those of the entry. A missing
        // attribute adds only a space.
        std::string all;
        for (pugi::xml_node node = element; node; node = node.parent())
            all.insert(0, fmt::format(" {}", node.attribute(name).value()));
        return all;
    }
    pugi::xml_node shared(const char* kind, const std::string& name) const {
        // Searches only the direct children of the root element, so a palette or timeline inside a
        // group is not found.
        const pugi::xml_node found = element.root().first_child().find_child_by_attribute(kind, "name", name.c_str());
        if (!found) throw Fault(fmt::format("the list has no {} \"{}\"", kind, name));
        return found;
    }
    std::string paletteColors() const {
        std::string colors;
        for (const std::string& name : words(gathered("palette")))
            colors += fmt::format(" {}", shared("palette", name).attribute("recolor").value());
        return colors;
    }

    std::filesystem::path list_;
};

Atlas::Atlas(const std::filesystem::path& folder, const std::string* previewPrefix)
    : folder_(folder), previewPrefix_(previewPrefix) {
    description_.append_child("atlas");
    // A directory is listed in no fixed order; the set sorts the paths, so the pictures are
    // collected in the same order each time.
    const std::set<std::filesystem::path> files(std::filesystem::directory_iterator(folder), {});
    for (const std::filesystem::path& file : files) {
        if (file.extension() != ".xml") continue;
        pugi::xml_document list;
        loadXml(list, file, sources_);
        readGroup(list.document_element(), file);
    }
    renderAll(pictures_);
}

void Atlas::readGroup(pugi::xml_node group, const std::filesystem::path& list) {
    for (pugi::xml_node element : group.children()) {
        const std::string_view kind = element.name(), name = element.attribute("name").value();
        // Groups are entered before the prefix is checked and outside the try, so a group's own
        // name filters nothing and a fault gets its list and entry named only once.
        if (kind == "group") readGroup(element, list);
        if (kind == "group" || kind == "palette" || kind == "timeline") continue;
        if (previewPrefix_ && !name.starts_with(*previewPrefix_)) continue;
        try {
            readEntry({element, list});
        } catch (const Fault& fault) {
            throw Fault(fmt::format("{}: \"{}\": {}", list.string(), name, fault.what()));
        }
    }
}

void Atlas::readEntry(const Entry& entry) {
    const std::string kind = entry.element.name(), name = entry.text("name");
    Drawing drawing(entry.file(), entry.variant(), sources_);
    // Without a `view`, the drawing's own is used.
    const Box view = entry.text("view").empty() ? drawing.view() : parseBox(entry.text("view"));
    if (kind == "picture")
        add(entry, name, drawing, view, entry.number("scale", "1"));
    else if (kind == "frames")
        addFrames(entry, drawing, view, name);
    else if (kind == "clip" && previewPrefix_)
        addFrames(entry, drawing, view, name + "-{:04}");
    else if (kind == "clip")
        addClip(entry, drawing, view);
    else
        throw Fault("a list has no <" + kind + ">");
}

void Atlas::addFrames(const Entry& entry, Drawing& drawing, const Box& view, const std::string& pattern) {
    if (pattern.find('{') == std::string::npos) throw Fault("the name needs a {} for the frame's number");
    Rig rig(drawing, entry.timeline());
    // `frames` is the last number, not a count: first="3" frames="5" gives frames 3, 4 and 5.
    for (int frame = static_cast<int>(entry.number("first", "1")); frame <= entry.frameCount(); ++frame) {
        // One drawing serves all frames, so it must be posed before add takes its text.
        rig.pose(frame);
        add(entry, fmt::format(fmt::runtime(pattern), frame), drawing, view, entry.number("scale", "1"));
    }
}

// Stores one picture per layer and, for each frame, where that layer goes. The canvas reaches half
// a view beyond every side: a view of 0 0 40 20 gives -20 -10 80 40.
void Atlas::addClip(const Entry& entry, Drawing& drawing, const Box& view) {
    pugi::xml_node clip = description_.document_element().append_child("clip");
    setAttribute(clip, "name", entry.text("name"));
    setAttribute(clip, "fps", entry.text("fps", "30"));
    setAttribute(clip, "frames", std::to_string(entry.frameCount()));
    setAttribute(clip, "bounds", fmt::format("{} {} {} {}", view.x, view.y, view.width, view.height));
    for (const char* kind : {"label", "jump"})
        for (pugi::xml_node mark : entry.timeline().children(kind)) clip.append_copy(mark);

    // A part that rests outside the view may well move into it.
    const Box canvas{view.x - view.width / 2, view.y - view.height / 2, 2 * view.width, 2 * view.height};
    Rig rig(drawing, entry.timeline());
    int count = 0;
    for (const Rig::Layer& layer : rig.cutIntoLayers()) {
        const std::string name = fmt::format("{}/{}", entry.text("name"), ++count);
        // The layer is revealed only while add takes the drawing's text, so that it stays out of
        // the pictures of later layers.
        Rig::reveal(layer, true);
        add(entry, name, drawing, canvas, 1);
        Rig::reveal(layer, false);

        std::string placements;
        for (int frame = 1; frame <= entry.frameCount(); ++frame) {
            auto [m, opacity] = rig.place(layer, frame);
            // The picture's origin is the canvas's corner, so this shift comes before the layer's
            // own movement: with a canvas at -20 -10, the picture's point 20 10 is the drawing's 0
            // 0.
            cairo_matrix_translate(&m, canvas.x, canvas.y);
            // Seven numbers a frame: four of the matrix, two of the offset, then the opacity.
            placements += fmt::format("{:.5g} {:.5g} {:.5g} {:.5g} {:.2f} {:.2f} {:.3g} ", m.xx, m.yx, m.xy, m.yy, m.x0,
                                      m.y0, opacity);
        }
        pugi::xml_node element = clip.append_child("layer");
        setAttribute(element, "picture", name);
        element.text().set(placements.c_str());
    }
}

void Atlas::add(const Entry& entry, const std::string& name, const Drawing& drawing, const Box& view, double scale) {
    if (name.empty()) throw Fault("the entry has no name");
    // `pictures_` gathers all lists of the folder, so a name must be unique across them, not just
    // within its own list.
    if (std::ranges::count(pictures_, name, &Picture::name) > 0) throw Fault("the name \"" + name + "\" is repeated");
    // The scale changes the logical size, so a 40 x 20 view at scale 2 counts as 80 x 40; the
    // density is passed on apart from it.
    pictures_.push_back({name, entry.file().string(), drawing.text(view), view.width * scale, view.height * scale,
                         entry.number("density", "1")});
}

void Atlas::bake(const std::filesystem::path& target) {
    const std::optional<Sheet> sheet = pack(pictures_);
    if (!sheet) throw Fault(fmt::format("{0}: the pictures do not fit into {1} x {1}", folder_.string(), kLargestSide));
    for (size_t i = 0; i < pictures_.size(); ++i) {
        const Picture& picture = pictures_[i];
        // Places come in the order of the pictures, so one index serves both.
        const Area& place = sheet->places[i];
        pugi::xml_node element = description_.document_element().append_child("picture");
        setAttribute(element, "name", picture.name);
        for (const auto& [name, value] :
             {std::pair{"x", place.x}, {"y", place.y}, {"width", place.width}, {"height", place.height}})
            setAttribute(element, name, std::to_string(value));
        // The offset is negated: a picture trimmed by 5 on the left and 3 at the top gets "-5 -3",
        // followed by its untrimmed size.
        setAttribute(
            element, "frame",
            fmt::format("{} {} {} {}", -picture.trimmed.x, -picture.trimmed.y, picture.fullWidth, picture.fullHeight));
        std::string parts;
        for (const Area& part : picture.solid)
            parts += fmt::format("{}{} {} {} {}", parts.empty() ? "" : " ", part.x, part.y, part.width, part.height);
        // Written even when empty, whereas corners, clear, fill and detail are left out when there
        // are none.
        setAttribute(element, "solid", parts);
        std::string lines;
        for (const auto& [a, b, c] : picture.corners)
            lines += fmt::format("{}{} {} {}", lines.empty() ? "" : " ", a, b, c);
        if (!lines.empty()) setAttribute(element, "corners", lines);
        if (const Area& hole = picture.clear; hole.width > 0)
            setAttribute(element, "clear", fmt::format("{} {} {} {}", hole.x, hole.y, hole.width, hole.height));
        if (picture.fill != 0) {
            const Area& detail = picture.detail;
            setAttribute(element, "fill", straightColour(picture.fill));
            setAttribute(element, "detail",
                         fmt::format("{} {} {} {}", detail.x, detail.y, detail.width, detail.height));
        }
        setAttribute(element, "size", fmt::format("{:g} {:g}", picture.logicalWidth, picture.logicalHeight));
    }
    std::filesystem::create_directories(target.parent_path());
    sheet->pixels.save(target.string() + ".png");
    if (!description_.save_file((target.string() + ".xml").c_str()))
        throw Fault(target.string() + ".xml: cannot be written");
}

void Atlas::preview(const std::filesystem::path& folder) {
    std::filesystem::create_directories(folder);
    for (const Picture& picture : pictures_) picture.untrimmed().save(folder / (picture.name + ".png"));
}

}  // namespace baker
