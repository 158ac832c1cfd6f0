#include "tests/support/Harness.h"

#include <nlohmann/json.hpp>
#include <thread>

#include "Game/data/config/DLang.h"
#include "Game/data/resource/Assets.h"

namespace kivor::test {
namespace {

constexpr int kPatienceSteps = 2 * kStepsPerSecond;

void forEachNode(const Node& node, bool onlyShown, const std::function<void(Node&)>& visit) {
    const auto* sprite = dynamic_cast<const Sprite*>(&node);
    if (!sprite) return;
    for (const auto& child : sprite->children()) {
        // A clear quad counts as shown: it is there to be touched.
        const bool isSeen = child->alpha() > 0 || dynamic_cast<const Quad*>(child.get());
        if (onlyShown && (!child->visible() || child->isMask() || !isSeen)) continue;
        visit(*child);
        forEachNode(*child, onlyShown, visit);
    }
}

// A name that is no key must not count as a missing text.
std::string textOfKey(const std::string& key) {
    const std::set<std::string> missing = DLang::missing;
    std::string text = DLang::getText(key);
    DLang::missing = missing;
    return text;
}

bool reaches(Point point, const Node& node) {
    const Node* hit = stage().nodeAt(point);
    if (!hit) return false;
    if (node.contains(*hit)) return true;
    // A button takes the touches of its parts, and an untouchable label passes its own on to a neighbour.
    return hit->contains(node) || (!node.takesTouches() && node.parent()->takesTouches() &&
                                   node.parent()->contains(*hit) && dynamic_cast<const TextField*>(&node));
}

// The middle if a finger reaches the node there, else the nearest such point of a grid over it.
std::optional<Point> reachableSpot(const Node& node) {
    const Rect box = node.stageBounds();
    const Rect screen{0, 0, stage().stageWidth(), stage().stageHeight()};
    for (double down : {0.5, 0.35, 0.65, 0.2, 0.8})
        for (double across : {0.5, 0.35, 0.65, 0.2, 0.8}) {
            const Point point{box.x + box.width * across, box.y + box.height * down};
            if (screen.contains(point) && reaches(point, node)) return point;
        }
    return {};
}

std::optional<Point> reachableSpot(const std::string& name) {
    const std::vector<Node*> found = Harness::findAll(name);
    // The topmost first; a reversed range would need <ranges>, which the linter cannot read with this library.
    for (auto node = found.rbegin(); node != found.rend(); ++node)  // NOLINT(modernize-loop-convert)
        if (const std::optional<Point> spot = reachableSpot(**node)) return spot;
    return {};
}

}  // namespace

Harness::Harness() {
    Assets::missing.clear();
    DLang::missing.clear();
}

Harness::~Harness() = default;

void Harness::start(const std::function<void(MPlayer&)>& prepare) {
    MPlayer veteran;
    veteran.uid = "0123456789abcdef";
    veteran.isTutorialComplete = veteran.isRate = true;
    veteran.tm_daily = now();
    if (prepare) prepare(veteran);
    storage.write(MPlayer::kSaveFile, MPlayer::encodeSave(veteran.getData()));
    restart();
}

void Harness::launch() {
    main_.reset();
    boot();
    main_ = std::make_unique<Main>();
}

// Starting takes no time on the wall clock, so that a stamp that a test has prepared is as old as it says.
void Harness::restart() {
    launch();
    while (!GameBase::core) {
        if (decodingThreads > 0) std::this_thread::yield();
        runtime().step();
    }
    runtime().step();
    while (server.isBusy()) server.poll();
    runtime().step();
    inspect();
}

void Harness::startAsNewPlayer() {
    restart();
    tap("txt_save");
    awaitAnswers();
}

std::unique_ptr<MPlayer> Harness::saved() const {
    auto copy = std::make_unique<MPlayer>();
    copy->update(MPlayer::decodeSave(storage.read(MPlayer::kSaveFile).value()).value());
    return copy;
}

std::vector<Node*> Harness::findAll(const std::string& name, const Node& within) {
    const std::string keyed = textOfKey(name);
    std::vector<Node*> found;
    forEachNode(within, true, [&](Node& node) {
        const auto* image = dynamic_cast<const Image*>(&node);
        const auto* field = dynamic_cast<const TextField*>(&node);
        const bool readsSo = field && (field->text() == name || (!keyed.empty() && field->text() == keyed));
        if (node.name() == name || (image && image->texture().name == name) || readsSo) found.push_back(&node);
    });
    return found;
}

Node& Harness::topmost(const std::string& name, const Node& within) {
    const std::vector<Node*> found = findAll(name, within);
    if (found.empty()) throw std::runtime_error("\"" + name + "\" is not shown");
    return *found.back();
}

// A player looks before the next tap, so a tap does not come within the shadow that the last one left.
Point Harness::spotOf(const std::string& name) {
    for (int waited = 0; waited < kPatienceSteps; ++waited, step()) {
        const std::optional<Point> spot = reachableSpot(name);
        if (spot && !stage().holdsBack(*spot)) return *spot;
    }
    throw std::runtime_error("\"" + name + (shows(name) ? "\" is covered or off the stage" : "\" is not shown"));
}

Point Harness::spotOf(const Node& node) {
    if (const std::optional<Point> spot = reachableSpot(node)) return *spot;
    throw std::runtime_error("the node is hidden, covered or off the stage");
}

bool Harness::canTap(const std::string& name) { return reachableSpot(name).has_value(); }

std::string Harness::textOf(const std::string& name) {
    const Node& node = find(name);
    if (const auto* field = dynamic_cast<const TextField*>(&node)) return field->text();
    return texts(node).at(0);
}

std::vector<TimelineClip*> Harness::clips() {
    std::vector<TimelineClip*> found;
    forEachNode(*Main::flash_container, false, [&](Node& node) {
        if (auto* clip = dynamic_cast<TimelineClip*>(&node)) found.push_back(clip);
    });
    return found;
}

std::vector<std::string> Harness::texts(const Node& within) {
    std::vector<std::string> found;
    forEachNode(within, true, [&](const Node& node) {
        if (const auto* field = dynamic_cast<const TextField*>(&node)) found.push_back(field->text());
    });
    return found;
}

std::array<size_t, 3> Harness::census() {
    size_t nodes = 0;
    forEachNode(stage(), false, [&](const Node&) { ++nodes; });
    return {scheduler().runningCount(), stage().listenerCount() + player().listenerCount(), nodes};
}

void Harness::inspect() {
    forEachNode(stage(), true, [&](const Node& node) {
        const auto* field = dynamic_cast<const TextField*>(&node);
        if (!field) return;
        const bool isCut = field->autoSize() != AutoSize::Shrink && !field->layout().fits;
        if (isCut || field->text().find("-b-") != std::string::npos) misfits_.insert(field->text());
    });
}

std::set<std::string> Harness::faults() const {
    std::set<std::string> all;
    for (const std::string& name : Assets::missing) all.insert("no picture " + name);
    for (const std::string& key : DLang::missing) all.insert("no text " + key);
    for (const std::string& text : misfits_) all.insert("does not fit: " + text);
    return all;
}

}  // namespace kivor::test
