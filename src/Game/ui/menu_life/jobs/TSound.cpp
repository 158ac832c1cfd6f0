/*
 * Runs a puzzle in which parts are fitted into the cells of a machine. The board makes one cell
 * for each kind and records it in item_cells, and two parts of every kind are then laid out on the
 * screen. hitCell() receives a part, settles and counts it if a cell fits, and calls onComplete()
 * for the pay once the count equals the number of cells. Resize callbacks keep the board at the
 * right edge and the texts in place.
 */
#include "Game/ui/menu_life/jobs/TSound.h"

#include "Game/Screen.h"
#include "Game/ui/menu_life/jobs/TJobPay.h"
#include "Game/views/life/VLife.h"

namespace game {
namespace {

constexpr const char* kAtlas = "menu_work_2";

struct Kind {
    std::optional<Point> cell;    // on the board; none for the cell in its middle
    Numbered<Point, 2> variants;  // where the two parts lie at the start
};

constexpr Numbered<Kind, 6> kKinds{{{
    {Point{30, 18}, {{{{86, 445}, {361, 465}}}}},
    {Point{36, 134}, {{{{182, 290}, {182, 476}}}}},
    {std::nullopt, {{{{253, 237}, {289, 476}}}}},
    {Point{273, 25}, {{{{452, 406}, {165, 422}}}}},
    {Point{250, 128}, {{{{361, 366}, {90, 395}}}}},
    {Point{57, 200}, {{{{69, 304}, {225, 323}}}}},
}}};

constexpr Point kMiddleCellOffset{0, -40};
constexpr double kBoardY = 245, kVeilAlpha = 0.7;
constexpr std::array kBorderYs{66.0, 659.0};

constexpr double kHeadingWidth = 560, kHeadingHeight = 96, kHeadingY = 116;
constexpr double kHintWidth = 760, kCounterWidth = 140, kFooterHeight = 42, kFooterMargin = 24;

TextToGUI& addHeading(Sprite& screen, double size, Color color, const char* key) {
    auto& heading = screen.add<TextToGUI>({0, kHeadingY}, kHeadingWidth, kHeadingHeight, DLang::FONT_FGH, size, color,
                                          Align::Center, DLang::ui(key));
    // On a stage 1000 wide the heading stands at (1000 - 560) / 2 = 220.
    onResize(heading, [&heading] { heading.setX((stage().stageWidth() - kHeadingWidth) / 2); });
    return heading;
}

}  // namespace

TSound::TSound() {
    add<TBackground>(kAtlas, "bg_1");
    buildBoard();
    for (const double y : kBorderYs) {
        TPicture& border = add<TPicture>({0, y}, kAtlas, "img_border");
        onResize(border, [&border] { border.setWidth(stage().stageWidth()); });
    }
    // The board has to exist by now, because the counter's text takes its total from item_cells:
    // it starts at (0/6).
    buildTexts();
    // Twelve parts are laid out for six cells, so some are left over when the job is done.
    for (int id = 1; kKinds.has(id); ++id)
        for (const int state : {1, 2}) add<TSoundItem>(*this, id, state).setPosition(kKinds[id].variants[state]);
}

void TSound::buildBoard() {
    board_ = &add<Sprite>();
    const Rect machine = board_->add<TPicture>(kAtlas, "bg_2").bounds();
    for (int id = 1; kKinds.has(id); ++id) {
        TSoundCell& cell = board_->add<TSoundCell>(id);
        // The middle cell is placed by centres: with the machine's centre at (200, 150) and the
        // cell's at (50, 30), it goes to (150, 80), which puts its centre 40 above the machine's.
        cell.setPosition(kKinds[id].cell.value_or(machine.centre() + kMiddleCellOffset - cell.bounds().centre()));
        item_cells.push_back(&cell);
    }
    onResize(*this, [this, machine] { board_->setPosition(stage().stageWidth() - machine.width, kBoardY); });
}

void TSound::buildTexts() {
    txt_task = &addHeading(*this, 32, DLang::WHITE, "txt_sound_description").setOutline();
    txt_hint = &add<TextToGUI>(kHintWidth, kFooterHeight, DLang::FONT_FGM, 22, DLang::WHITE, Align::Left,
                               DLang::ui("txt_sound_description_2"))
                    .setOutline();
    txt_counter =
        &add<TextToGUI>(kCounterWidth, kFooterHeight, DLang::FONT_FGH, 32, DLang::YELOW, Align::Right, counterText())
             .setOutline();
    onResize(*this, [this] {
        const double y = stage().stageHeight() - kFooterHeight;
        txt_hint->setPosition(kFooterMargin, y);
        txt_counter->setPosition(stage().stageWidth() - kFooterMargin - kCounterWidth, y);
    });
}

std::string TSound::counterText() const {
    return "(" + std::to_string(progress_count) + "/" + std::to_string(item_cells.size()) + ")";
}

void TSound::hitCell(TSoundItem& item) {
    const auto cell = std::ranges::find_if(item_cells, [&](const TSoundCell* each) { return item.fits(*each); });
    // A part that fits no cell is left as it is and does not count.
    if (cell == item_cells.end()) return;
    // The part joins the board first, since the cell's position is in the board's coordinates;
    // from then on it moves with the board on a resize.
    board_->adopt(item);
    item.setPosition((*cell)->position());
    item.stop();
    ++progress_count;
    txt_counter->setText(counterText());
    if (progress_count == item_cells.size()) onComplete();
}

void TSound::onComplete() {
    // The task makes way for the closing heading, which stands at the same place and is added last
    // so that it lies above the veil.
    txt_task->setVisible(false);
    txt_hint->setVisible(false);
    add<TVeil>(kVeilAlpha, DLang::WHITE);
    Sprite& reward = add<Sprite>();
    const Rect panel = reward.add<TPicture>(kAtlas, "bg_3").bounds();
    reward.add<TJobPay>([] { GameBase::v_life->hide_sound(); }).setPosition(panel.centre());
    keepCentred(reward);
    addHeading(*this, 72, DLang::BLACK, "txt_monometr_complete");
}

}  // namespace game
