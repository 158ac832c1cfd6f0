// What a frame costs at the design size and at a large window's, each against the floor of that size: one blended
// full-window picture drawn with bare OpenGL calls.
#include <GLES2/gl2.h>
#include <benchmark/benchmark.h>

#include <map>

#include "Game/data/resource/Assets.h"
#include "bench/Timing.h"
#include "platform/base/Numbers.h"
#include "platform/render/Renderer.h"
#include "tests/screens/Tour.h"

namespace kivor::test {
namespace {

// With 40 samples the median is samples_[20] once sorted, so a few slow first frames do not move
// it.
constexpr int kFramesAtAStop = 40, kMovingPictures = 2000;

// The yardstick for a frame: one shader program and one texture as large as the window, drawn once
// over all of it. The renderer uses the same OpenGL context, so draw sets the state it needs each
// time and takes nothing over from the frame before.
class Floor {
public:
    Floor(int width, int height) : width_(width), height_(height) {
        // Called for its effect alone, as the result is dropped: the OpenGL calls below need a
        // current context.
        Sandbox::renderer();
        program_ = glCreateProgram();
        // Corners run from 0 to 1 and clip space from -1 to 1, so 0 becomes -1 and 1 stays 1,
        // which fills the viewport. The same numbers serve as texture coordinates.
        attach(GL_VERTEX_SHADER,
               "attribute vec2 corner; varying vec2 uv;"
               "void main() { uv = corner; gl_Position = vec4(corner * 2.0 - 1.0, 0.0, 1.0); }");
        attach(GL_FRAGMENT_SHADER,
               "precision highp float; uniform sampler2D picture; varying vec2 uv;"
               "void main() { gl_FragColor = texture2D(picture, uv); }");
        // A location takes effect only at the next link, so this must come before it. Drawing then
        // uses slot 0 without asking for it.
        glBindAttribLocation(program_, 0, "corner");
        glLinkProgram(program_);

        // Four bytes a pixel, all 128: a half-transparent grey, so that blending has real work to
        // do.
        const std::vector<uint8_t> pixels(4UL * width * height, 128);
        glGenTextures(1, &texture_);
        glBindTexture(GL_TEXTURE_2D, texture_);
        glTexImage2D(GL_TEXTURE_2D, 0, GL_RGBA, width, height, 0, GL_RGBA, GL_UNSIGNED_BYTE, pixels.data());
        // Only level 0 is uploaded, and the default filter expects mipmaps: without this the
        // texture would be incomplete and sampled as black.
        glTexParameteri(GL_TEXTURE_2D, GL_TEXTURE_MIN_FILTER, GL_LINEAR);
        // OpenGL ES 2 samples a texture whose sides are not powers of two only when it is clamped
        // on both axes.
        for (GLenum wrap : {GL_TEXTURE_WRAP_S, GL_TEXTURE_WRAP_T})
            glTexParameteri(GL_TEXTURE_2D, wrap, GL_CLAMP_TO_EDGE);
    }

    // One floor of each size is made, on first use.
    static void draw(int width = kDesignWidth, int height = kDesignHeight) {
        static std::map<std::pair<int, int>, Floor> floors;
        // The sizes are the key and also the constructor's arguments. try_emplace compiles and
        // uploads only when the key is new, and that costs far more than a draw.
        const Floor& floor = floors.try_emplace({width, height}, width, height).first->second;
        static constexpr std::array<float, 8> kCorners = {0, 0, 1, 0, 0, 1, 1, 1};
        glBindFramebuffer(GL_FRAMEBUFFER, 0);
        glViewport(0, 0, floor.width_, floor.height_);
        glUseProgram(floor.program_);
        glBindTexture(GL_TEXTURE_2D, floor.texture_);
        // With no buffer bound, the pointer given below is read as an address in the program's own
        // memory.
        glBindBuffer(GL_ARRAY_BUFFER, 0);
        glEnableVertexAttribArray(0);
        glVertexAttribPointer(0, 2, GL_FLOAT, GL_FALSE, 0, kCorners.data());
        glEnable(GL_BLEND);
        glBlendFunc(GL_ONE, GL_ONE_MINUS_SRC_ALPHA);
        glDrawArrays(GL_TRIANGLE_STRIP, 0, 4);
        // Waits until the drawing is done. Otherwise the time would cover little more than
        // queueing the calls.
        glFinish();
    }

private:
    void attach(GLenum kind, const char* source) const {
        const GLuint shader = glCreateShader(kind);
        glShaderSource(shader, 1, &source, nullptr);
        glCompileShader(shader);
        glAttachShader(program_, shader);
    }

