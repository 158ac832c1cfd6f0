/*
 * Parses an SVG file and edits its tree in place until it holds the variant asked for. The
 * constructor works in a fixed order: pick out one element, append inserts, inline uses of other
 * files, show, hide, recolour. Inlining builds a further Drawing for each such use, so the same
 * steps have already run on the content it copies in. The helpers pass pugixml handles by value,
 * and a copied handle still writes to the same document. text() finally sets the view box and
 * serialises the tree.
 */
#include "Drawing.h"

#include <fmt/format.h>

#include <algorithm>
#include <functional>
#include <iterator>
#include <sstream>

namespace baker {
namespace {

// The outermost drawing has depth 0, so eight levels of inlining pass and a ninth throws; this is
// what ends a cycle of files.
constexpr int kDeepestUse = 8;
constexpr size_t kColorLength = 7;  // "#rrggbb"

void forEachElement(pugi::xml_node element, const std::function<void(pugi::xml_node)>& visit) {
    visit(element);
    for (pugi::xml_node child : element.children())
        if (child.type() == pugi::node_element) forEachElement(child, visit);
}

// With neither attribute the result is an empty handle whose value is "", so callers may read its
// first character unchecked.
pugi::xml_attribute link(pugi::xml_node element) {
    pugi::xml_attribute plain = element.attribute("href");
    return plain ? plain : element.attribute("xlink:href");
}

// Calls `visit` with each attribute that points at an element of the same drawing, and with that element's id.
void forEachReference(pugi::xml_node root, const std::function<void(pugi::xml_attribute, const std::string&)>& visit) {
    forEachElement(root, [&](pugi::xml_node element) {
        for (pugi::xml_attribute attribute : element.attributes()) {
            const std::string value = attribute.value();
            // In "url(#sky)" the match is at 0 and the ')' at 8, which leaves 8 - 0 - 5 = 3
            // characters, "sky". A bare leading '#' counts only in the link attribute, since
            // fill="#ffffff" is a colour.
            const size_t url = value.find("url(#");
            if (url != std::string::npos)
                visit(attribute, value.substr(url + 5, value.find(')', url) - url - 5));
            else if (attribute == link(element) && value.starts_with('#'))
                visit(attribute, value.substr(1));
        }
    });
}

std::set<std::string> referencedIds(pugi::xml_node root) {
    std::set<std::string> ids;
    forEachReference(root, [&](pugi::xml_attribute, const std::string& id) { ids.insert(id); });
    return ids;
}

// Goes in document order and never enters an element that is not drawn, so nothing inside defs is
// found. Children of a match are searched too.
void collectNamed(pugi::xml_node parent, const std::string& name, std::vector<pugi::xml_node>& found) {
    for (pugi::xml_node child : parent.children()) {
        if (!isDrawn(child)) continue;
        if (isNamed(child, name)) found.push_back(child);
        collectNamed(child, name, found);
    }
}

}  // namespace

std::vector<std::string> words(const std::string& text) {
    std::istringstream stream(text);
    return {std::istream_iterator<std::string>(stream), {}};
}

// Takes a copy because commas become spaces in it. Reading stops at the first word that is no
// number; not having reached the end then tells "0 0 x 9" from a complete list. Empty text gives
// an empty list.
std::vector<double> numbers(std::string text) {
    std::replace(text.begin(), text.end(), ',', ' ');
    std::istringstream stream(text);
    std::vector<double> values{std::istream_iterator<double>(stream), {}};
    if (!stream.eof()) throw Fault(fmt::format("\"{}\" is not a list of numbers", text));
    return values;
}

std::map<std::string, std::string> pairs(const std::string& text) {
    std::map<std::string, std::string> result;
    for (const std::string& word : words(text)) {
        // Splits at the first colon, so "a:b:c" maps "a" to "b:c".
        const size_t colon = word.find(':');
        if (colon == std::string::npos) throw Fault(fmt::format("\"{}\" is not of the form a:b", word));
        result[word.substr(0, colon)] = word.substr(colon + 1);
    }
    return result;
}

Box parseBox(const std::string& text) {
    const std::vector<double> n = numbers(text);
    if (n.size() != 4 || n[2] <= 0 || n[3] <= 0) throw Fault(fmt::format("\"{}\" is not a view box", text));
    return {n[0], n[1], n[2], n[3]};
}

void loadXml(pugi::xml_document& document, const std::filesystem::path& file, Sources& sources) {
    const pugi::xml_parse_result result = document.load_file(file.c_str());
    if (!result) throw Fault(fmt::format("{}: {} (byte {})", file.string(), result.description(), result.offset));
    // The canonical path makes one entry of a file reached by different relative paths.
    sources.insert(std::filesystem::canonical(file));
}

bool isDrawn(pugi::xml_node element) {
    static const std::set<std::string_view> kDrawn = {"g",    "path",     "rect",    "circle", "ellipse", "svg",
                                                      "line", "polyline", "polygon", "text",   "use",     "image"};
    return kDrawn.contains(element.name());
}

bool isNamed(pugi::xml_node element, const std::string& name) {
    if (name == element.attribute("id").value()) return true;
    // The spaces around both sides make it a match of whole words: "sky" is found in "sky warm"
    // but not in "skyline".
    return fmt::format(" {} ", element.attribute("class").value()).find(" " + name + " ") != std::string::npos;
}

void setAttribute(pugi::xml_node element, const char* name, const std::string& value) {
    pugi::xml_attribute attribute = element.attribute(name);
    (attribute ? attribute : element.append_attribute(name)).set_value(value.c_str());
}

pugi::xml_node wrap(pugi::xml_node element, const char* parent) {
    // The wrapper goes in before the element moves, while the element still marks the place.
    pugi::xml_node wrapper = element.parent().insert_child_before(parent, element);
    wrapper.append_move(element);
    return wrapper;
}

Drawing::Drawing(const std::filesystem::path& file, const Variant& variant, Sources& sources, int depth) : file_(file) {
    if (depth > kDeepestUse) throw Fault(file.string() + ": the drawing uses itself");
    loadXml(document_, file, sources);
    if (!root().attribute("viewBox")) throw Fault(file.string() + ": the drawing has no viewBox");
    view_ = parseBox(root().attribute("viewBox").value());
    // Comes before inlining, so that files used only by removed parts are neither read nor listed
    // as sources. Slots are then looked up in what is left, and a slot outside it is a fault.
    if (!variant.only.empty()) isolate(variant.only);
    for (const auto& [slot, target] : variant.inserts)
        for (pugi::xml_node element : find(slot)) setAttribute(element.append_child("use"), "href", target);
    // Runs after the inserts, which are themselves uses to resolve, and before the steps below, so
    // that these reach names and colours of inlined drawings.
    inlineUses(sources, depth);
    for (const std::string& name : variant.show)
        for (pugi::xml_node element : find(name)) element.remove_attribute("display");
    // Hiding comes second, so a name in both lists ends up hidden.
    for (const std::string& name : variant.hide)
        for (pugi::xml_node element : find(name)) setAttribute(element, "display", "none");
    recolor(variant.colors);
}

std::vector<pugi::xml_node> Drawing::find(const std::string& name) const {
    std::vector<pugi::xml_node> found;
    collectNamed(root(), name, found);
    if (found.empty()) throw Fault(fmt::format("{}: nothing drawn is named \"{}\"", file_.string(), name));
    return found;
}

std::string Drawing::text(const Box& view) const {
    // This changes the tree although the method is const; each call overwrites the view of the one
    // before, so one drawing can give several views.
    setAttribute(root(), "viewBox", fmt::format("{} {} {} {}", view.x, view.y, view.width, view.height));
    // The view is stretched to fill the viewport, whose sides are rounded to whole pixels and may
    // differ slightly from its proportions.
    setAttribute(root(), "preserveAspectRatio", "none");
    setAttribute(root(), "xmlns:xlink", "http://www.w3.org/1999/xlink");
    root().remove_attribute("width");
    root().remove_attribute("height");
    std::ostringstream stream;
    document_.save(stream, "", pugi::format_raw);
    return stream.str();
}

// The element keeps its ancestors, for their styles and transforms; the rest stays only where it is referred to.
void Drawing::isolate(const std::string& name) {
    // Gathered before anything is removed, so references from parts about to go count as well.
    const std::set<std::string> needed = referencedIds(root());
    const auto isNeeded = [&](pugi::xml_node node) { return needed.contains(node.attribute("id").value()); };
    const pugi::xml_node picked = find(name).front();
    if (picked.attribute("data-view")) view_ = parseBox(picked.attribute("data-view").value());
    for (pugi::xml_node kept = picked; kept != root(); kept = kept.parent()) {
        kept.remove_attribute("display");
        // Walks a copy of the child list, because the body moves and removes children.
        for (pugi::xml_node sibling : std::vector<pugi::xml_node>(kept.parent().begin(), kept.parent().end())) {
            if (sibling == kept || !isDrawn(sibling)) continue;
            // find_node looks only at descendants, hence the separate test of the sibling itself.
            // Inside defs it is no longer drawn but can still be referred to.
            if (isNeeded(sibling) || sibling.find_node(isNeeded))
                wrap(sibling, "defs");
            else
                kept.parent().remove_child(sibling);
        }
    }
}

void Drawing::inlineUses(Sources& sources, int depth) {
    // Collected first, since the loop below changes the tree. A use of "#id" within the same file
    // is left to the renderer.
    std::vector<pugi::xml_node> uses;
    forEachElement(root(), [&](pugi::xml_node element) {
        if (element.name() == std::string_view("use") && link(element).value()[0] != '#') uses.push_back(element);
    });
    int count = 0;
    for (pugi::xml_node use : uses) {
        const std::string target = link(use).value();
        // "ship.svg#sail" gives the file "ship.svg" and the element "sail"; without '#', the whole
        // target is the file.
        const size_t hash = target.find('#');
        Variant variant{pairs(use.attribute("data-recolor").value()), words(use.attribute("data-show").value()),
                        words(use.attribute("data-hide").value())};
        if (hash != std::string::npos) variant.only = target.substr(hash + 1);
        // A relative target starts from this drawing's folder, while an absolute one, as inserts
        // have, replaces it.
        Drawing used(file_.parent_path() / target.substr(0, hash), variant, sources, depth + 1);
        used.prefixReferences(fmt::format("u{}-", ++count));

        // The renamed element keeps its id, classes and other attributes, so it can still be found
        // by name.
        use.set_name("g");
        use.remove_attribute(link(use));
        // A deep copy is needed because `used` and its document end with this iteration.
        pugi::xml_node content = use.append_copy(used.root());
        content.set_name("g");
        // A g ignores x and y, so they become a translation: x="10" y="5" gives "translate(10 5)",
        // and a missing one counts as 0.
        setAttribute(content, "transform",
                     fmt::format("translate({} {})", use.attribute("x").as_double(), use.attribute("y").as_double()));
    }
}

// Two inlined drawings may both have a gradient "sky". The old id lives on as a class, so lists can still name it.
void Drawing::prefixReferences(const std::string& prefix) {
    // Taken before the references are rewritten; afterwards they would no longer match the ids
    // still on the elements.
    const std::set<std::string> ids = referencedIds(root());
    forEachReference(root(), [&](pugi::xml_attribute attribute, const std::string& id) {
        std::string value = attribute.value();
        // With prefix "u1-", "url(#sky)" becomes "url(#u1-sky)".
        attribute.set_value(value.insert(value.find('#' + id) + 1, prefix).c_str());
    });
    forEachElement(root(), [&](pugi::xml_node element) {
        const std::string id = element.attribute("id").value();
        if (!ids.contains(id)) return;
        setAttribute(element, "id", prefix + id);
        setAttribute(element, "class", id + " " + element.attribute("class").value());
    });
}

void Drawing::recolor(const std::map<std::string, std::string>& colors) {
    if (colors.empty()) return;
    forEachElement(root(), [&](pugi::xml_node element) {
        for (pugi::xml_attribute attribute : element.attributes()) {
            std::string value = attribute.value();
            // The search goes on after the '#' just handled, so "#112233:#445566 #445566:#112233"
            // swaps two colours instead of changing one back. Letter case must match exactly.
            for (size_t at = value.find('#'); at != std::string::npos; at = value.find('#', at + 1)) {
                const auto color = colors.find(value.substr(at, kColorLength));
                if (color != colors.end()) attribute.set_value(value.replace(at, kColorLength, color->second).c_str());
            }
        }
    });
}

}  // namespace baker
