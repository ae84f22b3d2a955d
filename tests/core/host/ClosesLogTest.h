#pragma once

#include "core/host/LogHelper.h"

#include <gtest/gtest.h>

namespace tessary::test {

// A fixture base for tests whose code writes to the application log: the log is closed after each test, so
// the next test's log goes to that test's own fresh folder.
class ClosesLogTest : public testing::Test {
protected:
    void TearDown() override { LogHelper::dispose(); }
};

}  // namespace tessary::test
