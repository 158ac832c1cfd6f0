// Loads every atlas, sound and data file behind the preloader, and gives out pictures by name.
#pragma once

#include <set>

#include "Game/Game.h"
#include "platform/display/Atlas.h"

namespace pugi {
class xml_node;
class xml_document;
}  // namespace pugi

namespace platform {
class AssetQueue;
}

namespace game {

class Core;

class Assets : public Owner {
public:
    // Starts loading at once. A file that is missing or broken is a Fatal that names it.
    explicit Assets(Core& root);
    ~Assets() override;

    // An unknown name is logged once and gives a texture that draws nothing.
    static Texture getTexture(const std::string& atlas, const std::string& name);
    static Texture getTexture(const Atlas& atlas, const std::string& atlasName, const std::string& name);
    // For names made from a stranger's ids, which need not exist.
    static bool hasTexture(const std::string& atlas, const std::string& name);
    // The pictures whose names are the prefix followed by `first` to `last`.
    static std::vector<Texture> getFrames(const std::string& atlas, const std::string& prefix, int first, int last);
    static std::shared_ptr<const Timeline> getTimeline(const std::string& name);
    static Texture getPreloaderTexture(const std::string& name);
    // The root element of the data file "game" or "lang-ru".
    static pugi::xml_node getXML(const std::string& id);

    // The pictures and clips that were asked for and do not exist.
    static inline std::set<std::string> missing;

private:
    void loadGame();
    void loadConfigs();
    void registerSounds();

    static inline Assets* instance_ = nullptr;
    Core& root_;
    std::unique_ptr<AssetQueue> _asset_loader, gameLoader_;
    std::map<std::string, std::unique_ptr<pugi::xml_document>> config;
};

}  // namespace game
