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

    // The pickers, which stop at either end of their lists.
    void onFaceNext() { step(kFace, +1); }
    void onFacePrev() { step(kFace, -1); }
    void onEyeNext() { step(kEye, +1); }
    void onEyePrev() { step(kEye, -1); }
    void onNoseNext() { step(kNose, +1); }
    void onNosePrev() { step(kNose, -1); }
    void onRotNext() { step(kRot, +1); }
    void onRotPrev() { step(kRot, -1); }
    void onExclusiveFaceNext() { step(kExclusiveFace, +1); }
    void onExclusiveFacePrev() { step(kExclusiveFace, -1); }
    // The mode buttons, each on the panel that it leaves.
    void onShowFaceSpec() { showMode(true); }
    void onShowFaceFoto() { showMode(false); }
    // The special panel's example of a face made to order, and its close button.
    void onShowExample() { showExample(true); }
    void onCloseExample() { showExample(false); }

private:
    struct Picker;
    enum PickerId { kFace, kEye, kNose, kRot, kExclusiveFace };

    void addMirror();
    Sprite& addPhotoRobotPanel();
    Sprite& addSpecialPanel();
    void addPicker(Sprite& panel, Point middle, const Picker& picker);
    void step(PickerId id, int step);

    void addExample(Sprite& panel);
    void showMode(bool isSpecial);
    void showExample(bool isShown);
    void showCounters();
    void hide();

    TCharacter* t_face = nullptr;
    Sprite *face_foto_container = nullptr, *face_exlusive_container = nullptr;
    Node *btn_example = nullptr, *bg_example = nullptr, *btn_close_example = nullptr;
    Sprite* special_body = nullptr;  // the offer and the picker, beneath the example
    // By their ids.
    std::vector<std::pair<const Picker*, TPager*>> pickers_;
};

}  // namespace game
