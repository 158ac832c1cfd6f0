// The fixture of tests that play. It fails any test in which a picture or a text is missing, or a text does not fit.
#pragma once

#include <gmock/gmock.h>

#include "Game/data/config/DConfig.h"
#include "Game/data/config/DLang.h"
#include "tests/support/Harness.h"

namespace kivor::test {

using ::testing::Contains;
using ::testing::ElementsAre;
using ::testing::IsEmpty;

class GameTest : public ::testing::Test, public Harness {
protected:
    void TearDown() override { EXPECT_THAT(faults(), IsEmpty()); }
};

}  // namespace kivor::test
