/*
 * Checks number, text and codec functions directly on literal bytes, and storage, settings, page
 * opening and audio through the fixture. The codec tests pair each accepted form with the nearest
 * one that has to be refused. The fixture tests provoke real failures, such as a killed process, a
 * full device, bad environment variables and a missing sound driver, then look at the file that is
 * left or at the fixture's log. Environment variables belong to the whole process, so the settings
 * test clears each one before it sets the next.
 */
#include <SDL_mixer.h>
#include <sys/wait.h>
#include <unistd.h>

#include <nlohmann/json.hpp>
#include <thread>

#include "platform/base/Log.h"
#include "platform/base/Numbers.h"
#include "platform/base/Utf8.h"
#include "platform/storage/Amf3.h"
#include "platform/storage/Deflate.h"
#include "tests/support/PlatformTest.h"

namespace kivor::test {
namespace {

using namespace std::string_literals;
using nlohmann::json;
using Files = PlatformTest;

TEST(Numbers, AreCutTowardZeroSaturatedAndWrittenShortest) {
    // Rounding down would turn -1.9 into -2. Values beyond the range of int stop at its ends, and
    // NaN becomes 0.
    for (const auto& [real, whole] : {std::pair{-1.9, -1}, {1e300, INT_MAX}, {-1e300, INT_MIN}, {std::nan(""), 0}})
        EXPECT_EQ(toInt(real), whole);
    // Negative zero loses its sign, and a million is written out in full, while 1e21 takes an
    // exponent.
    for (const auto& [real, text] : {std::pair{1e6, "1000000"}, {-0.0, "0"}, {0.1, "0.1"}, {1e21, "1e+21"}})
        EXPECT_EQ(numberText(real), text);
    EXPECT_EQ(parseNumber(" -53.2 "), -53.2);
    // Trailing text spoils the whole number: the result is NaN, not 12.
    EXPECT_TRUE(std::isnan(parseNumber("12px")));
}

TEST(Utf8, KeepsEveryLengthAndReplacesWhatIsInvalid) {
    // The four characters take one, two, three and four bytes.
    EXPECT_EQ(decodeUtf8("aя€🎤"), U"aя€🎤");
    EXPECT_EQ(encodeUtf8(U"aя€🎤"), "aя€🎤");
    // Each invalid byte is replaced on its own: two for the overlong C0 80, three for the
    // surrogate ED A0 80, then z is kept, and the lead byte D0 cut off by the end gives one more.
    EXPECT_EQ(decodeUtf8("\xC0\x80\xED\xA0\x80z\xD0"), U"\uFFFD\uFFFD\uFFFD\uFFFD\uFFFDz\uFFFD");
}

TEST(Amf3, NumbersAreIntegersExactlyWhereTheyFit) {
    // An integer has 29 bits with a sign, seven to a byte and eight in the fourth, so 128 becomes
    // 81 00. The cases sit on both sides of each change in length. 0x10000000 is one too large and
    // becomes a double after marker 05. Literals with zero bytes need the s suffix, or they would
    // end at the first zero.
    const std::vector<std::pair<double, std::string>> cases = {{20, "\x04\x14"},
                                                               {128, "\x04\x81\x00"s},
                                                               {0x4000, "\x04\x81\x80\x00"s},
                                                               {0x200000, "\x04\x80\xC0\x80\x00"s},
                                                               {0xFFFFFFF, "\x04\xBF\xFF\xFF\xFF"},
                                                               {-1, "\x04\xFF\xFF\xFF\xFF"},
                                                               {-0x10000000, "\x04\xC0\x80\x80\x00"s},
                                                               {0x10000000, "\x05\x41\xB0\0\0\0\0\0\0"s},
                                                               {0.5, "\x05\x3F\xE0\0\0\0\0\0\0"s}};
    for (const auto& [number, bytes] : cases) {
        EXPECT_EQ(encodeAmf3(number), bytes) << number;
        EXPECT_EQ(decodeAmf3(bytes).value(), number);
    }
}

TEST(Amf3, ReadsSealedMembersAndRefusesWhatWouldNeverEnd) {
    // In 13 the upper bits count one sealed member and the low bits say that its traits follow
    // inline: an empty class name, then the name k. The value after them, 03, is true.
    EXPECT_EQ(decodeAmf3("\x0A\x13\x01\x03k\x03").value(), (json{{"k", true}}));

    // An outer array of 40 elements, the first of them empty. The loop below adds the other 39.
    std::string nested, doubling = "\x09\x51\x01\x09\x01\x01";
    for (int level = 0; level < 100000; ++level) nested += "\x09\x03\x01";
    // Each new array holds two references to the one before it. A reference is the object's index
    // times two, and the outer array has index 0. Some 200 bytes would thus unfold into 2^39
    // copies of the first inner array.
    for (char before = 1; before < 40; ++before)
        doubling += "\x09\x05\x01\x09"s + char(2 * before) + '\x09' + char(2 * before);
    // After the two built above come an array that contains itself, one that claims 268435455
    // elements but has none, and a reference to a string that was never sent.
    for (const std::string& bytes :
         {nested, doubling, "\x09\x03\x01\x09\x00"s, "\x09\xFF\xFF\xFF\xFF\x01"s, "\x06\x02"s})
        EXPECT_FALSE(decodeAmf3(bytes));
}

// Each level of nesting used to double the cost, so that 19 were refused.
TEST(Amf3, NestsThirtyTwoDeepAndNoDeeper) {
    for (const auto& [levels, isRead] : {std::pair{32, true}, {33, false}}) {
        std::string nested;
        // Each level is an array of one element, and the final 01, a null, fills the innermost.
        for (int level = 0; level < levels; ++level) nested += "\x09\x03\x01";
        EXPECT_EQ(decodeAmf3(nested + "\x01").has_value(), isRead) << levels;
    }
}

TEST(Deflate, IsRawAndBounded) {
    // A stored block written by hand: the final-block flag, the length 2, its complement, then the
    // two bytes, with no zlib header in front.
    EXPECT_EQ(inflateRaw("\x01\x02\x00\xFD\xFFhi"s, 2), "hi");
    const std::string packed = deflateRaw(std::string(100000, 'a'));
    EXPECT_TRUE(inflateRaw(packed, 100000));
    // The limit applies to the unpacked size, and one byte too many refuses the whole result
    // instead of cutting it.
    EXPECT_FALSE(inflateRaw(packed, 99999));
    EXPECT_FALSE(inflateRaw(packed.substr(0, packed.size() - 1), 100000));
}

TEST_F(Files, AWriterKilledAtAnyMomentLeavesTheOldOrTheNewFile) {
    // The states differ in both length and letter, so a partial write, or the short one laid over
    // the long one, equals neither.
    const std::array<std::string, 2> states = {std::string(300000, 'a'), std::string(200000, 'b')};
    storage.write("save", states[0]);
    for (int round = 0; round < 40; ++round) {
        // The child writes the two states in turn without end, and the parent kills it after a
        // random time of up to 8 ms, so the rounds hit different moments of a write.
        const pid_t writer = fork();
        if (writer == 0)
            for (size_t turn = 0;; ++turn) storage.write("save", states[turn % 2]);
        std::this_thread::sleep_for(std::chrono::microseconds(toInt(random.next() * 8000)));
        kill(writer, SIGKILL);
        // Waits until the child is really gone, so that it cannot still be writing while the file
        // is read.
        waitpid(writer, nullptr, 0);
        const std::string left = storage.read("save").value();
        ASSERT_TRUE(left == states[0] || left == states[1]);
    }
}

TEST_F(Files, AFullDiskIsLoggedAndLeavesTheOldFile) {
    storage.write("save", "old");
    // Writing to /dev/full fails for lack of space. The link stands at the name where new contents
    // go before they replace the old file.
    std::filesystem::create_symlink("/dev/full", storage.path("save.new"));
    EXPECT_FALSE(storage.write("save", "new"));
    EXPECT_TRUE(logged("Cannot write"));
    EXPECT_EQ(storage.read("save"), "old");
}

TEST_F(Files, ASettingIsOverriddenByItsVariableAndABadOneIsNamed) {
    const std::string file = assetFolder + "/config/settings.xml";
    setenv("KIVOR_WINDOW_SIZE", "1280x720", 1);
    EXPECT_EQ(Settings::load(file).window_width, 1280);
    EXPECT_FALSE(Settings::load(file).positioning_tool);
    // Cleared before the bad values below, so that each of them is the only override in force.
    unsetenv("KIVOR_WINDOW_SIZE");

    for (const auto& [variable, value, name] : {std::array{"KIVOR_WINDOW_SIZE", "999x720", "window_size"},
                                                {"KIVOR_WINDOW_SIZE", "wide", "window_size"},
                                                {"KIVOR_SERVER_URL", "http://localhost/api.php", "server_url"},
                                                {"KIVOR_SERVER_CA", "/no/such/file", "server_ca"},
                                                {"KIVOR_STORE_PAGE", "file:///etc/passwd", "store_page"},
                                                {"KIVOR_POSITIONING_TOOL", "maybe", "positioning_tool"}}) {
        setenv(variable, value, 1);
        // The message must name the setting, not just the variable, so that a player can find it
        // in the file.
        EXPECT_THAT([&] { Settings::load(file); }, ::testing::ThrowsMessage<Fatal>(::testing::HasSubstr(name)));
        unsetenv(variable);
    }
}

TEST_F(Files, OnlyWebPagesAreOpened) {
    for (const char* address : {"", "file:///etc/passwd", "--help", "https://a.example/ b", "https://a.example/"})
        runtime().openPage(address);
    // Only the last address gets through; the four others leave one log line each. A valid
    // beginning does not help the address with a space in it.
    EXPECT_THAT(pages, ElementsAre("https://a.example/"));
    EXPECT_EQ(log.size(), 4);
}

TEST_F(Files, TwoLoopsAndAnEffectSoundAtOnceAndWithoutASoundCardOneLineSaysWhyNot) {
    // The working driver goes first. The log is still empty then, which is how the check inside
    // the loop tells the two passes apart.
    for (const char* driver : {"dummy", "no-such-driver"}) {
        setenv("SDL_AUDIODRIVER", driver, 1);
        const std::unique_ptr<Audio> card = openAudio();
        for (const std::string name : {"intro_dk", "Klub1", "rifm_ok"}) {
            card->add(name, card->decode(readFile(assetFolder + "/sounds/" + name + ".mp3"), name));
            card->play(name, 1, true);
        }
        if (log.empty()) {
            EXPECT_EQ(Mix_Playing(-1), 3);
            EXPECT_THROW(card->decode("not a sound", "shop.mp3"), Fatal);
        }
        card->stopAll();
    }
    // The count covers both passes: the first logs nothing, and without a card the three sounds
    // together add a single line.
    EXPECT_EQ(log.size(), 1);
}

}  // namespace
}  // namespace kivor::test
