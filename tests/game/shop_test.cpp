/*
 * Drives the garment shop through simulated taps and judges it by what is drawn, what saved()
 * returns and what plays. The kKinds table feeds the tests that go through every kind, while the
 * fixture opens a kind's window and reads its tabs and title and the pictures on the figure.
 * startInSettings has to run before open, because the shop is entered from the settings. Tests set
 * money on the live player() and then read the outcome from saved(), so a change that stays in
 * memory does not pass. The last test leaves the shop aside and times the salesman's head.
 */
#include "Game/ui/shop/TShopBg.h"
#include "Game/utils/LMath.h"
#include "tests/support/GameTest.h"

namespace kivor::test {
namespace {

struct Kind {
    std::string tile, item_type, title, card_prefix;
    const std::vector<DGarment>& records;
    // pages times cards must equal the number of records. bare_id is what the equip slot holds
    // once the garment is taken off: 1 for hair, shirt, leg and boot, 0 for the other kinds.
    int pages, cards, bare_id;

    // Decides by the title's prefix, so a new accessory needs a title such as "Аксессуары/Очки",
    // or open() will skip the extra menu level.
    bool isAccessory() const { return title.starts_with("Аксессуары"); }
};

const std::vector<Kind> kKinds{
    {"btn_cap", "hair", "Кепки", "hair_", DConfig::hairs, 16, 3, 1},
    {"btn_shirt", "shirt", "Майки", "body_", DConfig::shirts, 11, 3, 1},
    {"btn_jaket", "jaket", "Толстовки", "jaket_", DConfig::jakets, 8, 3, 0},
    {"btn_leg", "leg", "Джинсы", "leg_", DConfig::legs, 6, 3, 1},
    {"btn_boots", "boot", "Кроссовки", "boot_", DConfig::boots, 6, 3, 1},
    {"btn_glass", "glass", "Аксессуары/Очки", "glass_", DConfig::glasses, 3, 3, 0},
    {"btn_ring", "ring", "Аксессуары/Кольца", "ring_", DConfig::rings, 3, 3, 0},
    {"btn_brace", "brace", "Аксессуары/Напульсники", "brace_", DConfig::braces, 4, 3, 0},
    {"btn_short_neck", "short_neck", "Аксессуары/Цепочки", "short_neck_", DConfig::short_necks, 3, 2, 0},
    {"btn_long_neck", "long_neck", "Аксессуары/Цепи", "long_neck_", DConfig::long_necks, 3, 2, 0},
};

class Shop : public GameTest {
protected:
    void startInSettings(const std::function<void(MPlayer&)>& prepare = {}) {
        start(prepare);
        tap("txt_player");
    }
    void open(const Kind& kind) {
        tap("btn_shop");
        if (kind.isAccessory()) tap("btn_aksesuars");
        tap(kind.tile);
    }
    // The strings in one card's tab: price, respects and "Купить" for a garment on sale, a single
    // word for one already owned.
    static std::vector<std::string> tab(int number) { return texts(find(numbered("tab_", number))); }
    static std::string title() { return textOf("txt_shop_type"); }
    static bool isOpen() { return shows("bg_shop_1"); }
    // Every picture that the settings' figure is made of.
    static std::vector<std::string> look(const Node& node = find("settings_figure")) {
        const auto* sprite = dynamic_cast<const Sprite*>(&node);
        // Whatever is not a Sprite has to be an Image, since the reference cast throws otherwise.
        // Children are visited in order, so back() of the result is the picture added last.
        if (!sprite) return {dynamic_cast<const Image&>(node).texture().name};
        std::vector<std::string> pictures;
        for (const auto& child : sprite->children()) std::ranges::copy(look(*child), std::back_inserter(pictures));
        return pictures;
    }
};

TEST_F(Shop, EveryKindIsBoughtWithExactMoneyTakenOffAndWornAgain) {
    startInSettings();
    for (const Kind& kind : kKinds) {
        SCOPED_TRACE(kind.item_type);
        // The second record, because the test works with the second card's tab.
        const DGarment& item = kind.records.at(1);
        const double respects = player().respects + item.respects;
        // Taken anew for each kind, as the garments of earlier rounds stay on the figure.
        const auto bare = look();
        // Exactly the price, so a zero balance at the end of the round shows that taking off and
        // wearing again cost nothing.
        player().money = item.cost;

        open(kind);
        EXPECT_THAT(tab(2), ElementsAre(std::to_string(item.cost) + " $", numbered("+ ", item.respects), "Купить"));
        tap("tab_2");
        EXPECT_FALSE(isOpen());
        EXPECT_TRUE(saved()->getItem(item.id, kind.item_type));
        EXPECT_EQ(saved()->getEquipId(kind.item_type, item.id), item.id);
        const auto dressed = look();
        EXPECT_NE(dressed, bare);

        // Each tap on a tab closes the shop, so it has to be opened again for the next step.
        open(kind);
        EXPECT_THAT(tab(2), ElementsAre("Снять"));
        tap("tab_2");
        EXPECT_EQ(saved()->getEquipId(kind.item_type, item.id), kind.bare_id);
        EXPECT_EQ(look(), bare);

        open(kind);
        EXPECT_THAT(tab(2), ElementsAre("Надеть"));
        tap("tab_2");
        EXPECT_EQ(look(), dressed);
        EXPECT_EQ(saved()->money, 0);
        EXPECT_EQ(saved()->respects, respects);
    }
    // One entry per kind: wearing a garment again must not add it a second time.
    EXPECT_EQ(saved()->inventory.size(), kKinds.size());
}

TEST_F(Shop, TooLittleMoneyChangesNothing) {
    startInSettings();
    player().money = DConfig::hairs.at(1).cost - 1;
    open(kKinds[0]);
    // Counted after the shop is open, so that only the refused purchase is measured.
    const int writes = storage.writes;
    tap("tab_2");
    EXPECT_EQ(storage.writes, writes);
    EXPECT_EQ(player().hair_id, 1);
    // The get-money window opens over the shop, which waits beneath it as it was.
    EXPECT_TRUE(canTap("txt_donate_watch"));
    EXPECT_FALSE(canTap("tab_2"));
    tap("btn_close");
    EXPECT_TRUE(isOpen());
    EXPECT_THAT(tab(2), Contains("Купить"));
    EXPECT_TRUE(canTap("tab_2"));
}

TEST_F(Shop, NoSaveHoldsThePaymentWithoutTheGarment) {
    startInSettings();
    const DGarment& cap = DConfig::hairs.at(1);
    player().money = cap.cost;
    bool isPaidFor = false;
    // The handler reads the save at the moment the payment is announced, so the garment must
    // already be in it. Were the event never sent, the flag would stay false and the test would
    // fail.
    player().addEventListener(MPlayer::UPDATE_MONEY_REMOVE, *GameBase::core,
                              [&] { isPaidFor = saved()->getItem(cap.id, "hair") != nullptr; });
    open(kKinds[0]);
    tap("tab_2");
    EXPECT_TRUE(isPaidFor);
}

TEST_F(Shop, AFreeGarmentIsWornWithoutBuyingAndRingsAreWornTogether) {
    startInSettings([](MPlayer& p) {
        // Cap 2 is worn at first, so that choosing the free cap 1 is a visible change. The
        // inventory must keep just its two rings.
        p.hair_id = 2;
        p.inventory = {{1, "ring"}, {3, "ring"}};
    });
    tap("btn_shop", "btn_cap", "tab_1");
    EXPECT_EQ(saved()->hair_id, 1);
    EXPECT_EQ(saved()->inventory.size(), 2);

    // Ring 1 goes on, ring 3 joins it, and the third tap takes ring 1 off again. Ring 3 sits at
    // the third of nine places, and the first is back to 0.
    for (const char* ring : {"tab_1", "tab_3", "tab_1"}) tap("btn_shop", "btn_aksesuars", "btn_ring", ring);
    EXPECT_THAT(saved()->ring_id.items, ElementsAre(0, 0, 3, 0, 0, 0, 0, 0, 0));
}

TEST_F(Shop, ThePagesOfEveryKindShowItsWholeCatalogueAndDoNotWrap) {
    startInSettings();
    for (const Kind& kind : kKinds) {
        SCOPED_TRACE(kind.item_type);
        // Has to be an ASSERT: the record iterator below moves pages times cards steps and would
        // run past the end of a shorter list. Caps need 16 * 3 = 48 records.
        ASSERT_EQ(kind.records.size(), kind.pages * kind.cards);
        open(kind);
        // Going back from the first page must stay there; the loop then counts from page 1.
        tap("btn_prev");
        EXPECT_EQ(title(), "Rap_Shop: " + kind.title);
        EXPECT_EQ(shows("card_3"), kind.cards == 3);
        auto record = kind.records.begin();
        // The tap belongs to the loop's increment, so "next" is also pressed on the last page, and
        // the check after the loop proves that the page stayed.
        for (int page = 1; page <= kind.pages; ++page, tap("btn_next")) {
            EXPECT_EQ(textOf("txt_page"), std::to_string(page) + numbered("/", kind.pages));
            // Here record is still the first garment of this page. Page 1 is left out, since its
            // title is the kind's own.
            if (page > 1) {
                EXPECT_TRUE(title().ends_with(DLang::ui(record->type))) << title();
            }
            for (int card = 1; card <= kind.cards; ++card, ++record)
                EXPECT_EQ(look(find(numbered("card_", card))).back(), numbered(kind.card_prefix, record->id));
        }
        EXPECT_EQ(textOf("txt_page"), std::to_string(kind.pages) + numbered("/", kind.pages));
        tap("btn_return");
    }
}

TEST_F(Shop, BackClimbsOneLevelAndTheMusicOutlastsTheShop) {
    startInSettings();
    tap("btn_shop", "btn_aksesuars", "btn_ring", "btn_next", "btn_close");
    EXPECT_TRUE(shows("bg_up_panel"));
    EXPECT_EQ(title(), "Rap_Shop: Аксессуары");
    EXPECT_FALSE(shows("txt_page") || shows("card_1") || shows("btn_cap"));
    tap("btn_ring");
    EXPECT_EQ(textOf("txt_page"), "1/3");

    // The first close leads from the rings to the accessories, the second to the top level, where
    // there is no close button.
    tap("btn_close", "btn_close");
    EXPECT_EQ(title(), "Rap_Shop:");
    EXPECT_FALSE(shows("btn_close") || shows("btn_ring"));

    tap("btn_return");
    EXPECT_FALSE(isOpen());
    EXPECT_FALSE(shows("bg_up_panel"));
    EXPECT_TRUE(canTap("btn_face"));
    EXPECT_THAT(audio.loops, ElementsAre("shop"));
}

TEST_F(Shop, TheSalesmanRocksInACycleOfEightSeconds) {
    start();
    stepToIdleMotion();
    const Node& head = GameBase::core->add<THeadSaler>();
    // Each at a step that shows idle motion, so the turn back of 0.6 s from -14 degrees is seen two thirds of the way.
    const std::vector<std::pair<double, double>> kDegreesAfter{
        {0.4, 10}, {0.4, 0}, {1.2, 10}, {1, 10}, {0.4, -8}, {1.4, -14}, {1.6, -14}, {0.4, -14 + 14 * 0.4 / 0.6},
        {1.2, 0},  {3.4, -8}};
    // The waits add up. The ninth ends at 8.0 s with the head upright, and the tenth at 11.4 s,
    // which is 3.4 s into the next cycle and has to give -8 as 3.4 s did in the first.
    for (const auto& [seconds, degrees] : kDegreesAfter) {
        wait(seconds);
        EXPECT_NEAR(LMath::getGradusToRadian(head.rotation()), degrees, 0.1);
    }
}

}  // namespace
}  // namespace kivor::test
