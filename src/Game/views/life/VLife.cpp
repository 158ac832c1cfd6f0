/*
 * Switches the everyday-life screen between its main widgets, the work, gym and dance panels, and
 * the jobs. Opening any of these hides the main widgets, and closing it brings them back, in most
 * cases with a refresh of the menu entry concerned. The panels are built once and stay hidden
 * between uses, while a job is added to a layer above them and dropped at its end. The connection
 * notice has its own layer, so it does not depend on whether this screen is visible.
 */
#include "Game/views/life/VLife.h"

#include "Game/Screen.h"
#include "Game/models/MAdMob.h"
#include "Game/ui/TUpMenu.h"
#include "Game/ui/menu_life/TBreikDance.h"
#include "Game/ui/menu_life/TGym.h"
#include "Game/ui/menu_life/TMenuLife.h"
#include "Game/ui/menu_life/TWork.h"
#include "Game/ui/menu_life/jobs/TMonometr.h"
#include "Game/ui/menu_life/jobs/TSound.h"
#include "Game/ui/menu_life/jobs/TWaterCar.h"
#include "Game/views/menu/VMenu.h"

namespace game {
namespace {

constexpr Point kTitlePlace{20, 70};
// On a stage of 960 by 640 the text starts at x 960 - 344 = 616 and y 320 - 248 = 72, and ends 24
// short of the right edge.
constexpr Rect kDescription{-344, -248, 320, 64};  // from the middle of the stage's right edge
constexpr double kNoticeMargin = 26, kNoticeSeconds = 2;
// The notice's picture takes its left end, and its shadow its lower edge.
constexpr double kNoticeArtWidth = 134, kNoticeShadow = 10;

}  // namespace

void VLifeBase::initView() {
    main_container = &GameBase::core->add<Sprite>();
    job_container = &GameBase::core->add<Sprite>();
    // The notice's layer is added after the other two, so it lies above the panels and the jobs.
    buildErrorNotice();

    main_container->add<TBackground>();
    buildMainWidgets();
    t_work = &main_container->add<TWork>();
    t_gym = &main_container->add<TGym>();
    t_breik = &main_container->add<TBreikDance>();
    // The container is hidden along with the panels in it. Since show reveals the container alone,
    // the screen opens on the main widgets.
    for (Node* hidden : std::initializer_list<Node*>{t_work, t_gym, t_breik, main_container}) hidden->setVisible(false);
}

void VLifeBase::buildMainWidgets() {
    main_widgets = &main_container->add<Sprite>();
    auto& txt_description = main_widgets->add<TextToGUI>(kDescription.width, kDescription.height, DLang::FONT_FGH, 22,
                                                         DLang::WHITE, Align::Right, DLang::ui("txt_menu_work_desc"));
    txt_description.setOutline();
    // The captured reference leads to the widget itself, not to a local variable, so it still
    // holds when a resize comes after this method has returned.
    onResize(txt_description, [&txt_description] {
        txt_description.setPosition(stage().stageWidth() + kDescription.x, stage().stageHeight() / 2 + kDescription.y);
    });
    main_widgets->add<TWorkName>({kTitlePlace.x, kTitlePlace.y}, DLang::getText("txt_work_name"));
    t_menu = &keepCentred(main_widgets->add<TMenuLife>());
    main_widgets->add<TReturnButton>([this] { hide(); });
}

void VLifeBase::buildErrorNotice() {
    error_container = &GameBase::core->add<Sprite>({0, 0, "error_container"});
    const Rect plate = error_container->add<TPicture>("menu_work", "bg_error_net").bounds();
    // For a plate of 600 by 100 at the origin, the free part spans 134 to 600 across and 0 to 90
    // down; the margin then leaves 160 to 574 and 26 to 64.
    const Rect field = Rect::between(plate.x + kNoticeArtWidth, plate.y, plate.right(), plate.bottom() - kNoticeShadow)
                           .grown(-kNoticeMargin);
    error_container->add<TextToGUI>({field.x, field.y}, field.width, field.height, DLang::FONT_FGH, 24, DLang::RED,
                                    Align::Center, DLang::ui("txt_error_3"));
    centreOnStage(*error_container);
    // It lies over the clan tab, which may be tried again at once.
    error_container->setTouchable(false);
    error_container->setVisible(false);
}

void VLifeBase::show() {
    GameBase::m_admob->onShowInters();
    GameBase::v_up_panel->show();
    main_container->setVisible(true);
    // The entries are brought up to date at each opening, as things may have changed while the
    // screen was hidden.
    t_menu->update_brake();
    t_menu->update_gym();
    t_menu->update_work();
}

void VLifeBase::hide() {
    GameBase::v_up_panel->hide();
    main_container->setVisible(false);
    GameBase::v_menu->show();
}

// The work panel goes too, so that a job or another panel opens with neither of them behind it.
// For this reason show_work has to show its panel after this call, not before.
void VLifeBase::leaveMainView() {
    main_widgets->setVisible(false);
    t_work->setVisible(false);
}

void VLifeBase::show_work() {
    leaveMainView();
    t_work->setVisible(true);
}

void VLifeBase::hide_work() {
    t_work->setVisible(false);
    main_widgets->setVisible(true);
}

void VLifeBase::show_gym() {
    leaveMainView();
    t_gym->setVisible(true);
    t_gym->show();
}

void VLifeBase::hide_gym() {
    main_widgets->setVisible(true);
    t_gym->setVisible(false);
    t_menu->update_gym();
}

void VLifeBase::show_breik() {
    leaveMainView();
    // Visibility is left to the panel's own show; hide_breik does not touch it either.
    t_breik->show();
}

void VLifeBase::hide_breik() {
    main_widgets->setVisible(true);
    t_menu->update_brake();
}

void VLifeBase::show_water_car() {
    leaveMainView();
    keepStretched(job_container->add<TWaterCar>());
}

void VLifeBase::show_sound() {
    leaveMainView();
    // Unlike the other two jobs, this one is added without keepStretched.
    job_container->add<TSound>();
}

void VLifeBase::show_monometr() {
    leaveMainView();
    keepStretched(job_container->add<TMonometr>());
}

void VLifeBase::hideJob() {
    // Drops whatever the layer holds, so one method closes any of the jobs. The player comes back
    // to the main widgets, not to the work panel, which leaveMainView has hidden.
    job_container->dropChildren();
    main_widgets->setVisible(true);
    t_menu->update_work();
}

void VLifeBase::show_error_connect() {
    error_container->setVisible(true);
    // An earlier fade leaves the alpha at 0, so it has to be restored, or the notice would stay
    // unseen.
    error_container->setAlpha(1);
    // The fade is even: half gone after one second, and hidden after two.
    tween(*error_container, kNoticeSeconds).to(Prop::Alpha, 0).linear().onComplete(*this, [this] {
        error_container->setVisible(false);
    });
}

}  // namespace game
