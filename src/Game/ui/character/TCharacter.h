// The avatar: a paper doll of seven swaying layers. Its origin is by the top left of the head, its soles at y 390.
#pragma once

#include <optional>

#include "Game/models/raiting/MPlayerRaiting.h"
#include "platform/display/Sprite.h"

namespace game {

class TCharacter : public Sprite {
public:
    // The own player, whose every change of look shows at once.
    void init();
    // Another player, drawn once. Whatever the copy names that this game lacks is left out.
    void init_player(const MPlayerRaiting& copy);

    void hide_shadow();
    void hide_glow() { setFilter(std::nullopt); }
    // Leaves the face editor's bust: the head and the torso, breathing slowly.
    void clear_legs();
    // Removes the bust, after which `init` may build the figure again.
    void hide_face_create();

    // Empty for an own figure.
    std::optional<MPlayerRaiting> m_player;

private:
    void build();
    template <class Part>
    Node& addPart(At at);
    void startSways();

    Ref<Node> shadow, boot, leg, body, head, fist_l, fist_r;
    bool isPositionable_ = false;
};

}  // namespace game
