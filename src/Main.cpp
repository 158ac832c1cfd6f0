#include "Main.h"

#include "Game/data/config/DLang.h"
#include "Game/data/resource/Assets.h"
#include "GameStage.h"
#include "platform/display/Font.h"
#include "platform/storage/Embedded.h"

namespace game {
namespace {

struct EmbeddedFont {
    const char* family;
    std::array<const char*, 4> faces;  // regular, italic, bold, bold italic
};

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

Texture EmbeddedPicture::texture() const { return Assets::getTexture(Atlas::embedded(atlas), atlas, name); }

Main::Main() {
    registerFonts();
    STAGE = &stage();
    STAGE->add<GameStage>();
    flash_container = &STAGE->add<Sprite>();
    flash_container->setTouchable(false);
    quad = nullptr;
    update_flash(kDesignWidth, kDesignHeight);
}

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

void Main::update_flash(int width, int height) {
    if (quad) quad->drop();
    quad = &flash_container->add<Quad>(width, height);
    quad->setVisible(false);
}

void Main::stretch_flash() {
    flash_container->setScale(STAGE->stageWidth() / quad->width(), STAGE->stageHeight() / quad->height());
}

Held<TimelineClip> Main::add_clip(const std::string& name, Point position) {
    return flash_container->add<TimelineClip>({position.x, position.y}, Assets::getTimeline(name));
}

}  // namespace game
