// What keeps a career: one write for each operation, a failed save said aloud, a damaged save kept, saves that stay
// small enough to load, and one copy of the game at a time.
#include <sys/wait.h>
#include <unistd.h>

#include <fstream>
#include <nlohmann/json.hpp>

#include "platform/storage/Amf3.h"
#include "platform/storage/Deflate.h"
#include "tests/support/Battle.h"
#include "tests/support/ClanPlay.h"
#include "tests/support/FanTrade.h"
#include "tests/support/GameTest.h"
#include "tests/support/Jobs.h"

namespace kivor::test {
namespace {

using namespace std::string_literals;
using nlohmann::json;

// Set as the storage's refusal, either text makes writes fail, and the same text is then looked
// for in the log. Clearing the refusal lets writes through again.
constexpr const char* kFull = "No space left on device";
constexpr const char* kReadOnly = "Read-only file system";

// Tests here compare three things: what the player holds in memory, what saved() reads back from
// the file, and how many writes it took to get there.
class Saves : public GameTest {
protected:
    void serveNoClans() { server.answers["getClans"] = R"({"response":{"clans_data":[],"users_data":[]}})"; }

    // The saves written while `act` runs.
    std::vector<json> savesOf(const std::function<void()>& act) {
        // Drops what was recorded earlier, so that the result covers this action alone.
        storage.recorded.clear();
        storage.isRecording = true;
        act();
        storage.isRecording = false;
        // Other files may be recorded too, so they are filtered by name. value() throws on a save
        // that cannot be decoded, so a broken write fails the test.
        std::vector<json> saves;
        for (const auto& [name, bytes] : storage.recorded)
            if (name == MPlayer::kSaveFile) saves.push_back(MPlayer::decodeSave(bytes).value());
        return saves;
    }

