/*
 * Turns keyframes from a timeline into a matrix and an opacity for each part at a frame. The
 * constructor fills the table of parts, reading a part's rest state once, when it is first named.
 * `pose` and `place` both get a part's movement from `Part::motion`, which samples its tracks. The
 * first writes into the drawing; the second reads rest transforms from it, so it needs a drawing
 * that `pose` has not rewritten.
 */
#include "Rig.h"

#include <fmt/format.h>

#include <algorithm>
#include <cmath>
#include <numbers>
#include <sstream>

namespace baker {
namespace {

constexpr cairo_matrix_t kIdentity{1, 0, 0, 1, 0, 0};
constexpr double kDegree = std::numbers::pi / 180;

// The transform that applies `inner` first.
cairo_matrix_t operator*(const cairo_matrix_t& outer, const cairo_matrix_t& inner) {
    cairo_matrix_t result;
    cairo_matrix_multiply(&result, &inner, &outer);
    return result;
}

cairo_matrix_t translation(double x, double y) { return {1, 0, 0, 1, x, y}; }

cairo_matrix_t rotation(double degrees) {
    const double sine = std::sin(degrees * kDegree), cosine = std::cos(degrees * kDegree);
    return {cosine, sine, -sine, cosine, 0, 0};
}

cairo_matrix_t transformStep(const std::string& name, std::vector<double> n) {
    // A single factor must be copied before the padding below, which would make the y scale 0. For
    // the rest, 0 suits an omitted value: rotate(90) turns about the origin.
    if (name == "scale" && n.size() == 1) n.push_back(n[0]);
    n.resize(6);
    if (name == "translate") return translation(n[0], n[1]);
    if (name == "scale") return {n[0], 0, 0, n[1], 0, 0};
    if (name == "rotate") return translation(n[1], n[2]) * rotation(n[0]) * translation(-n[1], -n[2]);
    if (name == "skewX") return {1, 0, std::tan(n[0] * kDegree), 1, 0, 0};
    if (name == "skewY") return {1, std::tan(n[0] * kDegree), 0, 1, 0, 0};
    if (name == "matrix") return {n[0], n[1], n[2], n[3], n[4], n[5]};
    throw Fault("unknown transform \"" + name + "\"");
}

cairo_matrix_t transformOf(pugi::xml_node element) {
    cairo_matrix_t matrix = kIdentity;
    std::istringstream stream(element.attribute("transform").value());
    // Steps multiply on in reading order, so the last one listed reaches the points first:
    // "translate(10) scale(2)" takes x = 3 to 16.
    for (std::string name, values; std::getline(stream >> std::ws, name, '(') && std::getline(stream, values, ')');)
        matrix = matrix * transformStep(name, numbers(values));
    return matrix;
}

double number(const std::string& text) {
    const std::vector<double> values = numbers(text);
    if (values.size() != 1) throw Fault("\"" + text + "\" is not a number");
    return values[0];
}

}  // namespace

// Needs at least one key, which `motion` checks. A positive shift runs the track ahead: with 3,
// frame 1 shows what is keyed at 4.
double Rig::Track::at(double frame) const {
    frame += shift;
    // Wraps into the range from 1 up to, but not including, 1 + period. With a period of 24, frame
    // 25 becomes 1 and frame 0 becomes 24.
    if (period > 0) frame = 1 + frame - 1 - period * std::floor((frame - 1) / period);
    const auto next = keys.upper_bound(frame);
    if (period <= 0 && next == keys.begin()) return next->second.value;
    if (period <= 0 && next == keys.end()) return keys.rbegin()->second.value;

    // A repeating track runs from its last key on to the first one of the next round.
    const bool beforeFirst = next == keys.begin(), afterLast = next == keys.end();
    const auto& from = beforeFirst ? *keys.rbegin() : *std::prev(next);
    const auto& to = afterLast ? *keys.begin() : *next;
    // With period 24 and keys at 5 and 17, frame 21 lies between 17 and 29, a share of 1/3, and
    // frame 2 between -7 and 5, a share of 3/4. A single key is one period away from itself.
    const double start = from.first - (beforeFirst ? period : 0), end = to.first + (afterLast ? period : 0);
    double share = (frame - start) / (end - start);
    if (to.second.ease == Ease::Step) share = 0;
    // Half a cosine wave, slow at both ends: a share of 0.25 becomes about 0.146.
    if (to.second.ease == Ease::Smooth) share = (1 - std::cos(share * std::numbers::pi)) / 2;
    return std::lerp(from.second.value, to.second.value, share);
}

Rig::Placement Rig::Part::motion(int frame) const {
    std::array<double, kChannels> v{};
    for (size_t channel = 0; channel < v.size(); ++channel)
        v[channel] = tracks[channel].keys.empty() ? resting(channel) : tracks[channel].at(frame);
    // Reads from right to left: scale and turn about the pivot, shift, then apply the rest
    // transform, so channels work in the part's own coordinates. The opacity here leaves out the
    // rest opacity.
    return {rest * translation(pivot[0] + v[kX], pivot[1] + v[kY]) * rotation(v[kRotate]) *
                cairo_matrix_t{v[kScaleX], 0, 0, v[kScaleY], 0, 0} * translation(-pivot[0], -pivot[1]),
            v[kOpacity]};
}

Rig::Rig(Drawing& drawing, pugi::xml_node timeline) : drawing_(drawing) {
    // Poses go first because they add rest keys to every channel of the parts known by then. A
    // track read later replaces its whole channel, so it wins over them.
    readPoses(timeline);
    for (pugi::xml_node track : timeline.children("track")) readTrack(track);
}

std::vector<Rig::Channel> Rig::channels(const std::string& name) {
    static const std::map<std::string, std::vector<Channel>> kNames = {
        {"x", {kX}},       {"y", {kY}},       {"r", {kRotate}},       {"s", {kScaleX, kScaleY}},
        {"sx", {kScaleX}}, {"sy", {kScaleY}}, {"opacity", {kOpacity}}};
    const auto found = kNames.find(name);
    if (found == kNames.end()) throw Fault("a part has no channel \"" + name + "\"");
    return found->second;
}

Rig::Ease Rig::easeOf(pugi::xml_node element) {
    const std::string name = element.attribute("ease").as_string("smooth");
    if (name == "smooth") return Ease::Smooth;
    if (name == "linear") return Ease::Linear;
    if (name == "step") return Ease::Step;
    throw Fault("unknown ease \"" + name + "\"");
}

Rig::Part& Rig::part(pugi::xml_node element) {
    const auto [entry, isNew] = parts_.try_emplace(element);
    if (isNew) {
        std::vector<double> pivot = numbers(element.attribute("data-pivot").value());
        pivot.resize(2);
        // Read on the first call only, before `pose` can overwrite these attributes.
        entry->second = {{}, transformOf(element), element.attribute("opacity").as_double(1), {pivot[0], pivot[1]}};
    }
    return entry->second;
}

void Rig::readTrack(pugi::xml_node track) {
    static const std::set<std::string> kSettings = {"part", "ease", "period", "shift", "stagger"};
    double shift = track.attribute("shift").as_double();
    for (const std::string& name : words(track.attribute("part").value()))
        for (pugi::xml_node element : drawing_.find(name)) {
            for (pugi::xml_attribute attribute : track.attributes()) {
                if (kSettings.contains(attribute.name())) continue;
                Track keyed{{}, track.attribute("period").as_double(), shift};
                for (const auto& [frame, value] : pairs(attribute.value()))
                    keyed.keys[number(frame)] = {number(value), easeOf(track)};
                for (Channel channel : channels(attribute.name())) part(element).tracks[channel] = keyed;
            }
            // Grows across all names in the list: from 0, a stagger of 3 gives successive elements
            // 0, 3 and 6.
            shift += track.attribute("stagger").as_double();
        }
}

// A pose is a key for every part that any pose names; what it does not mention is at rest.
void Rig::readPoses(pugi::xml_node timeline) {
    for (pugi::xml_node pose : timeline.children("pose")) {
        std::istringstream clauses(pose.text().get());
        for (std::string clause; std::getline(clauses, clause, ';');) {
            const std::vector<std::string> terms = words(clause);
            // The first term names the elements, the others are settings, as in "arm r=30 x=2".
            for (size_t i = 1; i < terms.size(); ++i) {
                const size_t equals = terms[i].find('=');
                for (pugi::xml_node element : drawing_.find(terms[0]))
                    for (Channel channel : channels(terms[i].substr(0, equals)))
                        for (double frame : numbers(pose.attribute("frame").value()))
                            part(element).tracks[channel].keys[frame] = {number(terms[i].substr(equals + 1)),
                                                                         easeOf(pose)};
            }
        }
    }
    // Needs its own pass, since a part named only in the last pose also needs keys at earlier
    // frames. With "arm r=30" at 1 and "leg x=5" at 10, arm gets r = 0 at 10 and leg x = 0 at 1.
    // Keys already set stay.
    for (pugi::xml_node pose : timeline.children("pose"))
        for (double frame : numbers(pose.attribute("frame").value()))
            for (auto& [element, posed] : parts_)
                for (size_t channel = 0; channel < kChannels; ++channel)
                    posed.tracks[channel].keys.try_emplace(frame, Key{resting(channel), easeOf(pose)});
}

void Rig::pose(int frame) {
    for (const auto& [element, posed] : parts_) {
        // Starts from the stored rest, not the current attributes, so frames can be posed in any
        // order.
        const auto [m, opacity] = posed.motion(frame);
        setAttribute(element, "transform",
                     fmt::format("matrix({} {} {} {} {} {})", m.xx, m.yx, m.xy, m.yy, m.x0, m.y0));
        setAttribute(element, "opacity", fmt::format("{}", opacity * posed.restOpacity));
    }
}

std::vector<Rig::Layer> Rig::cutIntoLayers() {
    std::vector<Layer> layers;
    cut(drawing_.root(), {}, layers);
    for (const Layer& layer : layers) reveal(layer, false);
    return layers;
}

void Rig::cut(pugi::xml_node element, pugi::xml_node owner, std::vector<Layer>& layers) {
    if (!isDrawn(element) || element.attribute("display").value() == std::string_view("none")) return;
    if (parts_.contains(element)) owner = element;
    // Descends only while there are moving parts further down; any other subtree is wrapped whole.
    if (element == drawing_.root() || element.find_node([&](pugi::xml_node node) { return parts_.contains(node); })) {
        // Copied because `wrap` edits the tree during the walk.
        for (pugi::xml_node child : std::vector<pugi::xml_node>(element.begin(), element.end()))
            cut(child, owner, layers);
        return;
    }
    // A part that returns after another gets a new layer, which keeps the stacking order: body,
    // arm, body makes three.
    if (layers.empty() || layers.back().part != owner) layers.push_back({{}, owner});
    // The wrapper is hidden rather than the shape, which a <use> in another layer may still need.
    layers.back().wrappers.push_back(wrap(element, "g"));
}

void Rig::reveal(const Layer& layer, bool shown) {
    for (pugi::xml_node wrapper : layer.wrappers) setAttribute(wrapper, "display", shown ? "inline" : "none");
}

Rig::Placement Rig::place(const Layer& layer, int frame) const {
    Placement moved{kIdentity};
    cairo_matrix_t rest = kIdentity;
    // With no part the loop is skipped, and the layer stays put at opacity 1.
    for (pugi::xml_node element = layer.part; element; element = element.parent()) {
        const auto moving = parts_.find(element);
        const cairo_matrix_t own = transformOf(element);
        const Placement step = moving == parts_.end() ? Placement{own} : moving->second.motion(frame);
        moved = {step.matrix * moved.matrix, step.opacity * moved.opacity};
        rest = own * rest;
    }
    // The inverse takes a point from where it is drawn back to the part's own coordinates, and
    // `moved` carries it to its posed place. A rest of translate(10) with x = 5 gives 15 - 10, a
    // shift of 5.
    if (cairo_matrix_invert(&rest) != CAIRO_STATUS_SUCCESS) throw Fault("a moving part is drawn at scale 0");
    return {moved.matrix * rest, moved.opacity};
}

}  // namespace baker
