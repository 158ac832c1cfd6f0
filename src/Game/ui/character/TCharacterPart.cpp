/*
 * Keeps the pieces of an avatar part as named child pictures and ties their drawing to the own
 * player. `init` subscribes and draws once; after that, events reach the part through `on`, which
 * hands the player's current profile to the handler.
 */
#include "Game/ui/character/TCharacterPart.h"

#include "Game/GameBase.h"
#include "Game/data/resource/Assets.h"
#include "Game/models/MPlayer.h"

namespace game {

void TCharacterPart::init() {
    subscribe();
    draw(*GameBase::m_player);
}

void TCharacterPart::on(std::string_view event, std::function<void(const MProfile&)> handler) {
    GameBase::m_player->addEventListener(event, *this,
                                         [handler = std::move(handler)] { handler(*GameBase::m_player); });
}

void TCharacterPart::rebuildOn(std::initializer_list<std::string_view> events) {
    for (const std::string_view event : events) {
        on(event, [this](const MProfile& look) {
            // Emptied first, or a piece that the new look lacks would stay: `wear` returns early
            // without a texture and leaves the old picture alone.
            dropChildren();
            draw(look);
        });
    }
}

Image* TCharacterPart::wear(const Piece& piece, Point position) {
    if (!Assets::hasTexture(piece.atlas, piece.texture)) return nullptr;
    Image* picture = worn(piece.name);
    // A piece already worn keeps its picture and its layer; only texture, scale and place change.
    if (!picture) picture = &add<Image>(At{0, 0, piece.name});
    picture->setTexture(Assets::getTexture(piece.atlas, piece.texture));
    picture->setScale(piece.scale);
    picture->setPosition(position);
    return picture;
}

void TCharacterPart::takeOff(const std::string& name) {
    if (Image* picture = worn(name)) picture->drop();
}

Image* TCharacterPart::worn(const std::string& name) const {
    for (const auto& child : children())
        if (child->name() == name) return dynamic_cast<Image*>(child.get());
    return nullptr;
}

std::string inSkin(const std::string& prefix, const MProfile& look, int id) {
    // With prefix "body_", skin 2 and id 5 this gives "body_2_5".
    return numbered(numbered(prefix, look.skin_id) + "_", id);
}

void centreOnOrigin(Image* picture) {
    // Takes the null that `wear` may return. The size is the picture's own, so the texture must be
    // set before.
    if (picture) picture->setPosition(-picture->width() / 2, -picture->height() / 2);
}

}  // namespace game
