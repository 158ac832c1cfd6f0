// The catalogue's parts of a face.
#pragma once

namespace game {

struct DFacePart {
    int id = 0;
    double x = 0, y = 0;                // on the avatar's head
    double x_create = 0, y_create = 0;  // on a larger head, which no screen shows
};
using DFace = DFacePart;
using DEye = DFacePart;
using DNose = DFacePart;
using DRot = DFacePart;  // the mouth

// A ready-made whole face, which brings its own skin tone.
struct DFaceExclusive {
    int id = 0;
    double x = 0, y = 0;
    int skin_id = 0;
};

}  // namespace game
