/*
 * Dresses the game's figure and checks it through the pictures in its display tree and, in the
 * last test, through drawn pixels. A figure comes about in two ways: init() follows the live
 * player, whose changes show at once, while init_player() builds it from a JSON snapshot and
 * leaves it independent of that player. Helpers flatten a figure into its images, so that tests
 * can compare their order, or their place and scale. The sway tests count steps from
 * stepToIdleMotion(), so the steps taken before a figure starts and before it is measured matter.
 */
#include <nlohmann/json.hpp>

#include "Game/controllers/APPController.h"
#include "Game/data/config/DLang.h"
#include "Game/ui/character/TCharacter.h"
#include "Game/utils/LMath.h"
#include "platform/display/Image.h"
#include "tests/support/GameTest.h"

namespace kivor::test {
namespace {

using Names = std::vector<std::string>;
using Look = std::multiset<std::tuple<std::string, double, double, double>>;

// Bottom first, hidden ones too.
std::vector<const Image*> imagesOf(const Node& node) {
    // An image ends the descent. Any other node must be a Sprite, since the cast to a reference
    // below throws std::bad_cast otherwise.
    if (const auto* image = dynamic_cast<const Image*>(&node)) return {image};
    std::vector<const Image*> images;
    for (const auto& child : dynamic_cast<const Sprite&>(node).children())
        for (const Image* image : imagesOf(*child)) images.push_back(image);
    return images;
}

// Keeps the drawing order of imagesOf(), so a comparison with ElementsAre also checks which part
// covers which.
Names picturesOf(const Node& node) {
    Names names;
    for (const Image* image : imagesOf(node)) names.push_back(image->texture().name);
    return names;
}

// Each picture with its place and scale within its layer, in no order.
Look lookOf(const Node& node) {
    // A multiset, so that two equal pictures count twice. The sways move the layers and not these
    // values, which lets figures at different points of their sway compare as equal.
    Look look;
    for (const Image* image : imagesOf(node))
        look.emplace(image->texture().name, image->x(), image->y(), image->scaleX());
    return look;
}

// The topmost figure that the screen shows, if any.
TCharacter* shownFigure(const Node& node) {
    // A hidden node hides its whole branch, so nothing below it is searched. Children are tried
    // from the last, which is drawn on top, to the first.
    if (!node.visible()) return nullptr;
    if (const auto* figure = dynamic_cast<const TCharacter*>(&node)) return const_cast<TCharacter*>(figure);
    if (const auto* sprite = dynamic_cast<const Sprite*>(&node))
        for (auto child = sprite->children().rbegin(); child != sprite->children().rend(); ++child)
            if (TCharacter* found = shownFigure(**child)) return found;
    return nullptr;
}

// Steps on until the sways turn: the head's angle and the torso's height move together.
void stepToAnEndOfTheSways(Harness& game, const TCharacter& figure) {
    // Both parts rise and fall together, so their sum changes direction only where the sway does.
    const auto pose = [&] {
        return Harness::findAll("head", figure).at(0)->rotation() + Harness::findAll("body", figure).at(0)->y();
    };
    double last = pose(), direction = 0;
    // Gives up after two seconds' worth of steps and then returns without reporting a failure.
    for (int step = 0; step < 2 * kStepsPerSecond; ++step) {
        game.step();
        const double now = pose(), change = now - last;
        last = now;
        // The sways do not show at every step, so an unchanged pose is no turn.
        if (change == 0) continue;
        // A turn is noticed only by the first change the other way. For poses 14, 15, 15, 14 the
        // changes are +1, 0 and -1, and it returns on the -1, one shown move past the end.
        if (direction != 0 && (change > 0) != (direction > 0)) return;
        direction = change;
    }
}

// Set from the menu, the room and the face editor drawn both ways at both ends of the sways: where the glows of two
// parts overlap, a channel differed by 39 at most, and no more than 32 pixels of a frame by more than 24.
constexpr int kLargestGlowDifference = 48, kMostVisiblyDifferent = 50;

struct Difference {
    int largest = 0;  // of a channel, in 255ths
    int visible = 0;  // pixels of which a channel differs by more than kVisible
    static constexpr int kVisible = 24;
};

// Expects two pictures of the same size, as the length of the first bounds the reading of both.
// For a pixel whose channels differ by 10, 30 and 5, the 30 counts and makes it visible; a largest
// difference of exactly 24 does not.
Difference between(const Pixels& a, const Pixels& b) {
    Difference difference;
    for (size_t i = 0; i < a.rgba.size(); i += 4) {
        int largest = 0;
        // Takes red, green and blue of the four bytes and leaves out alpha.
        for (size_t channel = i; channel < i + 3; ++channel)
            largest = std::max(largest, std::abs(a.rgba[channel] - b.rgba[channel]));
        difference.largest = std::max(difference.largest, largest);
        difference.visible += largest > Difference::kVisible;
    }
    return difference;
}

class Character : public GameTest {
protected:
    void SetUp() override { start(); }

