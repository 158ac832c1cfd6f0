// A layer of the avatar that draws a player's look: the own player's, which it follows, or a visited one's, once.
#pragma once

#include "Game/models/MProfile.h"
#include "platform/display/Image.h"
#include "platform/display/Sprite.h"

namespace game {

class TCharacterPart : public Sprite {
public:
    void init();
    void init_player(const MProfile& look) { draw(look); }

protected:
    // Faces, caps and chains are drawn large and worn small.
    static constexpr double kFineScale = 0.4;

    struct Piece {
        std::string name, atlas, texture;
        double scale = 1;
    };

    virtual void draw(const MProfile& look) = 0;
    virtual void subscribe() = 0;

    // Calls back with the own player's look whenever the event is raised.
    void on(std::string_view event, std::function<void(const MProfile&)> handler);
    void rebuildOn(std::initializer_list<std::string_view> events);

    // A piece that is worn already keeps its place in the order; a new one goes on top. A stranger's look may name
    // what this game lacks, so a piece without a picture or a record is left out, and the answer is null.
    Image* wear(const Piece& piece, Point position);
    template <class Record>
    Image* wear(const Piece& piece, const Record* record) {
        return record ? wear(piece, Point{static_cast<double>(record->x), static_cast<double>(record->y)}) : nullptr;
    }
    void takeOff(const std::string& name);

private:
    Image* worn(const std::string& name) const;
};

// The name of a picture that comes in each skin tone: "body_2_14".
std::string inSkin(const std::string& prefix, const MProfile& look, int id);

// Moves the picture, if there is one, so that its middle lies on its parent's origin.
void centreOnOrigin(Image* picture);

}  // namespace game
