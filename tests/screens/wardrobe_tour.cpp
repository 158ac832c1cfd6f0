// Sheets of figures, for looking over the whole wardrobe as it is worn.
#include <nlohmann/json.hpp>

#include "Game/ui/character/TCharacter.h"
#include "Game/utils/LMath.h"
#include "Game/utils/ui/Furniture.h"
#include "platform/display/Stage.h"
#include "tests/screens/Tour.h"

namespace kivor::test {
namespace {

// The part of the figure that a cell shows, and how many cells there are.
struct Grid {
    Rect view;
    int columns, rows;
};
constexpr Grid kHeads{{-18, -34, 114, 124}, 6, 4}, kTorsos{{-60, -10, 180, 225}, 6, 3},
    kFigures{{-72, -34, 204, 436}, 8, 3}, kLegs{{-72, 165, 204, 235}, 6, 3}, kHands{{-50, 55, 160, 120}, 4, 3};
constexpr Color kBackdrop = 0x5B4A80;
constexpr int kStepsToRest = 24;

using Dresser = std::function<void(MProfile& look, int number)>;

void addFigure(Sprite& sheet, const MPlayerRaiting& look, const Rect& view, const Rect& cell) {
    const double scale = std::min(cell.width / view.width, cell.height / view.height);
    auto& figure = sheet.add<TCharacter>();
    figure.init_player(look);
    figure.hide_glow();
    figure.setScale(scale);
    figure.setPosition(cell.centre() - view.centre() * scale);
    figure.setMask(sheet.add<Quad>(At{cell.x, cell.y}, cell.width, cell.height));
}

// Pages alternate between the two ends of the sway, where a gap at a joint would show. What a hand may hide is
// shot at both ends, one page after the other.
void shootSheets(Tour& tour, const std::string& name, const Grid& grid, int count, const Dresser& dress,
                 bool atBothEnds = false) {
    const double width = stage().stageWidth() / grid.columns, height = stage().stageHeight() / grid.rows;
    for (int page = 1, number = 1; number <= count; ++page) {
        auto& sheet = GameBase::core->add<Sprite>();
        sheet.add<TVeil>(1, kBackdrop);
        for (int cell = 0; cell < grid.columns * grid.rows && number <= count; ++cell) {
            MPlayerRaiting look(nlohmann::json::object(), 0);
            look.mobile_id = 1;
            dress(look, number++);
            const auto [row, column] = std::div(cell, grid.columns);
            addFigure(sheet, look, grid.view, {column * width, row * height, width, height});
        }
        if (page % 2 == 1 || atBothEnds) tour.step(kStepsToRest);
        tour.shoot(numbered("wardrobe_" + name + "_", page));
        if (atBothEnds) {
            tour.step(kStepsToRest);
            tour.shoot(numbered("wardrobe_" + name + "_", ++page));
        }
        sheet.drop();
    }
}

int countOf(const auto& records) { return static_cast<int>(records.size()); }
// Counts through the ids of a list over and over.
int cycle(const auto& records, int number) { return (number - 1) % countOf(records) + 1; }
int anyOf(const auto& records) { return LMath::getRandom(1, countOf(records)); }
int anyOrNone(const auto& records) { return LMath::random() < 0.5 ? anyOf(records) : 0; }

void wearSpecialFace(MProfile& look, int id) {
    look.exclusive_face = true;
    look.exclusive_face_id = id;
    look.skin_id = DConfig::getFaceExclusive(id)->skin_id;
}

// Every feature comes up within seven faces, and in new company in the next seven.
void buildFace(MProfile& look, int number) {
    const int round = (number - 1) / countOf(DConfig::faces);
    look.face_id = cycle(DConfig::faces, number);
    look.eye_id = cycle(DConfig::eyes, number + round);
    look.nose_id = cycle(DConfig::noses, number + 2 * round);
    look.rot_id = cycle(DConfig::rots, number + 3 * round);
}

void dressAtRandom(MProfile& look, int number) {
    buildFace(look, number);
    if (LMath::random() < 0.4) wearSpecialFace(look, anyOf(DConfig::faces_exclusive));
    look.hair_id = anyOf(DConfig::hairs);
    look.body_id = anyOf(DConfig::shirts);
    look.leg_id = anyOf(DConfig::legs);
    look.boot_id = anyOf(DConfig::boots);
    look.glass_id = anyOrNone(DConfig::glasses);
    look.jaket_id = anyOrNone(DConfig::jakets);
    look.brace_id = anyOrNone(DConfig::braces);
    look.short_neck_id = anyOrNone(DConfig::short_necks);
    look.long_neck_id = anyOrNone(DConfig::long_necks);
    if (const int ring = anyOrNone(DConfig::rings)) look.ring_id[ring] = ring;
}

}  // namespace

TOUR(Wardrobe) {
    start();
    const int builtFaces = 2 * countOf(DConfig::faces);
    shootSheets(*this, "faces", kHeads, builtFaces + countOf(DConfig::faces_exclusive),
                [&](MProfile& look, int number) {
                    buildFace(look, number);
                    if (number > builtFaces) wearSpecialFace(look, number - builtFaces);
                });
    shootSheets(*this, "caps_and_glasses", kHeads, countOf(DConfig::hairs), [](MProfile& look, int number) {
        buildFace(look, number);
        look.hair_id = number;
        if (number % 2 == 0) look.glass_id = cycle(DConfig::glasses, number / 2);
        if (number % 3 == 0) wearSpecialFace(look, cycle(DConfig::faces_exclusive, number / 3));
    });
    shootSheets(*this, "shirts", kTorsos, countOf(DConfig::shirts), [](MProfile& look, int number) {
        look.body_id = number;
        if (number % 2 == 0) wearSpecialFace(look, cycle(DConfig::faces_exclusive, number / 2));
    });
    // Every shirt comes in the darker skin too, which some of the special faces have.
    std::vector<int> darkFaces;
    for (const DFaceExclusive& face : DConfig::faces_exclusive)
        if (face.skin_id != 1) darkFaces.push_back(face.id);
    shootSheets(*this, "shirts_dark", kTorsos, countOf(DConfig::shirts), [&darkFaces](MProfile& look, int number) {
        look.body_id = number;
        wearSpecialFace(look, darkFaces.at(number % darkFaces.size()));
    });
    shootSheets(*this, "jackets", kTorsos, countOf(DConfig::jakets),
                [](MProfile& look, int number) { look.jaket_id = look.body_id = number; });
    shootSheets(*this, "trousers_and_boots", kLegs, countOf(DConfig::legs), [](MProfile& look, int number) {
        look.leg_id = number;
        look.boot_id = cycle(DConfig::boots, number);
    });
    shootSheets(
        *this, "jewellery", kHands, countOf(DConfig::braces),
        [](MProfile& look, int number) {
            look.brace_id = number;
            const int ring = cycle(DConfig::rings, number), chain = (number + 1) / 2;
            look.ring_id[ring] = ring;
            (number % 2 == 1 ? look.short_neck_id : look.long_neck_id) = chain;
        },
        true);
    shootSheets(*this, "random_outfits", kFigures, 24, dressAtRandom);
}

}  // namespace kivor::test