    // Its sways show at their every third step.
    TCharacter& ownFigure() {
        // Comes before the figure is made, so that its sway starts at a known point of the idle
        // motion. Tests can then step by multiples of three and land on a pose that shows.
        stepToIdleMotion();
        auto& figure = GameBase::core->add<TCharacter>(At{400, 200});
        figure.init();
        return figure;
    }
    static TCharacter& visitor(const nlohmann::json& snapshot) {
        // The stage keeps the figure after the return, so a caller that makes many must drop each
        // one.
        auto& figure = GameBase::core->add<TCharacter>();
        figure.init_player(MPlayerRaiting(snapshot, 0));
        return figure;
    }
    // A layer comes before the picture of the same name that it holds.
    static const Node& layer(const std::string& name, const Node& figure) { return *findAll(name, figure).at(0); }
    // Reads the angle from the part's layer, which is what sways, and not from the picture inside
    // it.
    static double degrees(const std::string& part, const Node& figure) {
        return LMath::getGradusToRadian(layer(part, figure).rotation());
    }
};

TEST_F(Character, ANewPlayerStandsInThePlainestClothes) {
    const TCharacter& figure = ownFigure();
    // Bottom to top: the shadow and clothes come first, the head follows with its features, and
    // the fists lie over everything, with the tele_1 picture between them.
    EXPECT_THAT(picturesOf(figure), ElementsAre("img_shadow", "boot_1_1", "leg_1", "body_1_1", "face_1_1", "eye_1",
                                                "hair_1", "nose_1", "rot_1", "fist_l_1", "tele_1", "fist_r_1"));
    EXPECT_EQ(find("hair_1", figure).position(), (Point{0, -57}));
    EXPECT_EQ(find("hair_1", figure).scaleX(), 0.4);
    EXPECT_EQ(find("leg_1", figure).position(), (Point{0, -192}));
    // These pictures are centred on the origin of their layer; the fist further down is centred
    // only in height.
    EXPECT_EQ(find("body_1_1", figure).bounds().centre(), Point{});
    EXPECT_EQ(find("tele_1", figure).bounds().centre(), Point{});
    EXPECT_EQ(find("fist_r_1", figure).bounds().centre().y, 0);
}

TEST_F(Character, AFullOutfitIsLayeredInOrderOnEitherKindOfFace) {
    nlohmann::json look = {{"hair_id", 7},       {"glass_id", 3},     {"body_id", 4},   {"jaket_id", 3},
                           {"short_neck_id", 2}, {"long_neck_id", 5}, {"leg_id", 3},    {"boot_id", 4},
                           {"ring_2_id", 2},     {"ring_6_id", 6},    {"ring_9_id", 9}, {"brace_id", 2}};
    const TCharacter& built = visitor(look);
    // Parts that the snapshot does not name, such as the eyes and the nose, fall back to number 1.
    // Rings are split between the fists: 6 is drawn right after the left one, 2 and 9 after the
    // right one and its brace.
    EXPECT_THAT(picturesOf(built),
                ElementsAre("img_shadow", "boot_4", "leg_3", "body_1_4", "short_chain_2", "long_chain_5", "jacket_3",
                            "face_1_1", "eye_1", "glasses_3", "hair_7", "nose_1", "rot_1", "fist_l_1", "ring_6",
                            "fist_r_1", "napulsnik_2", "ring_2", "ring_9"));
    EXPECT_EQ(find("hair_7", built).x(), DConfig::getHair(7)->x);
    EXPECT_EQ(find("boot_4", built).y(), DConfig::getBoot(4)->y);

    look.update({{"exclusive_face", true}, {"exclusive_face_id", 6}, {"skin_id", 2}});
    // A ready-made face replaces face, eyes, nose and mouth with one picture. The order also
    // changes: glasses lie over the hair here, but under it on a built face.
    EXPECT_THAT(picturesOf(find("head", visitor(look))), ElementsAre("e_face_6", "hair_7", "glasses_3"));
    look.update({{"hair_id", 1}, {"glass_id", 0}});
    // Hair 1 is drawn on a built face but not on a ready-made one, and glasses 0 means none.
    EXPECT_THAT(picturesOf(find("head", visitor(look))), ElementsAre("e_face_6"));
}

TEST_F(Character, EverythingInTheCatalogueShowsAtOnceAndAsAFreshFigureWouldShowIt) {
    const TCharacter& live = ownFigure();
    const auto expectFresh = [&] {
        // Sends the player's own data through JSON into a second figure, so a part that the live
        // figure fails to update, or that the data loses, shows up as a difference.
        TCharacter& fresh = visitor(nlohmann::json::parse(player().getPlayerData()));
        EXPECT_EQ(lookOf(live), lookOf(fresh));
        fresh.drop();
    };
    const auto wearEach = [&](const auto& records, void (MPlayer::*wear)(int), const std::string& prefix) {
        for (const auto& record : records) {
            (player().*wear)(record.id);
            // The prefix is part of a pattern that must match the whole name, so a prefix may
            // itself hold an expression, as the one for boots does.
            EXPECT_THAT(picturesOf(live), Contains(::testing::MatchesRegex(numbered(prefix, record.id))));
            expectFresh();
        }
    };
    wearEach(DConfig::faces, &MPlayer::update_face, "face_1_");
    wearEach(DConfig::eyes, &MPlayer::update_eye, "eye_");
    wearEach(DConfig::noses, &MPlayer::update_nose, "nose_");
    wearEach(DConfig::rots, &MPlayer::update_rot, "rot_");
    wearEach(DConfig::hairs, &MPlayer::update_hair, "hair_");
    wearEach(DConfig::glasses, &MPlayer::update_glass, "glasses_");
    wearEach(DConfig::shirts, &MPlayer::update_body, "body_1_");
    wearEach(DConfig::jakets, &MPlayer::update_jaket, "jacket_");
    wearEach(DConfig::short_necks, &MPlayer::update_short_neck, "short_chain_");
    wearEach(DConfig::long_necks, &MPlayer::update_long_neck, "long_chain_");
    wearEach(DConfig::legs, &MPlayer::update_leg, "leg_");
    // The first pair is named boot_1_1, with an extra number, while others are named like boot_4;
    // the optional group accepts both.
    wearEach(DConfig::boots, &MPlayer::update_boot, "boot_(1_)?");
    wearEach(DConfig::rings, &MPlayer::update_ring, "ring_");
    wearEach(DConfig::braces, &MPlayer::update_brace, "napulsnik_");

    // The loop above left the last boots on. The first pair goes back on because its picture
    // depends on the face, as boot_2_1 below shows.
    player().update_boot(1);
    player().update_type_face("exclusive");
    wearEach(DConfig::faces_exclusive, &MPlayer::update_face_exclusive, "e_face_");
    // With this face the body, the fists and the first boots switch to their pictures numbered 2,
    // hence body_2_ in the next loop.
    player().update_face_exclusive(5);
    wearEach(DConfig::shirts, &MPlayer::update_body, "body_2_");
    EXPECT_THAT(picturesOf(live), ::testing::IsSupersetOf({"boot_2_1", "fist_l_2", "fist_r_2"}));

    // Id 0 takes a garment off. The fresh figure, built from the same data, shows whether a
    // picture was left behind.
    for (const auto takeOff : {&MPlayer::update_glass, &MPlayer::update_jaket, &MPlayer::update_short_neck,
                               &MPlayer::update_long_neck, &MPlayer::update_brace}) {
        (player().*takeOff)(0);
        expectFresh();
    }
    player().remove_ring(6);
    player().update_eye(2);  // A ready-made face must not grow a second pair.
    expectFresh();
}

TEST_F(Character, AVisitorIgnoresTheOwnPlayerAndLacksOnlyWhatIsUnknown) {
    // The ids are negative, too large for an int, or past the end of the catalogue: leg 19 of 18,
    // brace 13 of 12. Each such part is left out alone, and the rest is still drawn.
    const TCharacter& figure = visitor({{"eye_id", 99},
                                        {"hair_id", -4},
                                        {"glass_id", 1e12},
                                        {"jaket_id", 500},
                                        {"boot_id", -1},
                                        {"leg_id", 19},
                                        {"ring_5_id", 77},
                                        {"brace_id", 13},
                                        {"mobile_id", 8}});
    // These changes belong to the live player: the visitor must still show nose_1 and no jacket.
    player().update_jaket(3);
    player().update_nose(2);
    EXPECT_THAT(picturesOf(figure),
                ElementsAre("img_shadow", "body_1_1", "face_1_1", "nose_1", "rot_1", "fist_l_1", "fist_r_1"));
}

TEST_F(Character, SwaysThereAndBackUndisturbedByAChangeOfClothes) {
    const TCharacter& figure = ownFigure();
    // A share of 1 is the far end of the sway, 0 the rest.
    const auto expectSway = [&](double share) {
        // Every part follows the same share. At 0.5 the head is turned by 7.5 degrees, the torso
        // stands at 122.5 and the leg is scaled to 0.99.
        for (const char* part : {"head", "fist_l", "fist_r"}) EXPECT_NEAR(degrees(part, figure), 15 * share, 1e-6);
        EXPECT_NEAR(degrees("body", figure), 2 * share, 1e-6);
        EXPECT_NEAR(layer("body", figure).y(), 121 + 3 * share, 1e-6);
        EXPECT_NEAR(layer("leg", figure).scaleY(), 1 - 0.02 * share, 1e-6);
    };
    // The sway starts at its far end and needs 24 steps for one way: 12 steps bring it to 0.5, 24
    // to 0, and 48 back to 1.
    expectSway(1);
    step(12);
    // The clothes change halfway and no step follows before the check, so a sway begun anew would
    // show a share of 1 instead of 0.5.
    player().update_hair(5);
    player().update_body(5);
    expectSway(0.5);
    step(12);
    expectSway(0);
    step(24);
    expectSway(1);
}

TEST_F(Character, TheEditorsBustBreathesSlowlyAndLeavesNothingBehind) {
    auto& figure = GameBase::core->add<TCharacter>();
    wait(5);
    // Counted with the still empty figure already on the stage, so the comparison below concerns
    // only what opening the editor adds.
    const auto before = census();
    // The same figure is opened twice, so anything left by the first opening would appear among
    // the second one's pictures or in its count.
    for (int opening = 0; opening < 2; ++opening) {
        // Begun two steps after idle motion showed, so that the breath's ninetieth step is one that shows.
        stepToIdleMotion();
        step(2);
        figure.init();
        // Leaves torso and head: the shadow, boots, leg and fists are missing from the list below.
        figure.clear_legs();
        EXPECT_THAT(picturesOf(figure), ElementsAre("body_1_1", "face_1_1", "eye_1", "hair_1", "nose_1", "rot_1"));
        step(90);
        // The head reaches the same 15 degrees as on the standing figure, which needs only 24
        // steps for one way.
        EXPECT_NEAR(degrees("head", figure), 15, 1e-6);
        EXPECT_NEAR(layer("body", figure).y(), 127, 1e-6);
        figure.hide_face_create();
        step();
        EXPECT_EQ(census(), before);
    }
}

TEST_F(Character, LosesItsShadowAndGlowOnRequestAndIsPickedUpByThePositioningTool) {
    TCharacter& figure = ownFigure();
    EXPECT_TRUE(figure.filter());
    figure.hide_shadow();
    figure.hide_glow();
    EXPECT_FALSE(figure.filter());
    EXPECT_THAT(findAll("img_shadow", figure), IsEmpty());
    // A touch on any of its parts picks the whole figure.
    for (const char* part : {"leg", "head"}) {
        // Cleared before each tap, or the second check would pass on what the first tap had set.
        APPController::thisObjectPosition = {};
        tapAt(spotOf(find(part, figure)));
        EXPECT_EQ(APPController::thisObjectPosition.get(), &figure) << part;
    }
}

// Each part keeps a glow of its own while it sways. Drawn beneath the figure, they come close to the filter's glow of
// the whole figure, at both ends of the sways of the three screens that show it largest.
TEST_F(Character, TheGlowOfItsPartsLooksLikeTheGlowOfTheWholeFigure) {
    const Filter whole = Filter::glow(DLang::WHITE, 1.5, 2);
    // The order matters, since each entry starts from the screen that the one before left open:
    // the face editor is reached by closing the room first.
    const std::vector<std::pair<std::string, std::function<void()>>> screens = {
        {"menu", [] {}},
        {"room", [&] { tap("btn_room"); }},
        {"face editor", [&] { tap("btn_close", "txt_player", "btn_face"); }},
    };
    for (const auto& [screen, open] : screens) {
        open();
        wait(1);
        TCharacter* figure = shownFigure(stage());
        ASSERT_TRUE(figure) << screen;
        // Kept so that the figure gets its own glow back after each comparison.
        const Filter parts = figure->filter().value();
        // The search stops just past a turn, so the second round goes on to the opposite end of
        // the sway.
        for (int end = 0; end < 2; ++end) {
            stepToAnEndOfTheSways(*this, *figure);
            // No step is taken between the two pictures, so the pose is the same and only the glow
            // differs.
            const Pixels kept = picture();
            figure->setFilter(whole);
            const Difference difference = between(kept, picture());
            figure->setFilter(parts);
            EXPECT_LE(difference.largest, kLargestGlowDifference) << screen << ", end " << end;
            EXPECT_LE(difference.visible, kMostVisiblyDifferent) << screen << ", end " << end;
        }
    }
}

}  // namespace
}  // namespace kivor::test
