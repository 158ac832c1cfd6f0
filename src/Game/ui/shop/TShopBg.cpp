/*
 * Composes the backdrop from a picture, a tilted sign and a rocking head. The head runs by itself
 * from its constructor: each step of the table is a tween whose completion calls the method that
 * starts the following one.
 */
#include "Game/ui/shop/TShopBg.h"

#include "Game/Screen.h"

namespace game {
namespace {

constexpr Point kSignMiddle{842, 114}, kHeadCorner{924, 416};
constexpr double kSignSize = 54, kSignTilt = -5, kBlur = 2;

// One movement of the head: the pause before it, the angle it goes to, the length of one leg, the
// number of further legs and the step that follows.
struct Nod {
    double wait, degrees, seconds;
    int extra_legs;
    void (THeadSaler::*next)();
};
// By step, from the first.
constexpr std::array<Nod, 5> kNods{{
    {0, 10, 0.4, 4, &THeadSaler::onDown},
    {1, -8, 0.4, 0, &THeadSaler::onDownAnimation},
    {1, -14, 0.4, 4, &THeadSaler::onUp},
    {0, 0, 0.6, 0, &THeadSaler::onUpAnimation},
    {1, 10, 0.4, 4, &THeadSaler::onDown},
}};

}  // namespace

THeadSaler::THeadSaler() {
    TPicture& bg = add<TPicture>("shop", "img_head_saler");
    bg.setPosition(-bg.width(), -bg.height());
    rock(kFirst);
}

// The step is an index into kNods. Four extra legs make five in all, back and forth, so the odd
// count ends at the target angle. Step 0 runs once; after that the order is 1, 2, 3, 4 and back to
// 1.
void THeadSaler::rock(size_t step) {
    const Nod& nod = kNods.at(step);
    tween(*this, nod.seconds)
        .to(Prop::Rotation, LMath::getRadianToGradus(nod.degrees))
        .delay(nod.wait)
        .linear()
        .repeat(nod.extra_legs)
        .yoyo()
        .idle()
        .onComplete(*this, [this, next = nod.next] { (this->*next)(); });
}

TShopBg::TShopBg() {
    setFrame(kDesignFrame);
    TPicture& bg = add<TPicture>("shop", "bg_shop_1");

    TextToGUI& txt_apperance = add<TextToGUI>({kSignMiddle.x, kSignMiddle.y}, kSignSize, 2 * kSignSize, DLang::FONT_FGH,
                                              kSignSize, DLang::YELOW, Align::Center, DLang::ui("txt_shop_apperance"));
    // The sign's width depends on the translated text, so the pivot is centred only after the
    // resize, and the tilt then turns the sign about its middle.
    txt_apperance.setAutoSize(AutoSize::Horizontal);
    txt_apperance.centrePivot();
    txt_apperance.setRotation(LMath::getRadianToGradus(kSignTilt));

    THeadSaler& head_saler = add<THeadSaler>({kHeadCorner.x, kHeadCorner.y, "head_saler"});

    // Each part is blurred by itself, so that the renderer can keep all three results while the head rocks.
    for (Node* part : std::array<Node*, 3>{&bg, &txt_apperance, &head_saler}) part->setFilter(Filter::blurred(kBlur));
}

}  // namespace game
