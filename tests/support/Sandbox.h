// A runtime on fake devices, with a finger and a keyboard. Platform tests use it bare; the harness puts the game on it.
#pragma once

#include "platform/display/Texture.h"
#include "tests/support/Fakes.h"
#include "tests/support/RealServer.h"

namespace platform {
class Renderer;
}

namespace kivor::test {

class Sandbox {
public:
    Sandbox();
    Sandbox(const Sandbox&) = delete;
    virtual ~Sandbox();

    // Makes a new runtime from `settings`, in place of the running one.
    void boot();

    void step(int count = 1);
    // Steps until the last step advanced idle motion, so that idle motion begun now shows at its every third step.
    void stepToIdleMotion();
    // Runs the loop for that long.
    void wait(double seconds);
    // Moves the wall clock alone, as a night's sleep does; timers do not notice.
    void skip(double seconds) { clock.origin += seconds * 1000; }
    double now() const { return clock.wallMs(); }
    // Steps until no request is open.
    void awaitAnswers();
    // Sends the requests to that server; to be called before the runtime is made.
    void connect(const RealServer& real);

    // Each of these takes one step, a drag one for the press, each move and the release.
    void press(Point position);
    void moveTo(Point position);
    void lift(Point position);
    void tapAt(Point position, int times = 1);
    void drag(Point from, Point to, int moves = 4);
    void keyDown(Key key);
    void keyUp(Key key);
    void type(const std::string& text);
    void resize(int width, int height);

    static constexpr int kLargestWidth = 1920, kLargestHeight = 1080;

    // The real renderer, on an offscreen context that all tests of a process share.
    static Renderer& renderer();
    static Pixels picture();
    bool logged(const std::string& part) const;

    Settings settings;
    std::string assetFolder;
    unsigned decodingThreads = 0;
    ScratchFolder folder;
    FakeClock clock;
    FakeRandom random;
    CountingStorage storage;
    RecordingAudio audio;
    FakeServer server;
    RecordingAds ads;
    std::vector<std::string> pages, log;

protected:
    void shutDown();
    // Called after each piece of input, and after each wait.
    virtual void inspect() {}

private:
    void act();

    std::unique_ptr<Runtime> runtime_;
};

}  // namespace kivor::test
