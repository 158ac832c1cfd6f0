/*
 * Registers the fonts, puts the game's layer on the stage and the overlay of timeline clips above
 * it. Clips are grouped in one layer for each screen, made on first use. After every step's input
 * the layers are gone through again, to hide those under a modal window and to drop those that are
 * empty or have lost their screen.
 */
#include "Main.h"

#include "Game/data/config/DLang.h"
#include "Game/data/resource/Assets.h"
#include "Game/utils/ui/Furniture.h"
#include "GameStage.h"
#include "platform/display/Font.h"
#include "platform/storage/Embedded.h"

namespace game {
namespace {

struct EmbeddedFont {
    const char* family;
    std::array<const char*, 4> faces;  // regular, italic, bold, bold italic
};

// The regular face has the heaviest weight already, so bold repeats it.
constexpr EmbeddedFont FGH{DLang::FONT_FGH,
                           {"Roboto-Black", "Roboto-BlackItalic", "Roboto-Black", "Roboto-BlackItalic"}};
constexpr EmbeddedFont FGM{DLang::FONT_FGM,
                           {"Roboto-Medium", "Roboto-MediumItalic", "Roboto-Bold", "Roboto-BoldItalic"}};
constexpr EmbeddedFont AMT{
    DLang::FONT_AM,
    {"RobotoCondensed-Regular", "RobotoCondensed-Italic", "RobotoCondensed-Bold", "RobotoCondensed-BoldItalic"}};
constexpr EmbeddedFont ARIAL{
    DLang::FONT_ARIAL,
    {"LiberationSans-Regular", "LiberationSans-Italic", "LiberationSans-Bold", "LiberationSans-BoldItalic"}};

}  // namespace

// The clips of one screen, on the overlay. They show while no modal window lies over the screen, and go with the
// screen or with the last of them.
class Main::ScreenClips : public Sprite {
public:
    explicit ScreenClips(const Node& screen) : screen_(screen) {}

    bool isOf(const Node& screen) const { return screen_.get() == &screen; }
    // Emptiness has to be tested before the screen is used, as the reference no longer leads
    // anywhere once the screen is gone.
    void restack() {
        if (!screen_ || children().empty()) return drop();
        setVisible(!TVeil::isOver(*screen_));
    }

private:
    Ref<const Node> screen_;
};

Texture EmbeddedPicture::texture() const { return Assets::getTexture(Atlas::embedded(atlas), atlas, name); }

Main::Main() {
    registerFonts();
    STAGE = &stage();
    STAGE->add<GameStage>();
    flash_container = &STAGE->add<Sprite>();
    flash_container->setTouchable(false);
    // After the step's input, so that a window opened by a tap is in front in the frame drawn next.
    STAGE->addEventListener(Stage::EXIT_FRAME, *flash_container, [] { restackClips(); });
    // The pointer is static and may be left from an earlier Main, whose stage is gone;
    // update_flash would otherwise drop a dead node.
    quad = nullptr;
    update_flash(kDesignWidth, kDesignHeight);
}

// The nodes are destroyed here, while the runtime that they may call upon still runs.
Main::~Main() {
    STAGE->dropChildren();
    STAGE->destroyDropped();
}

void Main::registerFonts() {
    for (const EmbeddedFont& font : {FGM, FGH, AMT, ARIAL}) {
        std::array<std::string_view, 4> files;
        for (size_t i = 0; i < files.size(); ++i) files[i] = embeddedFile(std::string(font.faces[i]) + ".ttf");
        Font::registerFamily(font.family, files);
    }
}

// The rectangle is invisible and serves only for its size, which stretch_flash divides by, so
// neither side may be zero.
void Main::update_flash(int width, int height) {
    if (quad) quad->drop();
    quad = &flash_container->add<Quad>(width, height);
    quad->setVisible(false);
}

void Main::stretch_flash() {
    // The sides scale separately: a rectangle of 1000x700 on a stage of 1500x700 gives 1.5 across
    // and 1 down.
    flash_container->setScale(STAGE->stageWidth() / quad->width(), STAGE->stageHeight() / quad->height());
}

Held<TimelineClip> Main::add_clip(const Node& screen, const std::string& name, Point position) {
    return clipsOf(screen).add<TimelineClip>({position.x, position.y}, Assets::getTimeline(name));
}

Main::ScreenClips& Main::clipsOf(const Node& screen) {
    // A layer is found by the identity of its screen, so two screens of the same type keep
    // separate clips.
    for (const auto& child : flash_container->children())
        if (auto* clips = dynamic_cast<ScreenClips*>(child.get()); clips && clips->isOf(screen)) return *clips;
    return flash_container->add<ScreenClips>(screen);
}

void Main::restackClips() {
    // The layers are listed first, because restack may drop one, and the children must not change
    // while they are walked.
    std::vector<ScreenClips*> layers;
    for (const auto& child : flash_container->children())
        if (auto* clips = dynamic_cast<ScreenClips*>(child.get())) layers.push_back(clips);
    for (ScreenClips* clips : layers) clips->restack();
}

}  // namespace game
