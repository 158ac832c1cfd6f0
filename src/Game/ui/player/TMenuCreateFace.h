// The face editor: a face put together from four parts, or a ready-made one. The mode shown is the mode worn.
#pragma once

#include "Game/Game.h"
#include "platform/display/Sprite.h"

namespace game {

class TCharacter;
class TPager;

class TMenuCreateFace : public Sprite {
public:
    TMenuCreateFace();

    void show();

private:
    struct Picker;

    void addMirror();
    Sprite& addPhotoRobotPanel();
    Sprite& addSpecialPanel();
    void addPicker(Sprite& panel, Point middle, const Picker& picker);

    void showMode(bool isSpecial);
    void showCounters();
    void hide();

    TCharacter* t_face = nullptr;
    Sprite *face_foto_container = nullptr, *face_exlusive_container = nullptr;
    std::vector<std::pair<const Picker*, TPager*>> pickers_;
};

}  // namespace game
