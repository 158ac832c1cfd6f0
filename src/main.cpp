// Puts the real devices together and runs the loop.
#include <iostream>
#include <pugixml.hpp>
#include <random>
#include <thread>

#include "Game/data/config/DLang.h"
#include "Main.h"
#include "platform/ads/LocalAds.h"
#include "platform/app/Message.h"
#include "platform/app/Window.h"
#include "platform/display/Texture.h"
#include "platform/storage/Embedded.h"

namespace {

constexpr const char* kTitle = "Кивор";

// Said before the game's own texts are loaded.
std::string shippedText(const std::string& assets, const char* key) {
    pugi::xml_document texts;
    texts.load_file((assets + "/lang/ru.xml").c_str());
    return texts.child("list").child("ui").child(key).text().as_string(key);
}

// In the system's box, or where that cannot open, in a small window of the game's own.
void tellPlayer(const std::string& assets, const std::string& text) {
    if (platform::showMessage(kTitle, text)) return;
    try {
        game::Main::registerFonts();
        platform::showOwnMessage({kTitle, text, shippedText(assets, "txt_message_close")}, game::DLang::FONT_FGM);
    } catch (const std::exception& fault) {
        std::cerr << "kivor: cannot show the message: " << fault.what() << '\n';
    }
}

}  // namespace

int main() try {
    using namespace platform;
    const std::string assets = shippedFolder();
    const Settings settings = Settings::load(assets + "/config/settings.xml");
    // Another copy plays this career: the two would write over each other's saves.
    Storage storage(playerFolder());
    if (!storage.hold()) {
        const std::string text = shippedText(assets, "txt_already_running");
        std::cerr << "kivor: " << text << '\n';
        tellPlayer(assets, text);
        return 1;
    }
    Window window(kTitle, settings.window_width, settings.window_height);
    window.setIcon(Pixels::decodePng(embeddedFile("icon.png"), "icon.png"));

    SystemClock clock;
    std::random_device entropy;
    Random random(uint64_t{entropy()} << 32 | entropy());
    const std::unique_ptr<Audio> audio = openAudio();
    const std::unique_ptr<Http> http = openHttps(settings.server_ca);
    LocalAds ads;
    const unsigned cores = std::max(std::thread::hardware_concurrency(), 1U);

    Runtime runtime({clock, random, storage, *audio, *http, ads, openInBrowser, assets, cores}, settings);
    const game::Main game;
    window.run(runtime);
    return 0;
} catch (const std::exception& fault) {
    std::cerr << "kivor: " << fault.what() << '\n';
    return 1;
}
