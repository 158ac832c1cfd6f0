/*
 * Builds the chooser from a table: each job gives a column its texts, its picture and the view
 * method that its button calls. Another job takes one more entry, a larger array size and room in
 * the panel.
 */
#include "Game/ui/menu_life/TWork.h"

#include "Game/Screen.h"
#include "Game/views/life/VLife.h"

namespace game {
namespace {

struct Job {
    const char *name, *picture, *description, *button;
    void (VLifeBase::*start)();
};

constexpr std::array<Job, 3> kJobs{{
    {"txt_name_car", "img_job_car", "txt_desc_car", "btn_car", &VLifeBase::show_water_car},
    {"txt_name_sound", "img_job_sound", "txt_desc_sound", "btn_sound", &VLifeBase::show_sound},
    {"txt_name_monometr", "img_job_monometr", "txt_desc_monometr", "btn_shino", &VLifeBase::show_monometr},
}};

// The columns start at x 44, 312 and 580, with 268 - 236 = 32 between neighbours.
constexpr Point kFirstColumn{44, 78};
constexpr double kColumnWidth = 236, kColumnStep = 268;
constexpr double kNameHeight = 44, kPictureY = 52, kDescriptionY = 238, kDescriptionHeight = 112, kButtonY = 392;

void fillColumn(Sprite& column, const Job& job) {
    column
        .add<TextToGUI>(kColumnWidth, kNameHeight, DLang::FONT_FGH, 29, DLang::YELOW, Align::Center,
                        DLang::ui(job.name))
        .setOutline();
    column.add<TPicture>({0, kPictureY}, "menu_work", job.picture);
    column
        .add<TextToGUI>({0, kDescriptionY}, kColumnWidth, kDescriptionHeight, DLang::FONT_FGM, 20, DLang::WHITE,
                        Align::Center, DLang::ui(job.description))
        .alignTop();
    // bind_front copies the view pointer now, so GameBase::v_life has to be set before this window
    // is built. The close button, by contrast, reads it at the click.
    auto& button = column.add<TGoldButton>({0, 0, job.button}, "btn_go", DLang::ui("txt_go"),
                                           std::bind_front(job.start, GameBase::v_life));
    centreAt(button, {kColumnWidth / 2, kButtonY});
}

}  // namespace

TWork::TWork() {
    add<TVeil>();
    TPanel& panel = keepCentred(add<TPanel>());
    panel.addTitle(DLang::getText("txt_work"));
    double x = kFirstColumn.x;
    for (const Job& job : kJobs) {
        fillColumn(panel.add<Sprite>({x, kFirstColumn.y}), job);
        x += kColumnStep;
    }
    panel.addCloseButton([] { GameBase::v_life->hide_work(); });
}

}  // namespace game
