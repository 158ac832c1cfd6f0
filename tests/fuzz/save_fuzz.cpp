// Whatever the save file holds, it is refused or it loads; and what has loaded can be saved and loaded again, within
// the size that is read.
#include <nlohmann/json.hpp>
#include <pugixml.hpp>

#include "Game/data/config/DConfig.h"
#include "Game/models/MPlayer.h"
#include "platform/app/Window.h"
#include "platform/storage/Amf3.h"
#include "platform/storage/Deflate.h"

namespace {

using game::MPlayer;

// The catalogue decides which garments a save may keep; without the shipped files there are none.
void loadCatalogue() {
    static pugi::xml_document catalogue;
    if (catalogue.load_file((platform::shippedFolder() + "/config/game.xml").c_str()))
        game::DConfig::init(catalogue.document_element());
}

void load(std::string_view file) {
    const std::optional<nlohmann::json> data = MPlayer::decodeSave(file);
    if (!data) return;
    MPlayer player;
    player.update(*data);
    if (!nlohmann::json::accept(player.getPlayerData())) std::abort();
    if (platform::encodeAmf3(player.getData()).size() > MPlayer::kLargestSave) std::abort();
    if (MPlayer::decodeSave(MPlayer::encodeSave(player.getData())) != player.getData()) std::abort();
}

}  // namespace

// Random bytes seldom inflate, so they are also taken as what the file inflates to.
extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
    platform::setLogSink([](std::string_view) {});
    static const bool isReady = (loadCatalogue(), true);
    (void)isReady;
    const std::string input(data, data + size);
    load(input);
    load(platform::deflateRaw(input));
    return 0;
}