    int width_, height_;
    GLuint program_ = 0, texture_ = 0;
};

// Invalidated first, so that a still stage is drawn again, and finished like the floor, so that
// the two times can be compared.
void drawFrame() {
    Sandbox::renderer().invalidate();
    Sandbox::renderer().draw(stage());
    glFinish();
}

void FloorFrame(benchmark::State& state) {
    // Makes the floor of this size before the timing starts.
    Floor::draw();
    while (state.KeepRunning()) Floor::draw();
}
BENCHMARK(FloorFrame)->Unit(benchmark::kMillisecond)->UseRealTime();

void MovingPictures(benchmark::State& state) {
    Harness game;
    game.start();
    GameBase::core->setVisible(false);
    Sprite& swarm = stage().add<Sprite>();
    // The textures go round from ring_1 to ring_9, as i = 8 gives 9 and i = 9 gives 1 again, so
    // neighbours never share one.
    for (int i = 0; i < kMovingPictures; ++i)
        swarm.add<Image>(Assets::getTexture("aksesuar", numbered("ring_", i % 9 + 1)));
    drawFrame();
    while (state.KeepRunning()) {
        // The moves are inside the timed loop, so the result holds 2000 changes of position as
        // well as the drawing.
        for (const auto& picture : swarm.children())
            picture->setPosition(game.random.next() * kDesignWidth, game.random.next() * kDesignHeight);
        drawFrame();
    }
    state.counters["draw_calls"] = static_cast<double>(Sandbox::renderer().drawCalls());
}
BENCHMARK(MovingPictures)->Unit(benchmark::kMillisecond)->UseRealTime();

// The first is a ratio and the second a time: a 6 ms frame over a 2 ms floor gives 3 floors.
struct FrameCost {
    double floors, outsideGlMs;
};

// A frame is a step and its drawing. The work outside OpenGL, the step and the triangles, is timed on its own
// afterwards, by building the same frame again.
FrameCost measureFrames(Tour& tour) {
    const int width = platform::toInt(stage().stageWidth()), height = platform::toInt(stage().stageHeight());
    Timing floor, frame, outsideGl;
    drawFrame();
    for (int i = 0; i < kFramesAtAStop; ++i) {
        floor.take([&] { Floor::draw(width, height); });
        double stepMs = 0;
        frame.take([&] {
            // The step moves the tour on, so it runs once a frame, and its time is kept to count
            // in both results.
            stepMs = Timing::of([&] { tour.step(); });
            drawFrame();
        });
        outsideGl.add(stepMs + Timing::of([&] { benchmark::DoNotOptimize(Sandbox::renderer().build(stage())); }));
    }
    return {frame.medianMs() / floor.medianMs(), outsideGl.medianMs()};
}

// Measuring lets time pass, so the tour is walked anew for each stop. False when it has no stop of that number.
bool measureStop(Tour::Maker make, int wanted, benchmark::State& state) {
    // Thrown from the callback to leave the walk as soon as the wanted stop is measured. It
    // carries nothing, as the results are already in the counters.
    struct Arrived {};
    const std::unique_ptr<Tour> tour = make();
    tour->settings.window_width = static_cast<int>(state.range(0));
    tour->settings.window_height = static_cast<int>(state.range(1));
    tour->shoot = [&, number = 0](const std::string& name) mutable {
        // The count lives in the callback from call to call. With wanted = 2 the calls numbered 0
        // and 1 return, and the third is measured.
        if (number++ < wanted) return;
        const FrameCost cost = measureFrames(*tour);
        state.counters[name + ":floors"] = cost.floors;
        state.counters[name + ":ms_outside_gl"] = cost.outsideGlMs;
        throw Arrived();
    };
    try {
        tour->walk();
    } catch (const Arrived&) {
        return true;
    }
    return false;
}

void ScreenFrames(benchmark::State& state) {
    while (state.KeepRunning())
        for (const auto& [name, make] : Tour::all())
            if (name != "Wardrobe")  // sheets of many figures, which no player sees
                for (int stop = 0; measureStop(make, stop, state);) ++stop;
}
BENCHMARK(ScreenFrames)
    ->Args({kDesignWidth, kDesignHeight})
    ->Args({1920, 1080})
    ->ArgNames({"width", "height"})
    ->Iterations(1)
    ->Unit(benchmark::kSecond);

}  // namespace
}  // namespace kivor::test
