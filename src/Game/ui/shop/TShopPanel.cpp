/*
 * Builds the shop panel once and from then on switches it between three views: the top tiles, the
 * accessory tiles and the card pages of one kind. A tile click reaches openKind(), which runs
 * show(), addSlots() and showPage() in that order, while the pager's arrows go through turnBy()
 * back to showPage(). The views share level_ and kind_, which show() sets before the title, the
 * slots or a page read them.
 */
#include "Game/ui/shop/TShopPanel.h"

#include "Game/Screen.h"
#include "Game/ui/shop/TShopType.h"

namespace game {
namespace {

constexpr double kScale = 1.25, kMiddle = 272.5, kTabY = 272, kPagerY = 410;
constexpr Rect kTitle{34, 22, 450, 36};
constexpr double kTitleSize = 23;
constexpr Point kClosePlace{492, -8}, kTileStep{168, 182};
constexpr double kTilesY = 78;
constexpr int kTilesInRow = 3;
constexpr ShopKind::Tile kAccessoriesTile{"btn_aksesuars", "btn_aksesuars", "txt_shop_aksessuars"};

// The middle of one of `count` things in a centred row.
double columnX(int index, int count, double step) { return kMiddle + (index - (count - 1) / 2.0) * step; }

void addTile(Sprite& tiles, const ShopKind::Tile& tile, std::function<void()> onClick) {
    tiles.add<TShopType>({0, 0, tile.name}, "shop", tile.picture, DLang::getText(tile.caption_key), std::move(onClick));
}

// A last row that is not full is centred by its own length. Of five tiles, the first three fill
// row 0, and the other two share row 1 at y 260 with inRow = 2.
void arrangeInRows(const Sprite& tiles) {
    const int count = static_cast<int>(tiles.children().size());
    for (int index = 0; index < count; ++index) {
        const int row = index / kTilesInRow, inRow = std::min(kTilesInRow, count - row * kTilesInRow);
        tiles.children()[index]->setPosition(columnX(index % kTilesInRow, inRow, kTileStep.x),
                                             kTilesY + row * kTileStep.y);
    }
}

}  // namespace

TShopPanel::TShopPanel() {
    setFrame(add<TPicture>("shop", "bg").bounds());
    pager_ = &add<TPager>(
        At{kMiddle, kPagerY, "txt_page"}, [this] { onPrevItem(); }, [this] { onNextItem(); });
    txt_shop_type = &add<TextToGUI>({kTitle.x, kTitle.y, "txt_shop_type"}, kTitle.width, kTitle.height, DLang::FONT_FGH,
                                    kTitleSize, DLang::YELOW, Align::Left, "");
    shop_type_container_all = &addTiles(ShopLevel::Top);
    shop_type_container_aksesuar = &addTiles(ShopLevel::Accessories);
    shop_item_container = &add<Sprite>();
    btn_close = &add<TextToButton>({kClosePlace.x, kClosePlace.y}, "menu_bg", "btn_close");
    btn_close->onClick([this] { onTypeClose(); });
    setScale(kScale);
    // This has to come last, since show() uses the tile containers, the item container, the pager,
    // the title and the close button.
    show(ShopLevel::Top);
}

Sprite& TShopPanel::addTiles(ShopLevel level) {
    Sprite& tiles = add<Sprite>();
    for (const ShopKind& kind : ShopKind::all())
        if (kind.level == level) addTile(tiles, kind.tile, [this, &kind] { openKind(kind); });
    if (level == ShopLevel::Top) addTile(tiles, kAccessoriesTile, [this] { onShowAkesuars(); });
    arrangeInRows(tiles);
    return tiles;
}

// Needs kind_ to be set and slots_ to be empty, both of which show() sees to. Cards and tabs are
// placed by their left edge, hence the half width taken off the column's middle.
void TShopPanel::addSlots() {
    const ShopKind::Row& row = kind_->row;
    for (int index = 0; index < row.cards; ++index) {
        auto& card = shop_item_container->add<TShopItemBg>({0, row.y, numbered("card_", index + 1)}, *kind_);
        auto& tab = shop_item_container->add<TBuyTab>({0, kTabY, numbered("tab_", index + 1)}, *kind_);
        const double middle = columnX(index, row.cards, row.step);
        card.setX(middle - card.width() / 2);
        tab.setX(middle - tab.width() / 2);
        slots_.push_back({&card, &tab});
    }
}

void TShopPanel::update() {
    sounds().switch_musik("shop");
    show(ShopLevel::Top);
}

void TShopPanel::show(ShopLevel level, const ShopKind* kind) {
    level_ = level;
    kind_ = kind;
    // The slots point at children of shop_item_container, so the two are emptied together; a slot
    // kept longer would point at a dropped card.
    slots_.clear();
    shop_item_container->dropChildren();
    shop_type_container_all->setVisible(!kind && level == ShopLevel::Top);
    shop_type_container_aksesuar->setVisible(!kind && level == ShopLevel::Accessories);
    pager_->setVisible(kind != nullptr);
    btn_close->setVisible(kind != nullptr || level != ShopLevel::Top);
    setTitle(kind ? DLang::ui(kind->pages.title_key) : "");
}

void TShopPanel::openKind(const ShopKind& kind) {
    show(kind.level, &kind);
    addSlots();
    showPage(1);
}

// A slot for which the catalogue has no record stays empty.
DConfig::Page TShopPanel::showPage(int page) {
    pager_->show(page, kind_->pages.count);
    DConfig::Page records = kind_->pages.lookUp(page);
    for (size_t index = 0; index < slots_.size(); ++index) {
        const auto [card, tab] = slots_[index];
        const bool isFilled = index < records.size();
        card->setVisible(isFilled);
        tab->setVisible(isFilled);
        if (!isFilled) continue;
        card->update(records[index].id);
        tab->update(records[index]);
    }
    return records;
}

// Joins the accessory heading and the kind with a slash only when both are there. At the top level
// with no kind, just the shop's own caption remains, without a trailing space.
void TShopPanel::setTitle(const std::string& kind_part) {
    std::string path = level_ == ShopLevel::Accessories ? DLang::ui("txt_shop_aksessuar") : "";
    if (!path.empty() && !kind_part.empty()) path += "/";
    path += kind_part;
    txt_shop_type->setText(DLang::ui("txt_shop_type_name") + (path.empty() ? "" : " " + path));
}

void TShopPanel::turnBy(int step) {
    const std::optional<int> page = pager_->stepped(step);
    // No page comes back when the pager cannot move that way, and then cards and title stay as
    // they are.
    if (!page) return;
    const DConfig::Page records = showPage(*page);
    if (!records.empty()) setTitle(DLang::getText(records.front().type));
}

// Steps back one level: from a kind to the tiles it was opened from, and from the accessory tiles
// to the top.
void TShopPanel::onTypeClose() { show(kind_ ? level_ : ShopLevel::Top); }

}  // namespace game
