#include <nlohmann/json.hpp>

#include "tests/support/GameTest.h"

namespace kivor::test {
namespace {

using Start = GameTest;

TEST_F(Start, ANewPlayerRegistersOnceAndIsUploaded) {
    server.answers = {{"check", "anything"}, {"save", ""}};
    restart();
    EXPECT_EQ(saved()->uid, "0");
    EXPECT_THAT(server.sent("check"), IsEmpty());

    tap("txt_login");
    keyDown({.code = 'A', .control = true});
    type("Ёжик в тумане и ещё кто-то");
    tapAt(spotOf("txt_save"), 2);
    awaitAnswers();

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
    EXPECT_EQ(server.sent("check").back().at("uuid"), uid);
}

}  // namespace
}  // namespace kivor::test
