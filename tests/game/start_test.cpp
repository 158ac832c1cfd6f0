#include <sys/stat.h>

#include <nlohmann/json.hpp>

#include "Game/data/resource/TPreloaderAsset.h"
#include "Game/models/MAdMob.h"
#include "Game/models/SoundManager.h"
#include "Game/models/server/MServer.h"
#include "tests/support/GameTest.h"

namespace kivor::test {
namespace {

using Start = GameTest;

TEST_F(Start, ANewPlayerRegistersOnceAndIsUploaded) {
    server.answers = {{"check", "anything"}, {"save", ""}};
    restart();
    // Until the name is confirmed, nothing may be stored or sent.
    EXPECT_FALSE(storage.read(MPlayer::kSaveFile));
    EXPECT_THAT(server.sent("check"), IsEmpty());

    tap("txt_login");
    // Selects the name already in the field, so that the typed one replaces it.
    keyDown({.code = 'A', .control = true});
    type("Ёжик в тумане и ещё кто-то");
    // The spot is worked out once and tapped twice; the second tap must not register again, hence
    // the single "check" and "save" below.
    tapAt(spotOf("txt_save"), 2);
    awaitAnswers();

    // The name is cut to 18 characters, counted as letters and not as bytes, of which each
    // Cyrillic letter takes two in UTF-8.
    EXPECT_EQ(saved()->login, "Ёжик в тумане и ещ");
    const std::string uid = saved()->uid;
    EXPECT_THAT(uid, ::testing::MatchesRegex("[0-9a-f]{16}"));
    ASSERT_EQ(server.sent("check").size(), 1);
    ASSERT_EQ(server.sent("save").size(), 1);
    const FakeServer::Fields upload = server.sent("save")[0];
    EXPECT_EQ(upload.at("uuid"), uid);
    EXPECT_EQ(upload.at("respect"), "0");
    EXPECT_EQ(nlohmann::json::parse(upload.at("user_data"))["login"], "Ёжик в тумане и ещ");
    EXPECT_FALSE(GameBase::core->t_preloader);

    restart();
    EXPECT_FALSE(shows("txt_register_name"));
    // The identity is made once: the next start must send the same one.
    EXPECT_EQ(server.sent("check").back().at("uuid"), uid);
}

TEST_F(Start, ThePreloaderStretchesWithTheWindowButForItsVersionAndStaysUntilTheMenu) {
    launch();
    // Stops at the first step that shows the version, while the progress is still 0%. The limit of
    // ten keeps a preloader that never appears from hanging the test.
    for (int steps = 0; steps < 10 && !shows(DConfig::version); ++steps) step();
    ASSERT_EQ(textOf("txt_percent"), "0%");
    // A Ref turns empty when its node is gone, which is how the end of the test can tell that the
    // picture was dropped.
    const Ref<Node> picture = find("bg");
    const Rect version = find(DConfig::version).stageBounds();
    resize(1280, 720);
    EXPECT_EQ(picture->stageBounds(), (Rect{0, 0, 1280, 720}));
    EXPECT_EQ(find("txt_percent").stageBounds().width, 1280);
    EXPECT_EQ(find(DConfig::version).stageBounds(), version);
    // 99.9% has to read as "99%": the number is cut, not rounded, so 100% is not shown early.
    dynamic_cast<TPreloaderAsset&>(*find("txt_percent").parent()->parent()).update(0.999);
    EXPECT_EQ(textOf("txt_percent"), "99%");

    wait(2);
    ASSERT_TRUE(shows("txt_register_name"));
    // The bar is gone by now, but its background stays behind the registration window until the
    // menu comes.
    EXPECT_TRUE(picture && picture->isShown());
    EXPECT_FALSE(shows("txt_percent"));
    tap("txt_save");
    awaitAnswers();
    EXPECT_FALSE(picture);
    EXPECT_TRUE(shows("txt_cariere"));
}

TEST_F(Start, AFailedCheckOrSaveEndsInTheMenuOffline) {
    for (bool isCheckAnswered : {false, true}) {
        if (isCheckAnswered) server.answers["check"] = R"({"error":"any answer will do"})";
        // Otherwise the message of the first pass would satisfy the second.
        log.clear();
        start();
        EXPECT_TRUE(canTap("txt_cariere"));
        EXPECT_TRUE(logged("Не удалось подключиться к серверу"));
        // Without an answer to "check" no "save" is sent. With one, whatever it says, a single
        // "save" goes out and then fails itself.
        EXPECT_EQ(server.sent("save").size(), isCheckAnswered ? 1 : 0);
    }
}

// An answer takes off its own handler, a failure the failure's; whatever stays can no longer be reached.
TEST_F(Start, EachStartUpOutcomeTakesOffItsHandler) {
    struct Case {
        bool isCheckAnswered, isSaveAnswered;
        size_t checkListeners, saveListeners;
    } cases[] = {{false, false, 1, 0}, {true, false, 1, 1}, {true, true, 1, 2}};
    for (const Case& c : cases) {
        // Each case begins with a silent server; an answer left over from the case before would
        // change the outcome.
        server.answers.clear();
        if (c.isCheckAnswered) server.answers["check"] = "{}";
        if (c.isSaveAnswered) server.answers["save"] = "";
        start();
        EXPECT_EQ(GameBase::m_check->listenerCount(), c.checkListeners) << c.isCheckAnswered << c.isSaveAnswered;
        EXPECT_EQ(GameBase::m_save->listenerCount(), c.saveListeners) << c.isCheckAnswered << c.isSaveAnswered;
    }
}

// An earlier version wrote the new player before the registration, so its save may hold no identity.
TEST_F(Start, APlayerWhoLeftAtRegistrationIsAskedAgainAndASaveWithoutIdentityGetsOneBeforeTheCheck) {
    // Two starts without registering in between: the first must leave nothing behind that makes
    // the second skip the question.
    restart();
    restart();
    EXPECT_TRUE(shows("txt_register_name"));

    // Both the kNoUid mark and an empty string count as having no identity, and each is replaced
    // without asking for a name.
    start([](MPlayer& p) { p.uid = MPlayer::kNoUid; });
    EXPECT_FALSE(shows("txt_register_name"));
    EXPECT_EQ(saved()->uid.size(), 16);
    // The very first request is checked, so neither of the unregistered starts above may have sent
    // one.
    EXPECT_EQ(server.sent("check").at(0).at("uuid"), saved()->uid);

    start([](MPlayer& p) { p.uid.clear(); });
    EXPECT_EQ(saved()->uid.size(), 16);
    EXPECT_EQ(server.sent("check").back().at("uuid"), saved()->uid);
}

TEST_F(Start, ADamagedSaveIsKeptAsideAndOneThatIsNoFileNeverStopsTheStart) {
    // Two rounds, because the second damaged save must get a number of its own and not replace the
    // copy of the first.
    for (const char* garbage : {"first", "second"}) {
        storage.write(MPlayer::kSaveFile, garbage);
        restart();
        EXPECT_TRUE(shows("txt_register_name"));
        tap("txt_save");
        awaitAnswers();
    }
    EXPECT_EQ(storage.read("sst.vemt.damaged-1"), "first");
    EXPECT_EQ(storage.read("sst.vemt.damaged-2"), "second");

    // Neither holds anything to read: the game starts anew at once. A folder cannot be written over, and is left as it
    // is; a pipe can, and gives way to the new save.
    const std::string save = storage.path(MPlayer::kSaveFile);
    const struct {
        const char* name;
        std::function<void()> make;
        bool isWrittenOver;
    } unreadable[] = {
        {"a folder", [&] { std::filesystem::create_directory(save); }, false},
        {"a named pipe", [&] { mkfifo(save.c_str(), 0600); }, true},
    };
    for (const auto& [name, make, isWrittenOver] : unreadable) {
        SCOPED_TRACE(name);
        // Clears what the round before left, since neither a folder nor a pipe can be made where
        // something already exists.
        std::filesystem::remove_all(save);
        make();
        log.clear();
        // Opening a pipe for reading waits until someone writes to it, so a start that simply
        // opened the save would hang here.
        restart();
        EXPECT_TRUE(shows("txt_register_name"));
        EXPECT_TRUE(logged("sst.vemt is no plain file"));
        tap("txt_save");
        awaitAnswers();
        // The folder stays and the notice about saving appears; the pipe is replaced by a regular
        // file and no notice is shown.
        EXPECT_EQ(std::filesystem::is_regular_file(save), isWrittenOver);
        EXPECT_EQ(shows("save_notice"), !isWrittenOver);
    }
}

TEST_F(Start, AMissingOrBrokenShippedFileIsNamed) {
    namespace fs = std::filesystem;
    // From here on the game loads a private copy, so the shipped files are never touched; their
    // path is kept as the source for each copy.
    const std::string shipped = std::exchange(assetFolder, folder.file("assets"));
    for (const std::string file :
         {"atlas/character/hair.png", "atlas/interface/club.xml", "lang/ru.xml", "sounds/shop.mp3"}) {
        fs::remove_all(assetFolder);
        fs::copy(shipped, assetFolder, fs::copy_options::recursive);
        fs::remove(assetFolder + "/" + file);
        // The images and XML files are present but unreadable, while the sound is missing
        // altogether. Either way the error has to name the file.
        if (!file.ends_with("mp3")) storage.write("assets/" + file, "<broken");
        EXPECT_THAT([&] { restart(); }, ::testing::ThrowsMessage<Fatal>(::testing::HasSubstr(file)));
    }
}

TEST_F(Start, OnlyTheLastLoopComesBackFromTheBackground) {
    start();
    SoundManager& sounds = *GameBase::sound_manager;
    sounds.play_musik("intro_dk");
    EXPECT_THAT(audio.loops, ElementsAre("main_menu", "intro_dk"));
    runtime().setActive(false);
    // Music asked for in the background stays silent but is remembered, and takes the place of
    // both loops that played before.
    sounds.play_musik("Klub1");
    EXPECT_THAT(audio.loops, IsEmpty());
    runtime().setActive(true);
    EXPECT_THAT(audio.loops, ElementsAre("Klub1"));
}

TEST_F(Start, InterstitialsAreThreeMinutesApartAndShowOnlyWithAUnitId) {
    start();
    EXPECT_EQ(ads.interstitials, 1);
    EXPECT_TRUE(logged("Ad failed to load"));
    // Starting has already counted one interstitial. At 179 s the next is still refused; one more
    // second makes the full 180.
    wait(179);
    GameBase::m_admob->onShowInters();
    EXPECT_EQ(ads.interstitials, 1);
    wait(1);
    GameBase::m_admob->onShowInters();
    EXPECT_EQ(ads.interstitials, 2);

    settings.ads_interstitial_id = "card";
    restart();
    // With a unit id the ad really opens and covers the menu until it is closed.
    EXPECT_FALSE(canTap("txt_cariere"));
    tap("ad_close");
    EXPECT_TRUE(canTap("txt_cariere"));
}

TEST_F(Start, ConsentDecidesWhetherAndHowAdsAreInitialised) {
    using Status = Ads::Consent::Status;
    // An unknown status matters only when the first flag is set: {false, Unknown} gives
    // personalised ads, {true, Unknown} leaves the service without any setup, which nullopt stands
    // for.
    for (const auto& [consent, isPersonalised] :
         std::vector<std::pair<Ads::Consent, std::optional<bool>>>{{{false, Status::Unknown}, true},
                                                                   {{true, Status::Personalised}, true},
                                                                   {{true, Status::NonPersonalised}, false},
                                                                   {{true, Status::Unknown}, std::nullopt}}) {
        ads.consent = consent;
        // Without this, the setup of the round before would pass for one made in this round.
        ads.setup.reset();
        start();
        EXPECT_EQ(ads.setup ? std::optional(ads.setup->isPersonalised) : std::nullopt, isPersonalised);
    }
}

TEST_F(Start, AnAdsServiceThatFailsInEveryCallIsOnlyLogged) {
    // Set before the start, so that initialising fails as well as the reward and the exit below.
    ads.isBroken = true;
    start();
    EXPECT_TRUE(canTap("txt_cariere"));
    GameBase::m_admob->onShowReward();
    runtime().dispatchEvent(Runtime::EXITING);
    EXPECT_TRUE(logged("the ads service is broken"));
    ads.isBroken = false;  // for the sandbox's own clean-up
}

}  // namespace
}  // namespace kivor::test
