/*
 * Loads in two stages: first the preloader's own atlas, then, after a pause, a long queue with the
 * game's atlases, clips and sounds. When that queue reports completion, the XML files are parsed,
 * the sounds are handed to the audio device and the game starts. The static getters reach the
 * loaded data through instance_, so an Assets object must exist before they are called. Failed
 * lookups of pictures and clips end in reportMissing.
 */
#include "Game/data/resource/Assets.h"

#include <pugixml.hpp>

#include "Game/Core.h"
#include "Game/data/resource/TPreloaderAsset.h"
#include "Game/utils/Log.h"
#include "platform/app/Runtime.h"
#include "platform/storage/AssetQueue.h"

namespace game {
namespace {

// Lets the preloader be seen before the long queue begins.
constexpr double kPauseMs = 1500;

// The folder only locates the file; the last part becomes the atlas's key, so it has to be unique
// in this list.
constexpr std::array kAtlases = {"interface/register",
                                 "interface/menu_bg",
                                 "character/face",
                                 "character/aksesuar",
                                 "character/body",
                                 "character/boot",
                                 "character/hair",
                                 "character/jaket",
                                 "character/leg",
                                 "interface/menu_player",
                                 "interface/shop",
                                 "interface/menu_work",
                                 "interface/menu_work_2",
                                 "interface/menu_work_3",
                                 "interface/breik",
                                 "interface/studio",
                                 "interface/car",
                                 "interface/room",
                                 "interface/clan",
                                 "interface/club",
                                 "interface/club_pol",
                                 "interface/wall",
                                 "interface/plastinka_set_1",
                                 "interface/plastinka_set_2",
                                 "interface/anim_band_1",
                                 "interface/anim_band_2",
                                 "interface/anim_band_3",
                                 "interface/raiting"};
// These keep the whole path as their key, so "clips/club" does not collide with the "club" from
// "interface/club".
constexpr std::array kClipAtlases = {"clips/club", "clips/life", "clips/clan"};
// Each name is both the file's name under "sounds/" and the key by which the sound is registered.
constexpr std::array kSounds = {"vantos",  "breikdance", "clan_gun_1", "clan_music", "club_fail_5", "club_ok_5",
                                "intro",   "intro_dk",   "Kachalka",   "Klub1",      "Klub2",       "Klub3",
                                "Klub4",   "Klub5",      "Klub6",      "main_menu",  "Na_pivo",     "rifm_fail",
                                "rifm_ok", "shop",       "studio"};

std::string atlasFile(const std::string& path) { return "atlas/" + path; }

void reportMissing(const std::string& name) {
    // The insertion succeeds only the first time, so a picture asked for repeatedly does not flood
    // the log.
    if (Assets::missing.insert(name).second) Log::log("Unknown picture: " + name);
}

}  // namespace

Assets::Assets(Core& root)
    : root_(root), _asset_loader(std::make_unique<AssetQueue>()), gameLoader_(std::make_unique<AssetQueue>()) {
    // Set before loading begins, because the static getters go through it.
    instance_ = this;
    _asset_loader->enqueueAtlas("preloader", atlasFile("preloader/preloader"));
    // The preloader is set up before the second queue starts, since that queue's callback updates
    // root_.t_preloader.
    _asset_loader->load([this](double) {
        root_.initPreloader();
        scheduler().after(*this, kPauseMs, [this] { loadGame(); });
    });
}

// Defined here, where AssetQueue and xml_document are complete; the header only declares them, and
// the unique pointers need the full types to delete them.
Assets::~Assets() = default;

void Assets::loadGame() {
    Log::log("Загрузка атласов...");
    // For example, "interface/shop" is loaded from "atlas/interface/shop" and asked for as "shop".
    for (const std::string path : kAtlases) gameLoader_->enqueueAtlas(path.substr(path.find('/') + 1), atlasFile(path));
    for (const char* path : kClipAtlases) gameLoader_->enqueueAtlas(path, atlasFile(path));
    for (const std::string name : kSounds) gameLoader_->enqueueSound(name, "sounds/" + name);
    gameLoader_->load([this](double ratio) {
        root_.t_preloader->update(ratio);
        // Earlier reports only move the percent. What follows needs everything loaded, and
        // initGame comes last so that the data files and sounds are in place for it.
        if (ratio < 1) return;
        loadConfigs();
        registerSounds();
        root_.initGame();
    });
}

void Assets::loadConfigs() {
    Log::log("Загрузка конфигов");
    for (const auto& [id, path] : {std::pair{"game", "/config/game.xml"}, {"lang-ru", "/lang/ru.xml"}}) {
        const std::string file = runtime().devices.assetFolder + path, text = readFile(file);
        config[id] = std::make_unique<pugi::xml_document>();
        // The parser works on its own copy of the buffer, so the local text may go out of scope. A
        // malformed file stops start-up with an error that names it.
        if (!config[id]->load_buffer(text.data(), text.size())) throw Fatal(file + " is not well-formed XML");
    }
    Log::log("Загрузка конфигов...ОК");
}

void Assets::registerSounds() {
    Log::log("Добавляем звуки в менеджер...");
    for (const auto& [name, sound] : gameLoader_->sounds()) runtime().devices.audio.add(name, sound);
    Log::log("Добавляем звуки в менеджер...ОК");
}

Texture Assets::getTexture(const std::string& atlas, const std::string& name) {
    // An unknown atlas is treated like an unknown picture: it is reported under "atlas/name" and
    // gives an empty texture.
    if (const Atlas* found = instance_->gameLoader_->atlas(atlas)) return getTexture(*found, atlas, name);
    reportMissing(atlas + "/" + name);
    return {};
}

Texture Assets::getTexture(const Atlas& atlas, const std::string& atlasName, const std::string& name) {
    if (const Texture* texture = atlas.texture(name)) return *texture;
    reportMissing(atlasName + "/" + name);
    return {};
}

// Asks without reporting, so a name that does not exist is not added to the missing ones.
bool Assets::hasTexture(const std::string& atlas, const std::string& name) {
    const Atlas* found = instance_->gameLoader_->atlas(atlas);
    return found && found->texture(name);
}

std::vector<Texture> Assets::getFrames(const std::string& atlas, const std::string& prefix, int first, int last) {
    std::vector<Texture> frames;
    // A frame that does not exist still takes its place as an empty texture, so 1 to 3 gives three
    // entries whatever the atlas holds. If last is below first, the list is empty.
    for (int number = first; number <= last; ++number) frames.push_back(getTexture(atlas, numbered(prefix, number)));
    return frames;
}

std::shared_ptr<const Timeline> Assets::getTimeline(const std::string& name) {
    // Searches the clip atlases in their listed order, and the first match wins. They are
    // dereferenced unchecked, so the long queue must have finished.
    for (const char* atlas : kClipAtlases)
        if (auto timeline = instance_->gameLoader_->atlas(atlas)->timeline(name)) return timeline;
    reportMissing(name);
    // An empty timeline instead of null spares the callers a check.
    return std::make_shared<Timeline>();
}

Texture Assets::getPreloaderTexture(const std::string& name) {
    // Looks in the first queue, so it can be used while the game's own atlases are still loading,
    // but not before the preloader's atlas has arrived.
    return getTexture(*instance_->_asset_loader->atlas("preloader"), "preloader", name);
}

// An id that was not loaded makes at() throw.
pugi::xml_node Assets::getXML(const std::string& id) { return instance_->config.at(id)->document_element(); }

}  // namespace game
