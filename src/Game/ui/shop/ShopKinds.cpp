/*
 * Holds the shop's differences between garments as one constant table, so that the cards and tabs
 * can share their code. Each entry joins the page lookup, the look of the cards and the MPlayer
 * operations that wear the garment. Users get a view of the whole table or a reference to one
 * entry.
 */
#include "Game/ui/shop/ShopKinds.h"

#include "Game/models/MPlayer.h"

#include <algorithm>

namespace game {
namespace {

// The fields are the glow, the number of cards, their y and the step between them. Three cards at
// a step of 171 stand at offsets 0, 171 and 342; the chains have only two, at 0 and 230.
constexpr ShopKind::Row kCapRow{"glow_mini", 3, 112, 171}, kGlassRow{"glow_mini", 3, 100, 171},
    kTallRow{"glow_big", 3, 68, 171}, kChainRow{"glow_dark", 2, 68, 230};
// Caps and trousers are shown with the pictures that the figure wears.
constexpr double kWornScale = 0.7, kCapShift = 10;
// Taking off a cap, shirt, trousers or boots puts garment 1 back on. The other kinds go back to id
// 0, except the ring, which has its own remove operation.
constexpr int kStartingGarment = 1;

// clang-format off
constexpr std::array<ShopKind, 10> kKinds{{
    {"cap", ShopLevel::Top, {"btn_cap", "btn_hairs", "txt_shop_caps"},
     {DConfig::getHairsPage, 16, "txt_shop_cap"}, kCapRow, {"hair", "hair_", kWornScale, kCapShift},
     {"hair", &MPlayer::update_hair, kStartingGarment}},
    {"shirt", ShopLevel::Top, {"btn_shirt", "btn_bodys", "txt_shop_shirts"},
     {DConfig::getShirtsPage, 11, "txt_shop_shirt"}, kTallRow, {"shop", "body_"},
     {"shirt", &MPlayer::update_body, kStartingGarment}},
    {"jaket", ShopLevel::Top, {"btn_jaket", "btn_jakets", "txt_shop_jakets"},
     {DConfig::getJaketsPage, 8, "txt_shop_hoody"}, kTallRow, {"shop", "jaket_"},
     {"jaket", &MPlayer::update_jaket}},
    {"leg", ShopLevel::Top, {"btn_leg", "btn_legs", "txt_shop_legs"},
     {DConfig::getLegsPage, 6, "txt_shop_jeans"}, kTallRow, {"leg", "leg_", kWornScale},
     {"leg", &MPlayer::update_leg, kStartingGarment}},
    {"boot", ShopLevel::Top, {"btn_boots", "btn_boots", "txt_shop_boots"},
     {DConfig::getBootsPage, 6, "txt_shop_sneakers"}, kTallRow, {"shop", "boot_"},
     {"boot", &MPlayer::update_boot, kStartingGarment}},
    {"glass", ShopLevel::Accessories, {"btn_glass", "btn_glass", "txt_shop_glass"},
     {DConfig::getGlassPage, 3, "txt_shop_glass"}, kGlassRow, {"shop", "glass_"},
     {"glass", &MPlayer::update_glass}},
    {"ring", ShopLevel::Accessories, {"btn_ring", "btn_ring", "txt_shop_ring"},
     {DConfig::getRingPage, 3, "txt_shop_ring"}, kTallRow, {"shop", "ring_"},
     {"ring", &MPlayer::update_ring, 0, &MPlayer::remove_ring}},
    {"brace", ShopLevel::Accessories, {"btn_brace", "btn_brace", "txt_shop_brace"},
     {DConfig::getBracePage, 4, "txt_shop_brace"}, kTallRow, {"shop", "brace_"},
     {"brace", &MPlayer::update_brace}},
    {"short_neck", ShopLevel::Accessories, {"btn_short_neck", "btn_short_neck", "txt_shop_short_neck"},
     {DConfig::getShortNeckPage, 3, "txt_shop_chain"}, kChainRow, {"shop", "short_neck_"},
     {"short_neck", &MPlayer::update_short_neck}},
    {"long_neck", ShopLevel::Accessories, {"btn_long_neck", "btn_long_neck", "txt_shop_long_neck"},
     {DConfig::getLongNeckPage, 3, "txt_shop_chains"}, kChainRow, {"shop", "long_neck_"},
     {"long_neck", &MPlayer::update_long_neck}},
}};
// clang-format on

}  // namespace

// The table has static storage, so the view and any reference into it stay valid for the whole
// run; the cards and tabs keep such references.
std::span<const ShopKind> ShopKind::all() { return kKinds; }

// Expects the shop's own name for a kind, which can differ from the inventory's: "cap" finds the
// entry whose item_type is "hair", while "hair" is no shop name.
const ShopKind& ShopKind::of(std::string_view shop_type) {
    return *std::ranges::find(kKinds, shop_type, [](const ShopKind& kind) { return std::string_view(kind.shop_type); });
}

}  // namespace game
