// The real game on the shipped assets, played by taps through the real hit test.
//
// Things on the stage are named by a node's name, a picture's name, a text's key, or the text itself. What cannot be
// found or reached throws, and so fails the test.
#pragma once

#include <set>

#include "Game/GameBase.h"
#include "Game/models/MPlayer.h"
#include "Main.h"
#include "platform/display/TextField.h"
#include "tests/support/Sandbox.h"

namespace kivor::test {

using namespace game;

class Harness : public Sandbox {
public:
    Harness();
    ~Harness() override;

    // Saves a player who is past registration and the tutorial and has had today's bonus, changed by `prepare`, and
    // starts the game up to the main menu.
    void start(const std::function<void(MPlayer&)>& prepare = {});
    // Starts the game on whatever the folder holds, up to the main menu or the registration window.
    void restart();
    // Starts the game and runs no step of it.
    void launch();
    // From an empty folder through registration.
    void startAsNewPlayer();

    static MPlayer& player() { return *GameBase::m_player; }
    // The player as the save file has them.
    std::unique_ptr<MPlayer> saved() const;

    // Taps each in turn, and waits for a moving one to come to rest under the finger.
    template <class... Names>
    void tap(const Names&... names) {
        (tapAt(spotOf(names)), ...);
    }
    // A point at which a finger reaches the thing; of several such things, the topmost.
    Point spotOf(const std::string& name);
    static Point spotOf(const Node& node);
    static bool canTap(const std::string& name);

    // Shown means visible and not transparent, even if something lies over it.
    static bool shows(const std::string& name) { return !findAll(name).empty(); }
    // Bottom first.
    static std::vector<Node*> findAll(const std::string& name, const Node& within = stage());
    // The topmost one.
    template <class T = Node>
    static T& find(const std::string& name, const Node& within = stage()) {
        return dynamic_cast<T&>(topmost(name, within));
    }
    // The text of the topmost text field of that name, or of the first one inside the thing of that name.
    static std::string textOf(const std::string& name);
    // The timeline clips on the overlay, bottom first, shown or not. A clip shows only while its screen's do.
    static std::vector<TimelineClip*> clips();
    // Every text that is shown, bottom first.
    static std::vector<std::string> texts(const Node& within = stage());
    // The running timers, tweens and clips, the subscriptions to the stage and the player, and the nodes. It comes out
    // the same before a scene opens and after it has closed.
    static std::array<size_t, 3> census();

    // Missing pictures, missing text keys, and texts that did not fit their fields.
    std::set<std::string> faults() const;

protected:
    void inspect() override;

private:
    static Node& topmost(const std::string& name, const Node& within);

    std::unique_ptr<Main> main_;
    std::set<std::string> misfits_;
};

}  // namespace kivor::test