    static bool noticeShows() { return shows("save_notice") && shows("txt_save_failing"); }
};

TEST_F(Saves, EveryOperationOfSeveralChangesIsWrittenOnceAndWhole) {
    // prepare sets up the player before the start, reach plays up to the last step, and act is the
    // one step whose writes are counted.
    struct Operation {
        const char* name;
        std::function<void(MPlayer&)> prepare;
        std::function<void()> reach, act;
    };
    // Stops as soon as the result shows. The limit of 200 keeps a game that never finishes from
    // hanging the test.
    const auto gymDone = [this] {
        for (int rep = 0; rep < 200 && !shows("txt_car_close"); ++rep) tap("img_shape");
    };
    const std::vector<Operation> operations{
        {"signing a contract: its week and the reward", [](MPlayer& p) { p.alboms.emplace_back(1, "LP", 0); },
         [this] { tap("txt_cariere", "txt_contract", "txt_radio"); },
         [this] { tapAt(spotOf(find("btn_contract_ok", find("contract_1")))); }},
        {"joining a clan: the price and the clan", [](MPlayer& p) { p.money = 250; }, [this] { openClanHub(*this); },
         [this] { tap("btn_south"); }},
        {"the clan income and its stamp", [](MPlayer& p) { p.clan_id = 1; }, [this] { openClanHub(*this); },
         [this] { tap("clan_income"); }},
        {"an attack: the reward and the hub's stamp", [](MPlayer& p) { p.clan_id = 1; },
         [this] {
             // The whole fight belongs to reach. The reward is due when the result is closed, and
             // that tap alone is measured.
             openClanHub(*this);
             tap("txt_clan_attack", "rival_2");
             knockDownEnemies(*this, 5);
             wait(2);
         },
         [this] { tap("txt_car_close"); }},
        {"a defence: the reward and the hub's stamp", [](MPlayer& p) { p.clan_id = 1; },
         [this] {
             openClanHub(*this);
             tap("txt_clan_deffence", "txt_go");
             clearStreet(*this);
             wait(1);
         },
         [this] { tap("txt_clan_exit"); }},
        {"the fan trade: the money and the fans", [](MPlayer& p) { p.money = 100; },
         [this] {
             tap("txt_cariere", "txt_bitovuha", "btn_fanat");
             slideFanTrade(*this, 0.5);
         },
         [this] { tap("txt_fanat_buy"); }},
        {"the daily bonus and its stamp", [](MPlayer& p) { p.tm_daily = 0; }, [] {}, [this] { tap("txt_daily_take"); }},
        {"a studio device: the device, the price and the respect", [](MPlayer& p) { p.money = 1000; },
         [this] { tap("txt_studio", "btn_buy"); }, [this] { tap("btn_bui_shop"); }},
        {"a garment: the item, the price, the respect and wearing it", [](MPlayer& p) { p.money = 1000; },
         [this] { tap("txt_player", "btn_shop", "btn_cap"); }, [this] { tap("tab_2"); }},
        {"wearing a garment that is owned",
         [](MPlayer& p) {
             // With the garment already in the inventory, the same tap as in the case above has
             // nothing to buy and only puts it on.
             p.inventory.push_back({DConfig::hairs.at(1).id, "hair"});
         },
         [this] { tap("txt_player", "btn_shop", "btn_cap"); }, [this] { tap("tab_2"); }},
        {"a wall: the wall, the price and the respect", [](MPlayer& p) { p.money = 10000; },
         [this] { tap("btn_room", "btn_wall", "btn_next", "btn_next"); }, [this] { tap("btn_accept_wall"); }},
        {"a battle: money, respect, fans, the club's stamp and the rating's flag", [](MPlayer& p) { p.isRate = false; },
         [this] {
             openClubs(*this);
             startBattle(*this, 1);
             answer(*this, 10, 0);
         },
         [this] { tap("txt_club_closed"); }},
        {"the car wash: the pay and the jobs' stamp",
         {},
         [this] {
             openLife(*this);
             tap("btn_works");
             wait(3);
             tap("btn_car");
             scrub(*this, 1000);
             wait(13.2);
         },
         [this] { tap("txt_car_close"); }},
        {"the gym: the respect and its stamp",
         {},
         [&] {
             openLife(*this);
             tap("btn_gym");
             tapAt(spotOf(find("btn_start", find("gym_level_5"))));
             gymDone();
         },
         [this] { tap("txt_car_close"); }},
        {"break dance: the respect and its stamp",
         {},
         [this] {
             openLife(*this);
             tap("btn_brake", "txt_go");
             wait(66);
         },
         [this] { tap("txt_car_close"); }},
    };
    for (const Operation& operation : operations) {
        SCOPED_TRACE(operation.name);
        serveNoClans();
        start(operation.prepare);
        operation.reach();
        // Taken after reach, so that changes made on the way cannot pass for the operation's own.
        const json before = player().getData();
        const std::vector<json> saves = savesOf(operation.act);
        // Guards against an action that did nothing: a single save would prove little if the
        // player had not changed.
        EXPECT_NE(player().getData(), before);
        EXPECT_EQ(saves.size(), 1);
        // The save must equal the player as the operation leaves it. A save made halfway, say with
        // the price paid but the item missing, would differ.
        for (const json& save : saves) EXPECT_EQ(save, player().getData());
    }
}

TEST_F(Saves, AFullOrReadOnlyDiskIsSaidUntilASaveSucceedsAgain) {
    for (const char* reason : {kFull, kReadOnly}) {
        SCOPED_TRACE(reason);
        start([](MPlayer& p) { p.tm_daily = 0, p.money = 100; });
        // On the second pass this also shows that the notice of the first does not outlive a new
        // start.
        EXPECT_FALSE(noticeShows());
        storage.refusal = reason;
        tap("txt_daily_take");
        EXPECT_TRUE(noticeShows());
        EXPECT_TRUE(logged(reason));
        // Every change tries again, and play goes on beneath the notice.
        tap("txt_cariere", "txt_bitovuha", "btn_fanat");
        slideFanTrade(*this, 1);
        tap("txt_fanat_buy");
        EXPECT_TRUE(noticeShows());
        // The file still holds the state from before the bonus and the trade, although both went
        // through in the running game.
        EXPECT_EQ(saved()->respects, 0);
        EXPECT_EQ(saved()->money, 100);

        storage.refusal.clear();
        // One successful save is enough to bring in everything that the failed ones left out, the
        // bonus and the trade together.
        tap("txt_fanat_buy");
        EXPECT_FALSE(noticeShows());
        EXPECT_EQ(saved()->respects, 20);
        EXPECT_EQ(saved()->fans, 500);
        EXPECT_EQ(saved()->money, 0);
    }
}

// Once there is room again, what the file lacks is written without waiting for the player's next change: after a
// while, when the game goes to the background, and when its window closes, which closes it anyway.
TEST_F(Saves, AFailedSaveCatchesUpOnItsOwnOnceItCan) {
    // The path ends in a slash, and there parent_path() only drops the slash: "a/b/" gives "a/b".
    // This is the save folder itself and not the one above it.
    const std::string blocked = std::filesystem::path(storage.path("")).parent_path();
    // Control+A selects the name on offer, so that typing replaces it instead of adding to it.
    const auto registerAs = [this](const std::string& nickname) {
        tap("txt_login");
        keyDown({.code = 'A', .control = true});
        type(nickname);
        tap("txt_save");
        awaitAnswers();
    };
    const auto fullDisk = [this] { storage.refusal = kFull; };
    const auto room = [this] { storage.refusal.clear(); };
    const auto close = [] { runtime().dispatchEvent(Runtime::EXITING); };
    // Reads the file and not the running player, whose bonus is there whether or not it was saved.
    const auto bonusTaken = [this] { return saved()->tm_daily != 0 && saved()->respects > 0; };
    // The steps run in this order: begin sets up the failing disk, play makes a change that cannot
    // be saved, free makes room, end is the event that should write it, and isKept looks after a
    // new start.
    const struct {
        const char* name;
        std::function<void()> begin, play, free, end;
        std::function<bool()> isKept;
    } cases[] = {
        {"a registration on a disk read-only from the first start, made writable, 6 s waited, then killed",
         [&] {
             std::filesystem::remove_all(blocked);
             // A plain file in the folder's place makes the real file system refuse, without the
             // storage's pretended refusal. The folder then has to be created once the file is
             // gone.
             std::ofstream(blocked) << "a file where the folder should be";
             restart();
         },
         [&] { registerAs("Ёжик"); }, [&] { std::filesystem::remove(blocked); }, [this] { wait(6); },
         // The folder that the first write made is the player's alone, as is the file, and the game holds it.
         [&] {
             using std::filesystem::perms;
             // The folder must be open to its owner alone and the file readable and writable by
             // the owner alone. A second Storage failing to take hold shows that the game holds
             // the folder even though it came into being late.
             return !shows("txt_register_name") && player().login == "Ёжик" &&
                    std::filesystem::status(blocked).permissions() == perms::owner_all &&
                    std::filesystem::status(storage.path(MPlayer::kSaveFile)).permissions() ==
                        (perms::owner_read | perms::owner_write) &&
                    !Storage(storage.path("")).hold();
         }},
        {"a registration on a full disk, the window closed 4 s after room came back",
         [&] {
             // The disk is full before the game starts, so even the first write of a new player
             // fails.
             fullDisk();
             restart();
         },
         [&] { registerAs("Ёжик"); }, room, [&] { wait(4), close(); },
         [] { return !shows("txt_register_name") && player().login == "Ёжик"; }},
        {"a daily bonus on a full disk, the window closed at once when room came back",
         [&] {
             start([](MPlayer& p) { p.tm_daily = 0; });
             fullDisk();
         },
         [this] { tap("txt_daily_take"); }, room, close, bonusTaken},
        {"a daily bonus on a full disk, 30 s waited after room came back, then killed",
         [&] {
             start([](MPlayer& p) { p.tm_daily = 0; });
             fullDisk();
         },
         [this] { tap("txt_daily_take"); }, room, [this] { wait(30); }, bonusTaken},
        {"a daily bonus on a full disk, sent to the background when room came back, then killed",
         [&] {
             start([](MPlayer& p) { p.tm_daily = 0; });
             fullDisk();
         },
         [this] { tap("txt_daily_take"); }, room, [] { runtime().setActive(false); }, bonusTaken},
    };
    for (const auto& [name, begin, play, free, end, isKept] : cases) {
        SCOPED_TRACE(name);
        // Gives each case a folder of its own, empty and real, whatever the case before left at
        // that path.
        std::filesystem::remove_all(storage.path(""));
        std::filesystem::create_directories(storage.path(""));
        begin();
        play();
        EXPECT_TRUE(noticeShows());
        free();
        end();
        // The notice must have gone before the new start: the catching up is the work of end, not
        // of the next launch.
        EXPECT_FALSE(noticeShows());
        // Everything held in memory is gone after this, so the check below can pass only on what
        // reached the file.
        restart();
        EXPECT_TRUE(isKept());
        EXPECT_FALSE(noticeShows());
    }
}

// A window that closes while the disk is still full closes anyway, and says what was not written.
TEST_F(Saves, AWindowClosedWhileSavesFailSaysWhatIsLost) {
    start([](MPlayer& p) { p.tm_daily = 0; });
    storage.refusal = kFull;
    tap("txt_daily_take");
    runtime().dispatchEvent(Runtime::EXITING);
    // The message names the fields by which the player differs from the file, here the two that
    // the daily bonus changed.
    EXPECT_TRUE(logged("The game ends, and these could not be saved: respects, tm_daily"));
    // Lifted before the new start, so that the respect of 0 comes from the file and not from a
    // storage that still refuses.
    storage.refusal.clear();
    restart();
    EXPECT_EQ(player().respects, 0);
}

// A save that would leave the file as it is writes nothing, and so syncs nothing.
TEST_F(Saves, AChangeThatChangesNothingWritesNothing) {
    const auto retype = [this](const std::string& nickname) {
        tap("txt_nick_name_input");
        keyDown({.code = 'A', .control = true});
        type(nickname);
    };
    const struct {
        const char* name;
        std::function<void()> act;
        int writes;
    } cases[] = {
        {"the nickname's tick with the same name", [this] { tap("btn_save_nickname"); }, 0},
        {"the face editor, which sets the mode that it opens in", [this] { tap("btn_face"); }, 0},
        {"the nickname's tick with a new name",
         [&] {
             retype("Ёж");
             tap("btn_save_nickname");
         },
         1},
    };
    for (const auto& [name, act, writes] : cases) {
        SCOPED_TRACE(name);
        start();
        tap("txt_player");
        // Counted from the open settings screen, so that writes made by the start are left out.
        const int before = storage.writes;
        act();
        EXPECT_EQ(storage.writes - before, writes);
        // File and player agree in each case, so no write means that nothing was left to save and
        // not that a change was dropped.
        EXPECT_EQ(saved()->getData(), player().getData());
    }
}

// Where the damaged save cannot be kept aside, nothing is written over it, and the game plays on without saving.
TEST_F(Saves, ADiskOnWhichNothingCanBeWrittenStillStartsAndPlays) {
    // The first half starts with no save on a disk that refuses writes. The nickname screen comes
    // up, and the offered name is accepted as it stands.
    storage.refusal = kReadOnly;
    restart();
    tap("txt_save");
    awaitAnswers();
    EXPECT_TRUE(shows("txt_cariere") && noticeShows());

    // Writing is allowed just long enough to plant the damaged file, then refused again before the
    // game starts.
    storage.refusal.clear();
    storage.write(MPlayer::kSaveFile, "damaged");
    storage.refusal = kReadOnly;
    restart();
    tap("txt_save");
    awaitAnswers();
    EXPECT_TRUE(shows("txt_cariere") && noticeShows());
    // The original bytes must survive, as they could not be copied anywhere first.
    EXPECT_EQ(storage.read(MPlayer::kSaveFile), "damaged");

    storage.refusal.clear();
    // The first change after the disk recovers does both: the damaged file goes aside under a
    // number, and the new save takes its place.
    player().update_login("Ёж");
    EXPECT_FALSE(noticeShows());
    EXPECT_EQ(storage.read("sst.vemt.damaged-1"), "damaged");
    EXPECT_EQ(saved()->login, "Ёж");
}

// So is one that the loader changed: a garment dropped, a list or a text cut, broken UTF-8 mended.
TEST_F(Saves, ASaveWithAKeyMissingOrOfTheWrongKindOrChangedByLoadingIsKeptBeforeAnythingIsWrittenOverIt) {
    MPlayer veteran;
    veteran.money = 400;
    veteran.uid = "0123456789abcdef";
    veteran.isTutorialComplete = veteran.isRate = true;
    // The second shirt's kind is a reference to the first one's.
    veteran.inventory = {{2, "shirt"}, {3, "shirt"}};
    // Kept uncompressed, so that single bytes can be altered. In the compressed file these texts
    // could not be found.
    const std::string amf = encodeAmf3(veteran.getData());
    // Changes the first match and compresses the result. The text must occur in the save, for
    // replace() throws when find() finds nothing. The replacement may differ in length.
    const auto replaced = [&](const std::string& from, const std::string& to) {
        std::string bytes = amf;
        bytes.replace(bytes.find(from), from.size(), to);
        return deflateRaw(bytes);
    };
    // Goes through the game's own encoder, so the file is well formed and only the value is one
    // that the loader will not take as it is.
    const auto edited = [&](const std::string& key, const json& value) {
        json data = veteran.getData();
        data[key] = value;
        return MPlayer::encodeSave(data);
    };
    // Two separate complaints: a key that is absent or of another type, and a value that was read
    // but had to be altered.
    const std::string lacks = "The save lacks, or holds the wrong kind of value for: ",
                      changed = "The save did not load as it stands, for: ";
    // In AMF3 a text is led by its length doubled plus one, so "money" has 0x0B and "isRate" 0x0D.
    // The marker after a key gives the type: 03 is true, 04 an integer, 06 a string. Swapping
    // "isRate" from 03 to 04 01 thus turns a flag into the number 1.
    const struct {
        std::string file, line;
    } cases[] = {
        {replaced("\x0Bmoney", "\x0Bmooey"), lacks + "money"},  // one bit flipped
        {replaced("\x0DisRate\x03", "\x0DisRate\x04\x01"s), lacks + "isRate"},
        {replaced("\x0Blogin\x06\x13MC NoName", "\x0Blogin\x04\x05"), lacks + "login"},
        {replaced("\x0Bshirt", "\x0Bhinrt"), changed + "inventory"},  // both shirts gone
        {edited("tracks", json::parse(R"([{"id":1},{"id":2},{"id":3},{"id":4},{"id":5},{"id":6},{"id":7},{"id":8},
                                           {"id":9},{"id":10},{"id":11}])")),
         changed + "tracks"},
        {edited("login", std::string(65, 'a')), changed + "login"},
        {edited("login", "Ёж\xFF"), changed + "login"},
    };
    for (const auto& [file, line] : cases) {
        SCOPED_TRACE(line);
        // An empty folder also makes the numbering of the kept copies begin at 1 again.
        std::filesystem::remove_all(storage.path(""));
        std::filesystem::create_directories(storage.path(""));
        storage.write(MPlayer::kSaveFile, file);
        log.clear();
        restart();
        EXPECT_TRUE(logged(line));
        // Loading alone makes no copy. It is made with the first write, which is what would
        // destroy the original.
        EXPECT_FALSE(storage.read("sst.vemt.damaged-1"));
        player().add_respect(1);
        EXPECT_EQ(storage.read("sst.vemt.damaged-1"), file);
        EXPECT_EQ(saved()->respects, 1);
        player().add_respect(1);
        // Only the first write after such a load keeps a copy. By the second the file is the
        // game's own.
        EXPECT_FALSE(storage.read("sst.vemt.damaged-2"));
        log.clear();
        restart();
        // The rewritten save loads without either complaint, so the trouble does not come back at
        // each start.
        EXPECT_FALSE(logged(lacks) || logged(changed));
    }
}

// The game ended before or after any write of a first start, up to the menu: the next start either asks for the
// nickname, or has it and the tutorial's flag, which one write put there.
TEST_F(Saves, AKillBetweenTheWritesOfARegistrationLosesNoNickname) {
    // Left on through the whole registration, because the test replays the disk as it stood after
    // each write.
    storage.isRecording = true;
    restart();
    tap("txt_login");
    keyDown({.code = 'A', .control = true});
    type("Ёжик");
    tap("txt_save");
    awaitAnswers();
    ASSERT_TRUE(shows("txt_cariere"));
    storage.isRecording = false;
    std::vector<std::string> writes;
    for (const auto& [name, bytes] : storage.recorded)
        if (name == MPlayer::kSaveFile) writes.push_back(bytes);
    EXPECT_EQ(writes.size(), 1);
    // With one write there are two cases: 0 is an empty folder, and 1 is the file as that write
    // left it.
    for (size_t killedAfter = 0; killedAfter <= writes.size(); ++killedAfter) {
        SCOPED_TRACE(killedAfter);
        std::filesystem::remove_all(storage.path(""));
        std::filesystem::create_directories(storage.path(""));
        // A write replaces the whole file, so the latest one alone gives the state of the disk.
        if (killedAfter > 0) storage.write(MPlayer::kSaveFile, writes[killedAfter - 1]);
        restart();
        const bool isRegistered = killedAfter == writes.size();
        EXPECT_EQ(shows("txt_register_name"), !isRegistered);
        // Before the write the name is the default one, so a half-finished registration cannot
        // pass for a complete one.
        EXPECT_EQ(player().login, isRegistered ? "Ёжик" : "MC NoName");
        EXPECT_EQ(player().isTutorialComplete, isRegistered);
    }
}

// 120,000 references to one element: a file under two kilobytes that used to be written back as more than a megabyte.
TEST_F(Saves, ASaveOfHugeListsLoadsSmallAndLoadsAgainOnceSaved) {
    MPlayer veteran;
    veteran.uid = "0123456789abcdef";
    veteran.isTutorialComplete = veteran.isRate = true;
    // 09 opens an array, and its length is stored as 120000 * 2 + 1 = 240001 in groups of seven
    // bits: 14 * 16384 + 83 * 128 + 1, which gives 8E D3 01. The last 01 says that there are no
    // named entries.
    std::string amf = encodeAmf3(veteran.getData()), list = "\x09\x8E\xD3\x01\x01"s;  // 120,000 elements
    // The lists come in the order of their keys, so the inventory is object 2 and its elements from 3 on.
    list += "\x0A\x0B\x01\x05id\x04\x03\x09type\x06\x09hair\x01\x0A\x0B\x01\x01";
    // The first two elements are written out: a hair, object 3, and an empty object, 4. A
    // reference is the index doubled, so 08 repeats the empty one for elements 2 to 119998, and 06
    // ends the list with the hair again.
    for (int element = 2; element < 120000; ++element) list += element == 119999 ? "\x0A\x06" : "\x0A\x08";
    // The empty list as the encoder writes it: the key of nine letters, the array marker, length 0
    // and no named entries. It is swapped for the huge one in place.
    const std::string empty = "\x13inventory\x09\x01\x01";
    amf.replace(amf.find(empty), empty.size(), "\x13inventory" + list);
    const std::string file = deflateRaw(amf);
    EXPECT_LT(file.size(), 2000);
    storage.write(MPlayer::kSaveFile, file);

    restart();
    // The empty objects are dropped and the repeated hair counts once, so 120,000 elements come
    // down to one garment.
    EXPECT_EQ(player().getData()["inventory"], json::parse(R"([{"id":3,"type":"hair"}])"));
    player().save_game();
    restart();
    EXPECT_FALSE(player().isNewGame);
    EXPECT_EQ(player().inventory.size(), 1);

    // The same limits, reached from a player that is too large in memory: 30,000 copies of one
    // hair, 30 tracks and 30 albums go through encoding, decoding and loading.
    MPlayer hoarder;
    hoarder.inventory.assign(30000, {3, "hair"});
    for (int id = 1; id <= 30; ++id) hoarder.tracks.push_back({id}), hoarder.alboms.emplace_back(id, "LP", 9);
    const std::optional<json> decoded = MPlayer::decodeSave(MPlayer::encodeSave(hoarder.getData()));
    ASSERT_TRUE(decoded);
    MPlayer loaded;
    loaded.update(*decoded);
    EXPECT_THAT((std::array{loaded.inventory.size(), loaded.tracks.size(), loaded.alboms.size()}),
                ElementsAre(1, MPlayer::kMostTracks, MPlayer::kMostAlboms));
}

TEST_F(Saves, ASecondCopyIsRefusedWhileTheFirstPlaysOn) {
    start([](MPlayer& p) { p.money = 100; });
    // Asking again through the storage that already has the hold succeeds; it is refused only to
    // others.
    ASSERT_TRUE(storage.hold());
    // Tries from a real second process and passes the answer back as its exit status, 0 for a
    // hold. _exit() leaves without running the cleanup that the child inherited from the test
    // program.
    const auto secondCopyHolds = [&] {
        const pid_t copy = fork();
        if (copy == 0) _exit(Storage(storage.path("")).hold() ? 0 : 1);
        int status = 0;
        waitpid(copy, &status, 0);
        return WEXITSTATUS(status) == 0;
    };
    EXPECT_FALSE(secondCopyHolds());
    const int writes = storage.writes;
    tap("txt_cariere", "txt_bitovuha", "btn_fanat");
    slideFanTrade(*this, 1);
    tap("txt_fanat_buy");
    EXPECT_FALSE(noticeShows());
    // The refused copy has not disturbed the first: the trade is written, and with a single write.
    EXPECT_EQ(storage.writes, writes + 1);
    EXPECT_EQ(saved()->money, player().money);

    // A copy that ends, however it ends, lets go of the folder.
    const std::string other = folder.file("other");
    // A folder apart from the game's, so that a holder can be killed without touching the save in
    // use.
    std::filesystem::create_directories(other);
    // If the folder is free, the temporary takes the hold and lets it go at the end of the
    // expression, so the question itself leaves nothing held.
    const auto isHeldElsewhere = [&] { return !Storage(other).hold(); };
    // The holder says when it holds: a look from here before that could take the folder for a moment itself.
    int says[2];
    ASSERT_EQ(pipe(says), 0);
    const pid_t holder = fork();
    if (holder == 0) {
        Storage own(other);
        const char holds = own.hold() ? 'y' : 'n';
        // Reports first and then sleeps until it is killed. If it did not get the hold, or could
        // not report, it ends at once.
        if (write(says[1], &holds, 1) == 1 && holds == 'y') pause();
        _exit(1);
    }
    // With the parent's copy of this end closed, read() returns 0 if the child dies without a
    // word. Left open, it would wait for ever.
    close(says[1]);
    char holds = 0;
    EXPECT_EQ(read(says[0], &holds, 1), 1);
    close(says[0]);
    EXPECT_EQ(holds, 'y');
    EXPECT_TRUE(isHeldElsewhere());
    // SIGKILL cannot be caught, so no code of the holder runs and the release has to come from the
    // system.
    kill(holder, SIGKILL);
    // Waits until the process is really gone; looking sooner could still find the folder held.
    waitpid(holder, nullptr, 0);
    EXPECT_FALSE(isHeldElsewhere());
}

}  // namespace
}  // namespace kivor::test
