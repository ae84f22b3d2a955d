#pragma once

#include "core/host/AppUtils.h"
#include "core/host/SharedPreferences.h"

#include <QTemporaryDir>

#include <gtest/gtest.h>

#include <cstdint>
#include <memory>

namespace tessary::test {

// A preference store in a temporary folder and a clock the test sets.
class LockTestFixture : public testing::Test {
protected:
    void SetUp() override {
        ASSERT_TRUE(folder.isValid());
        preferences = std::make_unique<SharedPreferences>(path());
    }
    QString path() const { return folder.filePath(QStringLiteral("preferences.json")); }
    LockingOptions stored() const { return AppUtils(*preferences).getLockingOptions(); }
    void store(const LockingOptions& options) { AppUtils(*preferences).setLockingOptions(options); }
    std::function<std::int64_t()> clock() {
        return [this] { return now; };
    }

    QTemporaryDir folder;
    std::unique_ptr<SharedPreferences> preferences;
    std::int64_t now = 1'700'000'000'000;
};

}  // namespace tessary::test
