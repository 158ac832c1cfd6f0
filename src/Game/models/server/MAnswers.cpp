#include "Game/models/server/MAnswers.h"

#include "platform/display/Stage.h"

namespace game {

void MAnswers::on(MServer& client, std::string_view outcome, std::function<Shown()> take) {
    client.addEventListener(outcome, *this, [this, take = std::move(take)] { show(take()); });
}

bool MAnswers::isInFront(const Node& face) {
    if (!face.isShown()) return false;
    const Node* reached = stage().nodeAt(face.stageBounds().centre());
    return reached && face.contains(*reached);
}

// Only the latest outcome waits: it was taken after the earlier ones, and shows the model as they left it.
void MAnswers::show(Shown shown) {
    waiting_.release();
    if (!shown || !face_.isShown()) return;
    if (isInFront(face_)) return shown();
    scheduler().eachStep(waiting_, [this, shown = std::move(shown)] {
        if (face_.isShown() && !isInFront(face_)) return;
        const Shown now = face_.isShown() ? shown : nullptr;
        waiting_.release();
        if (now) now();
    });
}

}  // namespace game
