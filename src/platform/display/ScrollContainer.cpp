/*
 * Places a list's items in a line or in tiles, or leaves them where they are, and scrolls by
 * moving the one sprite that holds them behind a fixed mask. A layout comes first and sets how far
 * the list can move; scrolling then clamps to that range and derives the thumb from it. Changed
 * items are noticed by comparing revisions just before a frame is drawn, and scrolling does not
 * count as such a change.
 */
#include "platform/display/ScrollContainer.h"

#include "platform/display/Stage.h"

namespace platform {
namespace {

using Kind = ScrollLayout::Kind;

constexpr double kWheelStep = 36, kThumbWidth = 3, kThumbAlpha = 0.5;
constexpr Color kThumbColor = 0x8A7FA3;

// Spare room below zero counts as none, so an item too wide for its room starts at the left edge
// whatever the alignment.
double indent(Align align, double spare) {
    return std::max(spare, 0.0) * (align == Align::Left ? 0 : align == Align::Center ? 0.5 : 1);
}

}  // namespace

ScrollContainer::ScrollContainer(double width, double height, const ScrollLayout& layout)
    : layout_(layout),
      items_(add<Sprite>()),
      thumb_(add<Quad>({width - kThumbWidth, 0}, kThumbWidth, height, kThumbColor, kThumbAlpha)) {
    setFrame({0, 0, width, height});
    add<Quad>(width, height, 0, 0);  // takes the drags that begin between the items
    // Both were built before the backing quad, so they are raised above it again; otherwise the
    // quad would be tried for touches before the items.
    adopt(items_);
    adopt(thumb_);
    items_.setMask(add<Quad>(width, height));
    onTouch(*this, [this](const Touch& touch) { follow(touch); });
    addEventListener(WHEEL, *this, [this](const Event& event) {
        const double way = -event.data * kWheelStep;
        scrollTo(scrollPosition() + (range_.y > 0 ? Point{0, way} : Point{way, 0}));
    });
    stage().addEventListener(Stage::EXIT_FRAME, *this, [this] {
        if (items_.revision() != laidOutRevision_) layOut();
    });
    layOut();
}

void ScrollContainer::setLayout(const ScrollLayout& layout) {
    layout_ = layout;
    layOut();
}

void ScrollContainer::scrollTo(Point position) {
    items_.setPosition(-std::clamp(position.x, 0.0, range_.x), -std::clamp(position.y, 0.0, range_.y));
    // With a height of 100 and a range of 300 the share is 0.25: the thumb is 25 high and, at
    // position 300, starts at 75 and ends at the window's bottom.
    const double height = localBounds().height, share = height / (height + range_.y);
    thumb_.setVisible(range_.y > 0);
    thumb_.setScaleY(share);
    thumb_.setY(scrollPosition().y * share);
}

void ScrollContainer::layOut() {
    const Rect view = localBounds(), free = items_.localBounds();
    const Point extent = layout_.kind == Kind::Free    ? Point{free.right(), free.bottom()}
                         : layout_.kind == Kind::Tiled ? arrangeTiles()
                                                       : arrangeLine(layout_.kind == Kind::Vertical);
    range_ = {layout_.kind == Kind::Vertical ? 0 : std::max(extent.x - view.width, 0.0),
              layout_.kind == Kind::Horizontal ? 0 : std::max(extent.y - view.height, 0.0)};
    // The range may have shrunk below the current position, so that is clamped anew.
    scrollTo(scrollPosition());
    // Read after the items are placed, so that these moves do not cause another layout on the next
    // frame.
    laidOutRevision_ = items_.revision();
}

Point ScrollContainer::arrangeLine(bool isVertical) {
    const double room = localBounds().width - 2 * layout_.padding;
    // Starts one gap short, as the loop adds a gap after the last item too. Heights of 20 and 30
    // with a gap of 5 and a padding of 10 give a length of 55, items at 10 and 35, and an extent
    // of 75.
    double length = -layout_.gap;
    for (const auto& item : items_.children()) length += (isVertical ? item->height() : item->width()) + layout_.gap;
    double along = layout_.padding + (isVertical ? 0 : indent(layout_.align, room - length));
    for (const auto& item : items_.children()) {
        item->setPosition(isVertical ? Point{layout_.padding + indent(layout_.align, room - item->width()), along}
                                     : Point{along, layout_.padding});
        along += (isVertical ? item->height() : item->width()) + layout_.gap;
    }
    return {length + 2 * layout_.padding, length + 2 * layout_.padding};
}

Point ScrollContainer::arrangeTiles() {
    // The largest width and height set one pitch for all tiles. Three columns, a widest item of 40
    // and a gap of 10 give a pitch of 50 and an extent of 140.
    Point pitch, extent;
    for (const auto& item : items_.children())
        pitch = {std::max(pitch.x, item->width() + layout_.gap), std::max(pitch.y, item->height() + layout_.gap)};
    const int columns = std::max(layout_.columns, 1);
    extent.x = columns * pitch.x - layout_.gap;
    const double left = indent(layout_.align, localBounds().width - extent.x);
    int index = 0;
    for (const auto& item : items_.children()) {
        const int column = index % columns, row = index / columns;
        item->setPosition(left + column * pitch.x, row * pitch.y);
        extent.y = (row + 1) * pitch.y - layout_.gap;
        ++index;
    }
    return extent;
}

void ScrollContainer::follow(const Touch& touch) {
    const Point finger = globalToLocal(touch.position);
    // Holds the point of the list under the finger. Gripped at 80 with the list at 50, it is 130,
    // so a finger at 60 scrolls to 70.
    if (touch.phase == TouchPhase::Began) grip_ = finger + scrollPosition();
    if (touch.phase == TouchPhase::Moved) scrollTo(grip_ - finger);
}

}  // namespace platform
