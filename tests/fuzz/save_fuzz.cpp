// Whatever the save file holds, it is refused or it loads; and what has loaded can be saved and loaded again.
#include <nlohmann/json.hpp>

#include "Game/models/MPlayer.h"
#include "platform/storage/Deflate.h"

namespace {

using game::MPlayer;

void load(std::string_view file) {
    const std::optional<nlohmann::json> data = MPlayer::decodeSave(file);
    if (!data) return;
    MPlayer player;
    player.update(*data);
    if (!nlohmann::json::accept(player.getPlayerData())) std::abort();
    if (MPlayer::decodeSave(MPlayer::encodeSave(player.getData())) != player.getData()) std::abort();
}

}  // namespace

// Random bytes seldom inflate, so they are also taken as what the file inflates to.
extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
    platform::setLogSink([](std::string_view) {});
    const std::string input(data, data + size);
    load(input);
    load(platform::deflateRaw(input));
    return 0;
}
