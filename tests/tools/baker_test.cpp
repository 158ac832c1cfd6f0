#include "baker/Atlas.h"
#include "platform/display/Atlas.h"
#include "tests/support/PlatformTest.h"

namespace kivor::test {
namespace {

// A 40 x 20 drawing: a red square in its right half, and a hidden blue one in its left.
constexpr const char* kDrawing = R"x(<svg xmlns="http://www.w3.org/2000/svg" viewBox="0 0 40 20">
  <rect id="left" width="10" height="10" fill="#0000ff" display="none"/><g id="slot"/>
  <g transform="translate(20 0)"><rect id="arm" data-pivot="0 10" width="10" height="10" fill="#ff0000"/></g></svg>)x";

struct Baker : PlatformTest {
    Atlas bake(const std::string& entries) {
        storage.write("a.svg", kDrawing);
        storage.write("list.xml", "<list src='a.svg'>" + entries + "</list>");
        const std::string target = folder.file("out/sheet");
        baker::Atlas(folder.file("")).bake(target);
        return Atlas::fromFiles(target);
    }
    static Color colorAt(const Node& node, int x, int y) {
        const Pixels frame = picture();
        const Point place = node.localToGlobal({1.0 * x, 1.0 * y});
        const uint8_t* pixel = frame.at(static_cast<int>(place.x), static_cast<int>(place.y));
        return pixel[0] << 16 | pixel[1] << 8 | pixel[2];
    }
};

TEST_F(Baker, AFamilyComesFromOneDrawingAndTheGameSeesLogicalSizes) {
    const Atlas atlas = bake(R"(<palette name="green" recolor="#ff0000:#00ff00"/>
        <group density="2.5"><picture name="plain"/><picture name="other" palette="green" show="left"/></group>
        <picture name="printed" hide="arm" insert="slot:a.svg#left" scale="2"/>)");
    Image& image = stage().add<Image>(*atlas.texture("plain"));
    EXPECT_EQ(image.bounds(), (Rect{0, 0, 40, 20}));
    EXPECT_THAT((std::array{colorAt(image, 5, 5), colorAt(image, 25, 5)}), ElementsAre(0, 0xFF0000));
    image.setTexture(*atlas.texture("other"));
    EXPECT_THAT((std::array{colorAt(image, 5, 5), colorAt(image, 25, 5)}), ElementsAre(0x0000FF, 0x00FF00));
    image.setTexture(*atlas.texture("printed"));
    EXPECT_THAT((std::array{colorAt(image, 15, 15), colorAt(image, 50, 10)}), ElementsAre(0x0000FF, 0));
}

TEST_F(Baker, ARigLooksTheSameAsFramesAndPlayedLive) {
    const Atlas atlas =
        bake(R"(<timeline name="turn"><pose frame="1"/><pose frame="3" ease="linear">arm r=180 x=4</pose></timeline>
        <frames name="f{}" frames="3" timeline="turn"/><clip name="live" frames="3" timeline="turn"/>)");
    const Image& baked = stage().add<Image>(*atlas.texture("f2"));
    TimelineClip& live = stage().add<TimelineClip>({0, 100}, atlas.timeline("live"));
    live.gotoAndStop(2);
    for (const Node* node : std::initializer_list<const Node*>{&baked, &live})
        EXPECT_THAT((std::array{colorAt(*node, 25, 5), colorAt(*node, 20, 15), colorAt(*node, 30, 15)}),
                    ElementsAre(0, 0, 0xFF0000));
}

// The game draws nothing beneath a picture's solid parts, and draws those without blending, so each must be opaque even
// where filtering reads the texels around a pixel; nor does it draw the picture where it is clear inside, which must be
// clear there too.
TEST_F(Baker, APictureWithAHoleIsKnownOpaqueAllAroundItAndClearInside) {
    storage.write("frame.svg", R"(<svg xmlns="http://www.w3.org/2000/svg" viewBox="0 0 320 320">
        <path d="M0 0H320V320H0ZM120 120V200H200V120Z" fill-rule="evenodd" fill="#808080"/></svg>)");
    const Atlas atlas = bake("<picture name='frame' src='frame.svg'/>");
    // Largest first, each the largest that those before leave, a texel clear of the hole.
    EXPECT_THAT(atlas.texture("frame")->solid.parts, ElementsAre(Rect{0, 0, 320, 119}, Rect{0, 201, 320, 119},
                                                                 Rect{0, 119, 119, 82}, Rect{201, 119, 119, 82}));
    EXPECT_EQ(atlas.texture("frame")->clear, (Rect{121, 121, 78, 78}));
}

// The game leaves out a picture beyond the lines across its corners, so each line must keep every texel that filtering
// reads of its ink, and they should leave out much of what is clear.
TEST_F(Baker, TheLinesAcrossAPicturesCornersKeepAllItsInk) {
    struct Case {
        std::string name, shape;
        double leftOut;  // of the clear texels, at least
    };
    const std::vector<Case> cases = {
        {"a triangle", "<path d='M160 0L320 320H0Z'/>", 0.8},
        {"a disc", "<circle cx='160' cy='160' r='150'/>", 0.6},
        {"a square", "<rect width='320' height='320'/>", 0},
    };
    for (const auto& [name, shape, leftOut] : cases) {
        storage.write("shape.svg", "<svg xmlns='http://www.w3.org/2000/svg' viewBox='0 0 320 320' fill='#808080'>" +
                                       shape + "</svg>");
        const Atlas atlas = bake("<picture name='shape' src='shape.svg'/>");
        const Texture& texture = *atlas.texture("shape");
        const Pixels& pixels = texture.bitmap->pixels();
        const auto kept = [&](double x, double y) {
            return std::ranges::all_of(texture.corners.lines,
                                       [&](const CornerCuts::Line& line) { return line.a * x + line.b * y >= line.c; });
        };
        int clear = 0, cut = 0;
        for (int y = static_cast<int>(texture.region.y); y < static_cast<int>(texture.region.bottom()); ++y)
            for (int x = static_cast<int>(texture.region.x); x < static_cast<int>(texture.region.right()); ++x) {
                if (pixels.at(x, y)[3] == 0) {
                    ++clear;
                    cut += kept(x + 0.5, y + 0.5) ? 0 : 1;
                    continue;
                }
                for (const auto& [across, down] : {std::pair{-1, -1}, {2, -1}, {2, 2}, {-1, 2}})
                    ASSERT_TRUE(kept(x + across, y + down)) << name << ": the ink at " << x << ", " << y << " is cut";
            }
        EXPECT_GE(cut, leftOut * clear) << name;
        if (leftOut == 0) {
            EXPECT_EQ(texture.corners, CornerCuts{}) << name;
        }
    }
}

TEST_F(Baker, AFaultNamesItsFileAndWhatIsWrong) {
    storage.write("broken.svg", "<svg><g></svg>");
    for (const auto& [entries, message] : std::vector<std::pair<std::string, const char*>>{
             {"<picture name='x' src='broken.svg'/>", "broken.svg: Start-end tags mismatch"},
             {"<picture name='x' show='hat'/>", "a.svg: nothing drawn is named \"hat\""},
             {"<picture name='x'/><picture name='x'/>", "list.xml: \"x\": the name \"x\" is repeated"},
             {"<picture name='x' view='20 0 10 1' scale='420'/>", "do not fit into 4096 x 4096"}}) {
        const std::string& list = entries;
        EXPECT_THAT([&] { bake(list); }, ::testing::ThrowsMessage<baker::Fault>(::testing::HasSubstr(message)));
    }
}

}  // namespace
}  // namespace kivor::test
