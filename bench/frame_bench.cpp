// What a frame costs at 1000x730, against the floor: one blended full-window picture drawn with bare OpenGL calls.
#include <GLES2/gl2.h>
#include <benchmark/benchmark.h>

#include "Game/data/resource/Assets.h"
#include "bench/Timing.h"
#include "platform/render/Renderer.h"
#include "tests/screens/Tour.h"

namespace kivor::test {
namespace {

constexpr int kFramesAtAStop = 40, kMovingPictures = 2000;

class Floor {
public:
    Floor() {
        Sandbox::renderer();
        program_ = glCreateProgram();
        attach(GL_VERTEX_SHADER,
               "attribute vec2 corner; varying vec2 uv;"
               "void main() { uv = corner; gl_Position = vec4(corner * 2.0 - 1.0, 0.0, 1.0); }");
        attach(GL_FRAGMENT_SHADER,
               "precision highp float; uniform sampler2D picture; varying vec2 uv;"
               "void main() { gl_FragColor = texture2D(picture, uv); }");
        glBindAttribLocation(program_, 0, "corner");
        glLinkProgram(program_);

        const std::vector<uint8_t> pixels(4UL * kDesignWidth * kDesignHeight, 128);
        glGenTextures(1, &texture_);
        glBindTexture(GL_TEXTURE_2D, texture_);
        glTexImage2D(GL_TEXTURE_2D, 0, GL_RGBA, kDesignWidth, kDesignHeight, 0, GL_RGBA, GL_UNSIGNED_BYTE,
                     pixels.data());
        glTexParameteri(GL_TEXTURE_2D, GL_TEXTURE_MIN_FILTER, GL_LINEAR);
        for (GLenum wrap : {GL_TEXTURE_WRAP_S, GL_TEXTURE_WRAP_T})
            glTexParameteri(GL_TEXTURE_2D, wrap, GL_CLAMP_TO_EDGE);
    }

    static void draw() {
        static const Floor floor;
        static constexpr std::array<float, 8> kCorners = {0, 0, 1, 0, 0, 1, 1, 1};
        glBindFramebuffer(GL_FRAMEBUFFER, 0);
        glViewport(0, 0, kDesignWidth, kDesignHeight);
        glUseProgram(floor.program_);
        glBindTexture(GL_TEXTURE_2D, floor.texture_);
        glBindBuffer(GL_ARRAY_BUFFER, 0);
        glEnableVertexAttribArray(0);
        glVertexAttribPointer(0, 2, GL_FLOAT, GL_FALSE, 0, kCorners.data());
        glEnable(GL_BLEND);
        glBlendFunc(GL_ONE, GL_ONE_MINUS_SRC_ALPHA);
        glDrawArrays(GL_TRIANGLE_STRIP, 0, 4);
        glFinish();
    }

private:
    void attach(GLenum kind, const char* source) const {
        const GLuint shader = glCreateShader(kind);
        glShaderSource(shader, 1, &source, nullptr);
        glCompileShader(shader);
        glAttachShader(program_, shader);
    }

    GLuint program_ = 0, texture_ = 0;
};

void drawFrame() {
    Sandbox::renderer().invalidate();
    Sandbox::renderer().draw(stage());
    glFinish();
}

void FloorFrame(benchmark::State& state) {
    Floor::draw();
    while (state.KeepRunning()) Floor::draw();
}
BENCHMARK(FloorFrame)->Unit(benchmark::kMillisecond)->UseRealTime();

void MovingPictures(benchmark::State& state) {
    Harness game;
    game.start();
    GameBase::core->setVisible(false);
    Sprite& swarm = stage().add<Sprite>();
    for (int i = 0; i < kMovingPictures; ++i)
        swarm.add<Image>(Assets::getTexture("aksesuar", numbered("ring_", i % 9 + 1)));
    drawFrame();
    while (state.KeepRunning()) {
        for (const auto& picture : swarm.children())
            picture->setPosition(game.random.next() * kDesignWidth, game.random.next() * kDesignHeight);
        drawFrame();
    }
    state.counters["draw_calls"] = static_cast<double>(Sandbox::renderer().drawCalls());
}
BENCHMARK(MovingPictures)->Unit(benchmark::kMillisecond)->UseRealTime();

struct FrameCost {
    double floors, outsideGlMs;
};

FrameCost measureFrames(Tour& tour) {
    Timing floor, frame, outsideGl;
    drawFrame();
    for (int i = 0; i < kFramesAtAStop; ++i) {
        floor.take(Floor::draw);
        frame.take([&] {
            outsideGl.take([&] {
                tour.step();
                benchmark::DoNotOptimize(Sandbox::renderer().build(stage()));
            });
            drawFrame();
        });
    }
    return {frame.medianMs() / floor.medianMs(), outsideGl.medianMs()};
}

// Measuring lets time pass, so the tour is walked anew for each stop. False when it has no stop of that number.
bool measureStop(Tour::Maker make, int wanted, benchmark::State& state) {
    struct Arrived {};
    const std::unique_ptr<Tour> tour = make();
    tour->shoot = [&, number = 0](const std::string& name) mutable {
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
BENCHMARK(ScreenFrames)->Iterations(1)->Unit(benchmark::kSecond);

}  // namespace
}  // namespace kivor::test
