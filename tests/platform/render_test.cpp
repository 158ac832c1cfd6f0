#include <numbers>
#include <random>

#include "platform/display/Atlas.h"
#include "platform/display/TextField.h"
#include "platform/motion/Tween.h"
#include "platform/render/Renderer.h"
#include "tests/support/PlatformTest.h"

namespace kivor::test {
namespace {

struct Render : PlatformTest {
    static Color at(int x, int y) {
        const Pixels frame = picture();
        const uint8_t* pixel = frame.at(x, y);
        return pixel[0] << 16 | pixel[1] << 8 | pixel[2];
    }
    bool drawsAfter(double seconds) {
        wait(seconds);
        return renderer().draw(stage());
    }
    static void sway(Node& node) { tween(node, 0.7).to(Prop::X, 50).linear().repeat(Tween::kEndless); }
    // A green picture, of ink where `isInk` holds of a pixel's centre, of which nothing more is known.
    static Texture inked(int side, const std::function<bool(double, double)>& isInk) {
        Texture texture = plain(side, 0x00FF00FF);
        texture.bitmap = std::make_shared<Bitmap>(side, side, [=] {
            Pixels pixels{side, side, std::vector<uint8_t>(4UL * side * side)};
            for (int y = 0; y < side; ++y)
                for (int x = 0; x < side; ++x)
                    if (isInk(x + 0.5, y + 0.5))
                        std::copy_n(std::array<uint8_t, 4>{0, 255, 0, 255}.begin(), 4,
                                    &pixels.rgba[4UL * (y * side + x)]);
            return pixels;
        });
        texture.solid = {};
        return texture;
    }
    // Of the triangles that draw the bitmap, or of those of them drawn without blending.
    static double areaDrawing(const Mesh& mesh, const std::shared_ptr<Bitmap>& bitmap, bool onlyOpaque = false) {
        double area = 0;
        for (const Mesh::Batch& batch : mesh.batches) {
            if (batch.material.bitmap != bitmap || (onlyOpaque && !batch.material.isOpaque)) continue;
            for (size_t i = batch.first; i < batch.first + batch.count; i += 3) {
                const Mesh::Vertex* c = &mesh.vertices[i];
                area += std::abs((c[1].x - c[0].x) * (c[2].y - c[0].y) - (c[2].x - c[0].x) * (c[1].y - c[0].y)) / 2;
            }
        }
        return area;
    }
    // Where a picture is put over a red window.
    struct Placing {
        std::string name;
        Point at;
        double scale, turn;  // in radians
    };
    static Image& placeOverRed(const Texture& texture, const Placing& placing) {
        stage().dropChildren();
        stage().add<Quad>(1000, 730, 0xFF0000);
        Image& image = stage().add<Image>(texture);
        image.setPosition(placing.at);
        image.setScale(placing.scale);
        image.setRotation(placing.turn);
        return image;
    }
    // Whether a plain colour is drawn in some part of the rectangle.
    static bool drawsFlatWithin(const Mesh& mesh, const Rect& rect) {
        for (const Mesh::Batch& batch : mesh.batches)
            for (size_t i = batch.first; i < batch.first + batch.count && batch.material.shader == Shader::Flat;
                 i += 3) {
                const Mesh::Vertex* corners = &mesh.vertices[i];
                const auto [left, right] = std::minmax({corners[0].x, corners[1].x, corners[2].x});
                const auto [top, bottom] = std::minmax({corners[0].y, corners[1].y, corners[2].y});
                if (Rect::between(left, top, right, bottom).intersects(rect)) return true;
            }
        return false;
    }
    // Draws the stage whole, which forgets what the renderer kept, and counts the pixels in which the frame differs.
    static int differingFromWhole(Renderer& renderer, const Pixels& frame) {
        renderer.invalidate();
        renderer.draw(stage());
        const Pixels whole = renderer.keptFrame();
        int differing = 0;
        for (size_t at = 0; at < whole.rgba.size(); at += 4)
            differing += !std::equal(&frame.rgba[at], &frame.rgba[at] + 3, &whole.rgba[at]);
        return differing;
    }
    // What the baker knows of a picture spares drawing, and changes nothing of how the frame looks.
    static void expectTheSameFrameWith(Image& image, const Texture& knowingLess, const std::string& name) {
        const Pixels frame = picture();
        image.setTexture(knowingLess);
        EXPECT_EQ(frame.rgba, picture().rgba) << name;
    }
};

TEST_F(Render, NoFrameIsDrawnForWhatMovesHiddenOrBeneathAnOpaquePicture) {
    Sprite& hidden = stage().add<Sprite>();
    sway(hidden.add<Quad>(10, 10, 0xFF0000));
    hidden.setVisible(false);
    renderer().invalidate();
    EXPECT_TRUE(drawsAfter(0.1));
    const uint64_t revision = stage().revision();
    EXPECT_FALSE(drawsAfter(0.1));
    EXPECT_EQ(stage().revision(), revision);

    hidden.setVisible(true);
    EXPECT_TRUE(drawsAfter(0.1));
    EXPECT_TRUE(drawsAfter(0.1));
    stage().add<Image>(plain(200, 0x0000FFFF));
    EXPECT_TRUE(drawsAfter(0.1));
    EXPECT_FALSE(drawsAfter(0.1));
}

TEST_F(Render, CuttingAroundACoverLeavesNoSeamAndBlendsOnce) {
    stage().add<Quad>(1000, 730, 0xFF0000);
    stage().add<Quad>(1000, 730, 0x000000, 0.5);
    stage().add<Image>({100.4, 100.6}, plain(200, 0x00FF00FF));
    const Pixels frame = picture();
    for (int y = 90; y < 310; ++y)
        for (int x = 90; x < 310; ++x) {
            const uint8_t* pixel = frame.at(x, y);
            ASSERT_TRUE(pixel[1] == 255 || std::abs(pixel[0] - 127) <= 1) << x << ", " << y;
        }
}

// A picture with a hole is known to be opaque in four bands around it, as the baker finds them. Nothing is drawn
// beneath the bands, which are drawn without blending, and the frame looks as it does drawn without knowing them.
TEST_F(Render, APictureWithAHoleHidesWhatLiesBeneathItButInTheHole) {
    constexpr int kSide = 400, kHoleFrom = 160, kHoleTo = 240;
    Texture holed = inked(kSide, [](double x, double y) {
        return std::max(std::abs(x - kSide / 2.0), std::abs(y - kSide / 2.0)) > (kHoleTo - kHoleFrom) / 2.0;
    });
    holed.solid.parts = {Rect{0, 0, kSide, kHoleFrom - 1}, Rect{0, kHoleTo + 1, kSide, kSide - kHoleTo - 1},
                         Rect{0, kHoleFrom - 1, kHoleFrom - 1, kHoleTo - kHoleFrom + 2},
                         Rect{kHoleTo + 1, kHoleFrom - 1, kSide - kHoleTo - 1, kHoleTo - kHoleFrom + 2}};
    struct Placing {
        std::string name;
        Point at;
        double scale;
    };
    const std::vector<Placing> placings = {
        {"on whole pixels", {100, 100}, 1},
        {"between pixels", {100.4, 100.6}, 1},
        {"enlarged", {50.3, 40}, 1.7},
    };
    for (const auto& [name, place, scale] : placings) {
        stage().dropChildren();
        stage().add<Quad>(1000, 730, 0xFF0000);
        Image& image = stage().add<Image>(holed);
        image.setPosition(place);
        image.setScale(scale);
        const Mesh mesh = renderer().build(stage());
        for (const Rect& part : holed.solid.parts)
            ASSERT_FALSE(drawsFlatWithin(mesh, image.stageMatrix() * part.grown(-1)))
                << name << ": the red beneath is drawn where the picture paints over it";
        double parts = 0;
        for (const Rect& part : holed.solid.parts) parts += part.area() * scale * scale;
        EXPECT_GT(areaDrawing(mesh, holed.bitmap, true), 0.95 * parts) << name << ": the bands are blended";

        Texture unknown = holed;
        unknown.solid = {};
        expectTheSameFrameWith(image, unknown, name);
        const Point middle = image.localToGlobal({kSide / 2.0, kSide / 2.0});
        EXPECT_EQ(at(static_cast<int>(middle.x), static_cast<int>(middle.y)), 0xFF0000U)
            << name << ": the hole does not show what is beneath";
    }
}

// Opaque parts hide what lies beneath them together: across the seam between two parts of a picture, which need not
// fall between pixels, and where each of two pictures hides only some of a small shape. Nothing red is drawn within
// the pictures, and the frame looks as it does drawn without knowing their parts.
TEST_F(Render, OpaquePartsHideTogetherWhatLiesBeneathThem) {
    constexpr int kSide = 200;
    struct Cover {
        Point at;
        double scale = 1;
        std::vector<Rect> parts;  // none: opaque throughout
    };
    struct Case {
        std::string name;
        Rect red;
        std::vector<Cover> covers;
    };
    const std::vector<Rect> halves = {{0, 0, kSide, kSide / 2.0}, {0, kSide / 2.0, kSide, kSide / 2.0}};
    const std::vector<Case> cases = {
        {"a seam between pixels", {0, 0, 1000, 730}, {{{100, 100.4}, 1, halves}}},
        {"an enlarged seam", {0, 0, 1000, 730}, {{{100.3, 50.2}, 1.7, halves}}},
        {"a small shape beneath two pictures side by side", {50, 400.5, 300, 20}, {{{0, 350}}, {{190, 350}}}},
    };
    for (const auto& [name, red, covers] : cases) {
        stage().dropChildren();
        stage().add<Quad>({red.x, red.y}, red.width, red.height, 0xFF0000);
        std::vector<Image*> images;
        for (const Cover& cover : covers) {
            Texture texture = plain(kSide, 0x00FF00FF);
            if (!cover.parts.empty()) std::copy(cover.parts.begin(), cover.parts.end(), texture.solid.parts.begin());
            Image& image = stage().add<Image>(texture);
            image.setPosition(cover.at);
            image.setScale(cover.scale);
            images.push_back(&image);
        }
        const Mesh mesh = renderer().build(stage());
        for (const Image* image : images)
            ASSERT_FALSE(drawsFlatWithin(mesh, image->stageMatrix() * Rect{0, 0, kSide, kSide}.grown(-1)))
                << name << ": the red is drawn beneath the picture";
        Texture unknown = plain(kSide, 0x00FF00FF);
        unknown.solid = {};
        expectTheSameFrameWith(*images.front(), unknown, name);
    }
}

// A disc is clear across its picture's corners, as the baker finds it, so it is not drawn there, and looks the same.
TEST_F(Render, APictureIsNotDrawnAcrossItsClearCorners) {
    constexpr int kSide = 200;
    constexpr double kRadius = 90;
    Texture disc =
        inked(kSide, [](double x, double y) { return std::hypot(x - kSide / 2.0, y - kSide / 2.0) < kRadius; });
    // Each a little outside the line that touches the disc.
    disc.corners.lines = {CornerCuts::Line{1, 1, 69}, {-1, 1, -130}, {-1, -1, -330}, {1, -1, -130}};
    const std::vector<Placing> placings = {
        {"on whole pixels", {100, 100}, 1, 0},
        {"between pixels", {100.4, 100.6}, 1, 0},
        {"enlarged and turned", {400, 50.3}, 1.7, 0.5},
    };
    for (const Placing& placing : placings) {
        const auto& [name, place, scale, turn] = placing;
        Image& image = placeOverRed(disc, placing);
        const double drawn = areaDrawing(renderer().build(stage()), disc.bitmap);
        EXPECT_LT(drawn, 0.8 * kSide * kSide * scale * scale) << name << ": the corners are drawn";
        EXPECT_GT(drawn, std::numbers::pi * kRadius * kRadius * scale * scale) << name;

        Texture uncut = disc;
        uncut.corners = {};
        expectTheSameFrameWith(image, uncut, name);
    }
}

// A frame is clear inside, as the baker finds it, so it is not drawn there, and looks the same; turned, it is drawn
// whole.
TEST_F(Render, APictureIsNotDrawnWhereItIsClearInside) {
    constexpr int kSide = 300, kInside = 100;
    Texture frame = inked(kSide, [](double x, double y) {
        return std::max(std::abs(x - kSide / 2.0), std::abs(y - kSide / 2.0)) > kInside;
    });
    frame.clear = Rect{kSide / 2.0 - kInside + 1, kSide / 2.0 - kInside + 1, 2.0 * kInside - 2, 2.0 * kInside - 2};
    const std::vector<Placing> placings = {
        {"on whole pixels", {100, 100}, 1, 0},
        {"between pixels", {100.4, 100.6}, 1, 0},
        {"enlarged", {50.3, 40}, 1.7, 0},
        {"turned", {400, 50.3}, 1, 0.3},
    };
    for (const Placing& placing : placings) {
        const auto& [name, place, scale, turn] = placing;
        Image& image = placeOverRed(frame, placing);
        const double drawn = areaDrawing(renderer().build(stage()), frame.bitmap) / (scale * scale);
        EXPECT_EQ(drawn < kSide * kSide - 0.8 * frame.clear.area(), turn == 0) << name;

        Texture whole = frame;
        whole.clear = {};
        expectTheSameFrameWith(image, whole, name);
    }
}

TEST_F(Render, AMaskFollowsItsOwnTransformAndIsNotDrawn) {
    Quad& green = stage().add<Quad>(400, 400, 0x00FF00);
    Quad& mask = stage().add<Quad>({400, 200}, 100, 100, 0xFF0000);
    mask.centrePivot();
    mask.setRotation(std::numbers::pi / 4);
    green.setMask(mask);
    EXPECT_EQ(at(335, 200), 0x00FF00);
    EXPECT_EQ(at(355, 155), 0);
    EXPECT_EQ(at(420, 200), 0);
    mask.setScaleX(0);
    EXPECT_EQ(at(395, 200), 0);
}

TEST_F(Render, FiltersGlowShadeAndBlurAndFollowTheirContent) {
    Sprite& sprite = stage().add<Sprite>({100, 100});
    Quad& square = sprite.add<Quad>(100, 100, 0xFF0000);
    sprite.setFilter(Filter::glow(0x0000FF, 4, 2));
    EXPECT_EQ(at(150, 150), 0xFF0000);
    EXPECT_EQ(at(99, 150), 0x0000FF);
    EXPECT_EQ(at(80, 150), 0);
    square.setX(50);
    EXPECT_EQ(at(99, 150), 0);
    EXPECT_EQ(at(149, 150), 0x0000FF);

    sprite.setFilter(Filter::dropShadow(14, 0x00FF00, 1.5, 0.4));
    EXPECT_EQ(at(255, 205), 0x00FF00);
    EXPECT_EQ(at(145, 95), 0);

    sprite.setFilter(Filter::blurred(4));
    EXPECT_NEAR(at(150, 150) >> 16, 140, 30);
    EXPECT_EQ(at(200, 150), 0xFF0000);
}

TEST_F(Render, ErasingTakesTheBrushsShareAndLasts) {
    stage().add<Quad>(100, 100, 0x0000FF);
    auto& canvas = stage().add<RenderTexture>(100, 100, 1.5);
    canvas.draw(Image(plain(100, 0xFF0000FF)));
    Image brush(plain(20, 0xFFFFFFFF)), faintBrush(plain(20, 0x80808080));
    brush.setPosition(10, 70);
    canvas.draw(brush, Blend::Erase);
    EXPECT_EQ(at(20, 20), 0xFF0000);
    canvas.draw(faintBrush, Blend::Erase);
    EXPECT_EQ(at(10, 10), 0x7F0080);
    EXPECT_EQ(at(20, 80), 0x0000FF);
}

TEST_F(Render, GlyphsAreSharpAtAnyScaleEvenAfterTheirSheetHasFilled) {
    auto& letter = stage().add<TextField>(20, 24, "Ш", TextFormat{"Franklin Gothic Heavy", 20, 0xFFFFFF});
    for (int scale = 1; scale <= 60; ++scale) {
        letter.setScale(10 + scale / 6.0);
        picture();
    }
    const Pixels frame = picture();
    int solid = 0, soft = 0;
    for (int x = 0; x < 400; ++x) {
        const int level = *frame.at(x, 200);
        solid += level == 255;
        soft += level > 0 && level < 255;
    }
    EXPECT_GT(solid, 150);
    EXPECT_LE(soft, 6 * 3);  // three stems
}

// Idle motion changes the scene in one step of four, all of it in the same steps, each time where its curve is then;
// what the player follows moves at every step, as does a motion that is no longer idle.
TEST_F(Render, IdleMotionChangesTheSceneInOneStepOfFourAndKeepsItsCurve) {
    Quad& breathing = stage().add<Quad>(10, 10, 0xFF0000);
    Quad& swaying = stage().add<Quad>(10, 10, 0xFF0000);
    Quad& followed = stage().add<Quad>(10, 10, 0x00FF00);
    Quad& reference = stage().add<Quad>(10, 10, 0x0000FF);
    Tween& breath = tween(breathing, 0.4).to(Prop::Y, 20).linear().repeat(Tween::kEndless).yoyo().idle();
    // It turns where the steps that show idle motion lie unevenly around, so that each of them shows it elsewhere.
    tween(swaying, 0.65).to(Prop::X, 30).repeat(Tween::kEndless).yoyo().idle();
    tween(followed, 2).to(Prop::X, 100).linear();
    tween(reference, 0.4).to(Prop::Y, 20).linear().repeat(Tween::kEndless).yoyo();
    int idleSteps = 0, stillSteps = 0;
    for (int i = 0; i < 60; ++i) {
        const double breathed = breathing.y(), swayed = swaying.x(), followedAt = followed.x();
        step();
        EXPECT_GT(followed.x(), followedAt) << i;
        if (breathing.y() == breathed) {
            ++stillSteps;
            EXPECT_EQ(swaying.x(), swayed) << i;
            continue;
        }
        ++idleSteps;
        EXPECT_EQ(breathing.y(), reference.y()) << i;
        EXPECT_NE(swaying.x(), swayed) << i;
    }
    EXPECT_EQ(idleSteps, 15);
    EXPECT_EQ(stillSteps, 45);

    breath.setIdle(false);
    for (int i = 0; i < 6; ++i) {
        const double breathed = breathing.y();
        step();
        EXPECT_NE(breathing.y(), breathed) << i;
    }
}

// The frame is kept and drawn anew only where it changed, by the window or by the renderer; that must look like the
// frame drawn whole. A place is cleared first unless the ground, which leaves the bottom of the window bare, lies
// beneath all of it.
TEST_F(Render, AFrameDrawnAnewWhereItChangedLooksLikeOneDrawnWhole) {
    stage().add<Quad>(1000, 560, 0x203040);
    Sprite& figure = stage().add<Sprite>({300, 200});
    Quad& arm = figure.add<Quad>(120, 30, 0xFF8000);
    figure.add<Quad>({0, 40}, 60, 160, 0x00C0FF);
    figure.setFilter(Filter::glowOfParts(0xFFFFFF, 1.5, 2));
    auto& label = stage().add<TextField>(200, 40, "Кивор", TextFormat{"Franklin Gothic Heavy", 24, 0xFFFFFF});
    label.setPosition(600, 500);
    auto& canvas = stage().add<RenderTexture>(100, 100);
    canvas.setPosition(700, 100);
    Sprite& barbell = stage().add<Sprite>({100, 560});
    barbell.add<Quad>(60, 100, 0xFFFF00);
    barbell.add<Quad>({400, 0}, 60, 100, 0xFFFF00);
    barbell.add<Quad>({0, 40}, 460, 20, 0xC0C0C0);
    Quad& hidden = stage().add<Quad>({420, 420}, 80, 80, 0x00FF00);
    Quad& lid = stage().add<Quad>({400, 400}, 150, 150, 0x808080);
    Image* guest = nullptr;
    double turn = 0;
    struct Change {
        std::string name;
        std::function<void()> make;
        Rect untouched{};  // where nothing is to be drawn anew
    };
    const std::vector<Change> changes = {
        {"a part turns", [&] { arm.setRotation(turn += 0.3); }},
        {"the whole figure moves", [&] { figure.setX(figure.x() + 20); }},
        {"a picture comes",
         [&] {
             guest = &stage().add<Image>({100, 500}, plain(50, 0x00FF00FF));
         }},
        {"a picture goes", [&] { guest->drop(); }},
        {"a canvas is drawn into", [&] { canvas.draw(Image(plain(40, 0xFF0000FF))); }},
        {"a text changes", [&] { label.setText(label.text() == "Рэп" ? "Кивор" : "Рэп"); }},
        {"what a cover hides moves, while a part turns",
         [&] {
             hidden.setX(hidden.x() + 20);
             arm.setRotation(turn += 0.3);
         },
         {400, 400, 150, 150}},
        {"the cover moves off it", [&] { lid.setX(lid.x() + 60); }},
        {"weights far apart move with the bar between them",
         [&] { barbell.setY(barbell.y() + 1); },
         {200, 565, 200, 30}},
    };
    Sandbox::renderer();  // for its context
    for (const bool windowKeepsPixels : {false, true}) {
        hidden.setX(420);
        lid.setX(400);
        Renderer renderer(windowKeepsPixels);
        renderer.draw(stage());
        for (const auto& [change, make, untouched] : changes) {
            make();
            step();
            ASSERT_TRUE(renderer.draw(stage())) << change;
            for (const Rect& redrawn : renderer.redrawn()) EXPECT_FALSE(redrawn.intersects(untouched)) << change;
            EXPECT_LT(renderer.redrawnShare(), 0.3) << change;
            const Pixels kept = renderer.keptFrame();
            // Drawn whole into a picture of its own, which owes nothing to the kept frame.
            const Pixels whole = renderer.capture(stage());
            renderer.draw(stage());
            int differing = 0;
            for (size_t i = 0; i < whole.rgba.size(); i += 4)
                differing += !std::equal(&kept.rgba[i], &kept.rgba[i] + 3, &whole.rgba[i]);
            EXPECT_EQ(differing, 0) << change << (windowKeepsPixels ? " in a window that keeps" : "");
        }
        EXPECT_FALSE(renderer.draw(stage()));
    }
}

// Idle motion comes round to frames it showed before; the places it redraws are then copied from how they were kept,
// and look as if drawn, also once a picture that they show has changed.
TEST_F(Render, PlacesThatComeRoundAgainAreCopiedAndLookAsDrawn) {
    stage().add<Quad>(1000, 560, 0x203040);
    auto& canvas = stage().add<RenderTexture>(100, 100);
    canvas.setPosition(320, 180);
    canvas.draw(Image(plain(100, 0x0000FFFF)));
    Sprite& figure = stage().add<Sprite>({300, 200});
    Quad& arm = figure.add<Quad>(120, 30, 0xFF8000);
    figure.add<Quad>({0, 40}, 60, 160, 0x00C0FF);
    figure.setFilter(Filter::glowOfParts(0xFFFFFF, 1.5, 2));
    Quad& ball = stage().add<Quad>({700, 300}, 20, 20, 0xFFFFFF);
    struct Motion {
        std::string name;
        std::function<void()> change;  // when what was seen had been kept
        bool sways, movesTheBall;
        bool isCopied;  // three times round after the change
    };
    const std::vector<Motion> motions = {
        {"the arm sways", [] {}, true, false, true},
        {"the canvas beneath the arm is drawn into", [&] { canvas.draw(Image(plain(40, 0xFF0000FF))); }, true, false,
         true},
        {"a ball moves on, never where it was", [] {}, false, true, false},
    };
    const std::array<double, 4> turns = {0.1, 0.2, 0.3, 0.2};
    Sandbox::renderer();  // for its context
    for (const bool windowKeepsPixels : {false, true}) {
        Renderer renderer(windowKeepsPixels);
        renderer.draw(stage());
        for (const auto& [name, change, sways, movesTheBall, isCopied] : motions) {
            const std::string where = name + (windowKeepsPixels ? " in a window that keeps" : "");
            ball.setX(600);
            std::vector<std::pair<double, double>> shown;  // the arm's turn and the ball's place, from the change on
            std::vector<Pixels> frames;
            // Seen once, kept the second time round, copied from then on; anew once the canvas has changed.
            for (int round = 0; round < 6; ++round)
                for (const double turn : turns) {
                    if (round == 2 && turn == turns[0]) change();
                    if (sways) arm.setRotation(turn);
                    if (movesTheBall) ball.setX(ball.x() + 5);
                    step();
                    ASSERT_TRUE(renderer.draw(stage())) << where;
                    if (round == 5) {
                        EXPECT_EQ(renderer.copiedRegions() > 0, isCopied) << where;
                    }
                    if (round < 2) continue;
                    shown.emplace_back(arm.rotation(), ball.x());
                    frames.push_back(renderer.keptFrame());
                }
            // Each of those frames drawn whole, which also forgets what was kept.
            for (size_t i = 0; i < frames.size(); ++i) {
                arm.setRotation(shown[i].first);
                ball.setX(shown[i].second);
                EXPECT_EQ(differingFromWhole(renderer, frames[i]), 0) << where << ", frame " << i;
            }
        }
    }
}

// What lies beneath all that has changed of late is drawn once and copied from then on, which must look as drawn.
TEST_F(Render, WhatLiesBeneathTheChangesIsCopiedAndLooksAsDrawn) {
    // A backdrop of shades, stretched, in which a copy turned upside down or moved by a row would show.
    Texture shades = plain(250, 0x000000FF);
    shades.bitmap = std::make_shared<Bitmap>(250, 250, [] {
        Pixels pixels{250, 250, std::vector<uint8_t>(4UL * 250 * 250)};
        for (size_t i = 0; i < pixels.rgba.size(); i += 4) {
            const size_t x = i / 4 % 250, y = i / 4 / 250;
            pixels.rgba[i] = static_cast<uint8_t>(x), pixels.rgba[i + 1] = static_cast<uint8_t>(y);
            pixels.rgba[i + 2] = static_cast<uint8_t>(x * y % 251), pixels.rgba[i + 3] = 255;
        }
        return pixels;
    });
    stage().add<Image>(shades).setScale(4, 2.24);
    auto& canvas = stage().add<RenderTexture>(100, 100);
    canvas.setPosition(320, 180);
    canvas.draw(Image(plain(100, 0x0000FFFF)));
    Quad& stone = stage().add<Quad>({100, 300}, 80, 80, 0x808000);
    Quad& figure = stage().add<Quad>(300, 300, 0xFF8000, 0.5);  // a third of the window drawn anew at each step
    struct Change {
        std::string name;
        std::function<void()> change;  // once the figure has moved over what lies beneath for a while
    };
    const std::vector<Change> changes = {
        {"the figure moves on", [] {}},
        {"the canvas beneath it is drawn into", [&] { canvas.draw(Image(plain(40, 0xFF0000FF))); }},
        {"a shape beneath it moves", [&] { stone.setX(stone.x() + 30); }},
    };
    Sandbox::renderer();  // for its context
    for (const bool windowKeepsPixels : {false, true}) {
        Renderer renderer(windowKeepsPixels);
        renderer.draw(stage());
        for (const auto& [name, change] : changes) {
            const std::string where = name + (windowKeepsPixels ? " in a window that keeps" : "");
            std::vector<std::array<double, 3>> shown;  // the figure's and the stone's places, from the change on
            std::vector<Pixels> frames;
            for (int frame = 0; frame < 40; ++frame) {
                if (frame == 20) {
                    EXPECT_GT(renderer.underlaidShapes(), 0U) << where;
                    change();
                }
                figure.setPosition(50 + 17 * (frame % 30), 100 + 3 * (frame % 7));
                step();
                ASSERT_TRUE(renderer.draw(stage())) << where;
                if (frame < 20) continue;
                shown.push_back({figure.x(), figure.y(), stone.x()});
                frames.push_back(renderer.keptFrame());
            }
            // Made again once the frames have drawn enough anew, with the change beneath it.
            EXPECT_GT(renderer.underlaidShapes(), 0U) << where;
            for (size_t i = 0; i < frames.size(); ++i) {
                figure.setPosition(shown[i][0], shown[i][1]);
                stone.setX(shown[i][2]);
                EXPECT_EQ(differingFromWhole(renderer, frames[i]), 0) << where << ", frame " << i;
            }
        }
    }
}

// A picture that no frame shows, beneath a cover above what changes, is not loaded to lie beneath the changes.
TEST_F(Render, NothingHiddenIsLoadedToLieBeneathWhatChanges) {
    stage().add<Quad>(1000, 560, 0x203040);
    int decoded = 0;
    Texture hidden = plain(100, 0xFF0000FF);
    hidden.bitmap = std::make_shared<Bitmap>(100, 100, [&] {
        ++decoded;
        return Pixels{100, 100, std::vector<uint8_t>(4UL * 100 * 100, 255)};
    });
    stage().add<Image>(hidden).setPosition(600, 200);
    Quad& figure = stage().add<Quad>(300, 300, 0xFF8000, 0.5);
    stage().add<Image>(plain(200, 0x00FF00FF)).setPosition(550, 150);
    Sandbox::renderer();  // for its context
    Renderer renderer(true);
    for (int frame = 0; frame < 20; ++frame) {
        figure.setX(17 * frame);
        step();
        ASSERT_TRUE(renderer.draw(stage()));
    }
    EXPECT_EQ(renderer.underlaidShapes(), 0U);
    EXPECT_EQ(decoded, 0);
}

// A large picture that has lain still while the frames drew it over and over is drawn from its pixels kept where it
// lies, texel for pixel, which look as it does drawn; one that moves, is small, turned, read texel for pixel already,
// only drawn around or hidden is drawn as it is.
TEST_F(Render, ALargePictureThatLiesStillIsDrawnFromItsKeptPixels) {
    constexpr int kSide = 400;
    // Shades in which a copy moved by a texel or turned over would show, clear in a corner and inside, and opaque in
    // its bottom band, as the baker would find.
    Texture frame = plain(kSide, 0x000000FF);
    frame.bitmap = std::make_shared<Bitmap>(kSide, kSide, [] {
        Pixels pixels{kSide, kSide, std::vector<uint8_t>(4UL * kSide * kSide)};
        for (int y = 0; y < kSide; ++y)
            for (int x = 0; x < kSide; ++x) {
                if (x + y < 60 || std::max(std::abs(x - 200), std::abs(y - 200)) < 80) continue;
                uint8_t* pixel = &pixels.rgba[4UL * (y * kSide + x)];
                pixel[0] = static_cast<uint8_t>(7 * x), pixel[1] = static_cast<uint8_t>(13 * y);
                pixel[2] = static_cast<uint8_t>(x * y % 251), pixel[3] = 255;
            }
        return pixels;
    });
    frame.solid = SolidParts(Rect{0, 300, kSide, 100});
    frame.corners.lines = {CornerCuts::Line{1, 1, 50}};
    frame.clear = Rect{125, 125, 150, 150};
    struct Case {
        std::string name;
        Placing placing;
        double alpha;
        bool moves, isMasked;
        int framesWhole;  // drawn whole, as of a scene coming in; the others only where a figure beside it moves
        bool isHidden;    // beneath an opaque picture
        size_t kept;
    };
    const std::vector<Case> cases = {
        {"made smaller, between pixels", {"", {100.3, 50.6}, 0.8, 0}, 1, false, false, 12, false, 1},
        {"faded", {"", {100, 50}, 0.9, 0}, 0.5, false, false, 12, false, 1},
        {"enlarged, partly outside the window", {"", {-100, -50.5}, 1.5, 0}, 1, false, false, 12, false, 1},
        {"within a mask", {"", {100.3, 50.6}, 0.8, 0}, 1, false, true, 12, false, 1},
        {"moving", {"", {100.3, 50.6}, 0.8, 0}, 1, true, false, 12, false, 0},
        {"small", {"", {100.3, 50.6}, 0.5, 0}, 1, false, false, 12, false, 0},
        {"turned", {"", {300, 50}, 0.8, 0.3}, 1, false, false, 12, false, 0},
        {"texel for pixel", {"", {100, 50}, 1, 0}, 1, false, false, 12, false, 0},
        {"only drawn around", {"", {100.3, 50.6}, 0.8, 0}, 1, false, false, 0, false, 0},
        {"drawn whole as it came in, then only around", {"", {100.3, 50.6}, 0.8, 0}, 1, false, false, 3, false, 0},
        {"hidden", {"", {100.3, 50.6}, 0.8, 0}, 1, false, false, 12, true, 0},
    };
    Sandbox::renderer();  // for its context
    for (const bool windowKeepsPixels : {false, true}) {
        for (const auto& [name, placing, alpha, moves, isMasked, framesWhole, isHidden, kept] : cases) {
            const std::string where = name + (windowKeepsPixels ? " in a window that keeps" : "");
            Image& image = placeOverRed(frame, placing);
            image.setAlpha(alpha);
            if (isMasked) image.setMask(stage().add<Quad>({150, 100}, 200, 400, 0));
            if (isHidden) stage().add<Quad>(1000, 600, 0x00FF00);
            Quad& figure = stage().add<Quad>({900, 650}, 40, 40, 0x0000FF);  // so that every frame draws
            Renderer renderer(windowKeepsPixels);
            for (int step = 0; step < 12; ++step) {
                figure.setX(900 + step % 3);
                if (moves) image.setX(placing.at.x + step);
                if (step < framesWhole) renderer.invalidate();
                ASSERT_TRUE(renderer.draw(stage())) << where;
            }
            renderer.invalidate();  // which leaves what is kept of the pictures, as it is not the window's
            renderer.draw(stage());
            EXPECT_EQ(renderer.keptPictures(), kept) << where;
            // As a first frame draws it, into a window of the same kind: one that keeps its pixels is drawn into
            // bottom row first, and a pixel whose centre lies on an edge falls on one side of it.
            const Pixels shown = renderer.keptFrame();
            Renderer direct(windowKeepsPixels);
            direct.draw(stage());
            const Pixels drawn = direct.keptFrame();
            int differing = 0;
            for (size_t at = 0; at < drawn.rgba.size(); at += 4)
                for (size_t channel = 0; channel < 3; ++channel)
                    differing += std::abs(shown.rgba[at + channel] - drawn.rgba[at + channel]) > 1;
            EXPECT_EQ(differing, 0) << where;
            image.setVisible(false);
            renderer.draw(stage());
            EXPECT_EQ(renderer.keptPictures(), 0U) << where << ": what no frame shows is forgotten";
        }
    }
}

TEST(KeptRegions, KeepsWhatComesRoundAgainWithinItsRoom) {
    const Rect place{0, 0, 10, 10};  // 400 bytes
    const Mesh content;
    struct Case {
        std::string name;
        std::vector<std::pair<size_t, int>> before;  // keys drawn, and frames gone by after each
        size_t key;
        bool isAdmitted;
    };
    const std::vector<Case> cases = {
        {"seen for the first time", {}, 1, false},
        {"seen before", {{1, 1}}, 1, true},
        {"seen long ago", {{1, 300}}, 1, false},
        {"no room while the kept ones show", {{1, 1}, {1, 1}, {2, 1}, {2, 1}, {3, 1}}, 3, false},
        {"room made by one not shown for long", {{1, 1}, {1, 250}, {2, 1}, {2, 1}, {3, 1}}, 3, true},
    };
    for (const auto& [name, before, key, isAdmitted] : cases) {
        KeptRegions regions(800);
        for (const auto& [drawn, frames] : before) {
            regions.nextFrame();
            if (!regions.find(drawn, place, content) && regions.admits(drawn, place))
                regions.keep(drawn, {place, content, nullptr, false});
            for (int frame = 1; frame < frames; ++frame) regions.nextFrame();
        }
        regions.nextFrame();
        EXPECT_EQ(regions.admits(key, place), isAdmitted) << name;
        EXPECT_LE(regions.bytes(), 800) << name;
    }
}

// A picture joins an earlier call of its sheet unless something drawn since lies where it does, so the order in which
// things cover each other stays.
TEST_F(Render, PicturesOfTwoSheetsTakeACallEachWhereTheyLieApartAndKeepTheirOrderWhereTheyOverlap) {
    const Texture red = plain(20, 0xFF0000FF, "red"), blue = plain(20, 0x0000FFFF, "blue");
    struct Case {
        std::string name;
        std::vector<std::pair<const Texture*, Point>> pictures;
        size_t calls;
        Point probe;
        Color shown;
    };
    const std::vector<Case> cases = {
        {"pairs apart", {{&red, {0, 0}}, {&blue, {5, 5}}, {&red, {100, 0}}, {&blue, {105, 5}}}, 2, {107, 7}, 0x0000FF},
        {"a third over the second", {{&red, {0, 0}}, {&blue, {5, 5}}, {&red, {10, 10}}}, 3, {12, 12}, 0xFF0000},
        {"a third beside the second", {{&red, {0, 0}}, {&blue, {5, 5}}, {&red, {60, 0}}}, 2, {7, 7}, 0x0000FF},
    };
    for (const auto& [name, pictures, calls, probe, shown] : cases) {
        stage().dropChildren();
        for (const auto& [texture, at] : pictures) stage().add<Image>(*texture).setPosition(at.x, at.y);
        step();
        EXPECT_EQ(renderer().build(stage()).batches.size(), calls) << name;
        EXPECT_EQ(at(static_cast<int>(probe.x), static_cast<int>(probe.y)), shown) << name;
    }
}

// The shades of the tutorial are one colour all around the place they show; that colour is drawn plainly, which must
// look like the picture, at any size and turn.
TEST_F(Render, APictureOfOneColourAroundABoxLooksTheSameDrawnPlainly) {
    const Atlas atlas = Atlas::embedded("tutorial");
    struct Place {
        int width, height;
        Point scale;
        double rotation;
    };
    const std::vector<Place> places = {
        {1000, 730, {1, 1}, 0}, {1920, 1080, {1.92, 1.48}, 0}, {1000, 730, {0.7, 0.7}, 8}};
    for (const char* name : {"bg_tutorial_1", "bg_tutorial_7"})
        for (const auto& [width, height, scale, rotation] : places) {
            resize(width, height);
            const Texture& baked = *atlas.texture(name);
            ASSERT_TRUE(baked.fill) << name;
            Texture pictured = baked;
            pictured.fill.reset();
            const auto draw = [&](const Texture& texture) {
                stage().dropChildren();
                stage().add<Quad>(width, height, 0x60A040);
                Image& shade = stage().add<Image>(texture);
                shade.setScale(scale.x, scale.y);
                shade.setRotation(rotation);
                shade.setPosition(100, 20);
                step();
                return picture();
            };
            const Pixels plain = draw(baked);
            const Mesh mesh = renderer().build(stage());
            EXPECT_TRUE(std::any_of(mesh.batches.begin(), mesh.batches.end(),
                                    [](const Mesh::Batch& batch) { return batch.material.shader == Shader::Flat; }));
            const Pixels read = draw(pictured);
            int largest = 0;
            for (size_t i = 0; i < plain.rgba.size(); ++i)
                largest = std::max(largest, std::abs(plain.rgba[i] - read.rgba[i]));
            EXPECT_LE(largest, 2) << name << " at " << width << "x" << height;
        }
}

// Where a picture lies texel for pixel the nearest texel is read, which is what filtering gives there too; elsewhere,
// and where it is reduced by reading between texels on purpose, pictures stay filtered.
TEST_F(Render, APictureLyingTexelForPixelIsReadNearestAndOnlyThere) {
    const auto stripes = [] {  // black and white columns
        Pixels pixels{8, 8};
        for (int i = 0; i < 64; ++i)
            for (const int channel : {i % 2 * 255, i % 2 * 255, i % 2 * 255, 255})
                pixels.rgba.push_back(static_cast<uint8_t>(channel));
        return pixels;
    };
    const Rect whole{0, 0, 8, 8};
    const Texture texture{std::make_shared<Bitmap>(8, 8, stripes), whole, 8, 8, whole, whole, "stripes"};
    struct Place {
        std::string name;
        Point at;
        double scale;
        bool isNearest;
        int grey;  // at the pixel one right of the left edge
    };
    const std::vector<Place> places = {
        {"on whole pixels", {10, 10}, 1, true, 255},
        {"half a pixel across", {10.5, 10}, 1, false, 128},
        {"twice the size", {10, 10}, 2, false, 64},
    };
    for (const auto& [name, at, scale, isNearest, grey] : places) {
        stage().dropChildren();
        Image& image = stage().add<Image>(texture);
        image.setPosition(at.x, at.y);
        image.setScale(scale, scale);
        step();
        const Mesh mesh = renderer().build(stage());
        ASSERT_EQ(mesh.batches.size(), 1U) << name;
        EXPECT_EQ(mesh.batches[0].material.isTexelForPixel, isNearest) << name;
        EXPECT_NEAR(static_cast<int>(Render::at(11, 12) & 0xFF), grey, 3) << name;
    }

    // The same picture much reduced besides, which reads between texels.
    stage().dropChildren();
    stage().add<Image>(texture).setPosition(10, 10);
    Image& reduced = stage().add<Image>(texture);
    reduced.setPosition(100, 100);
    reduced.setScale(0.25, 0.25);
    EXPECT_NEAR(static_cast<int>(at(100, 100) & 0xFF), 128, 3);
}

// A picture as it is takes the shader without the tint's product; a faded one or a coloured text still has it.
TEST_F(Render, PicturesKeepTheirFadeAndTint) {
    struct Look {
        std::string name;
        double alpha;  // of the white picture
        int grey;      // that it shows over black
        Color text;
    };
    const std::vector<Look> looks = {
        {"as it is", 1, 255, 0xFFFFFF},
        {"faded", 0.5, 128, 0xFFFFFF},
        {"a red text", 1, 255, 0xFF0000},
    };
    for (const auto& [name, alpha, grey, text] : looks) {
        stage().dropChildren();
        Image& image = stage().add<Image>(plain(20, 0xFFFFFFFF));
        image.setPosition(10, 10);
        image.setAlpha(alpha);
        stage().add<TextField>(40, 40, "Ш", TextFormat{"Franklin Gothic Heavy", 30, text}).setPosition(100, 100);
        EXPECT_NEAR(static_cast<int>(at(20, 20) & 0xFF), grey, 2) << name;
        Color brightest = 0;
        for (int x = 100; x < 130; ++x) brightest = std::max(brightest, at(x, 120));
        EXPECT_EQ(brightest, text) << name;
    }
}

// Shapes of a few materials join earlier calls of theirs, and cuts and covers split them; whatever the mix, a shape's
// triangles come after those of every shape beneath it that they overlap, where filtering reaches.
TEST(Mesh, DrawsEachShapeAfterThoseBeneathItThatItOverlaps) {
    struct Scene {
        std::string name;
        int shapes, materials;
        double largest;  // side of a shape, in pixels
        bool isTurned, isClipped, hasCovers;
        size_t calls;  // at most
    };
    const std::vector<Scene> scenes = {
        {"glyphs of two sheets strewn about", 400, 2, 14, false, false, false, 20},
        {"pictures of five sheets over covers", 200, 5, 200, false, false, true, 110},
        {"turned glyphs in masks", 300, 3, 20, true, true, false, 30},
        {"a bit of everything", 400, 6, 120, true, true, true, 170},
    };
    std::vector<std::shared_ptr<Bitmap>> sheets;
    for (int i = 0; i < 6; ++i) sheets.push_back(std::make_shared<Bitmap>(64 << (i % 3), 64));
    const int width = 400, height = 300;
    for (const auto& [name, count, materials, largest, isTurned, isClipped, hasCovers, calls] : scenes) {
        std::mt19937 chance(static_cast<unsigned>(count * materials));
        const auto between = [&](double low, double high) {
            return std::uniform_real_distribution<double>(low, high)(chance);
        };
        auto clip = std::make_shared<Clip>();
        clip->rect = {50, 40, 300, 200};
        clip->fromTarget = {0.96, 0.28, -0.28, 0.96, -20, 30};
        std::vector<Shape> shapes(static_cast<size_t>(count));
        for (size_t i = 0; i < shapes.size(); ++i) {
            Shape& shape = shapes[i];
            const size_t sheet = static_cast<size_t>(between(0, materials));
            shape.material = {Shader::Picture, sheets[sheet], sheet % 2 == 0};
            shape.rect = {between(-20, width), between(-20, height), between(1, largest), between(1, largest)};
            shape.region = {0, 0, 16, 16};
            shape.color = static_cast<Color>(i + 1);
            if (hasCovers && between(0, 1) < 0.1) shape.solid = shape.rect;
            if (isTurned && between(0, 1) < 0.3) {
                const double turn = between(-1, 1);
                shape.matrix = {std::cos(turn), std::sin(turn), -std::sin(turn), std::cos(turn), 0, 0};
            }
            if (isClipped && between(0, 1) < 0.3) shape.clip = clip;
        }
        const Mesh mesh(shapes, width, height);
        EXPECT_LE(mesh.batches.size(), calls) << name;
        struct Triangle {
            size_t shape;
            Rect reach;
        };
        std::vector<Triangle> drawn;
        for (const Mesh::Batch& batch : mesh.batches)
            for (size_t i = batch.first; i < batch.first + batch.count; i += 3) {
                const Mesh::Vertex* corners = &mesh.vertices[i];
                const auto [left, right] = std::minmax({corners[0].x, corners[1].x, corners[2].x});
                const auto [top, bottom] = std::minmax({corners[0].y, corners[1].y, corners[2].y});
                const auto [red, green, blue, alpha] = corners[0].color;
                drawn.push_back({static_cast<size_t>(red << 16 | green << 8 | blue) - 1,
                                 Rect::between(left, top, right, bottom).grown(1)});
            }
        ASSERT_GT(drawn.size(), shapes.size() / 2) << name;
        for (size_t i = 0; i < drawn.size(); ++i)
            for (size_t j = i + 1; j < drawn.size(); ++j)
                if (drawn[i].shape > drawn[j].shape) {
                    ASSERT_FALSE(drawn[i].reach.intersects(drawn[j].reach))
                        << name << ": shape " << drawn[i].shape << " drawn before " << drawn[j].shape;
                }
    }
}

}  // namespace
}  // namespace kivor::test
