// A name on one line, whatever its length: a nickname, an album's title. Its letters shrink down to a floor, and what
// still does not fit is cut with "…" where the line ends. It never wraps, so a name is never broken inside a word.
#pragma once

#include "Game/utils/ui/TextToGUI.h"

namespace game {

// The smallest letters that a name of letters of this size may shrink to.
double smallestNameSize(double size);

class TNameLine : public TextToGUI {
public:
    TNameLine(double width, double height, const std::string& font, double size, Color color, Align align);

    // `before` and `after` frame the name, as a place number or quotes do, and are never cut.
    TNameLine& showName(const std::string& name, const std::string& before = "", const std::string& after = "");

private:
    double width_, size_;
};

}  // namespace game
