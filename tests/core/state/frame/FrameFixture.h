#pragma once

#include "core/crypto/CryptoUtils.h"
#include "core/host/AppDatabase.h"
#include "core/host/SharedPreferences.h"

#include <QTemporaryDir>

#include <gtest/gtest.h>

namespace tessary::test {

// A registry and preferences in a temporary folder, and a few spaces to put in it.
struct FrameFixture : ::testing::Test {
    FrameFixture()
        : preferences(folder.filePath(QStringLiteral("preferences.json"))),
          registry(folder.filePath(QStringLiteral("registry.db")), CryptoUtils::generateKey(32)) {
        EXPECT_TRUE(registry.open());
    }

    static BusinessApplication kestrin(const QString& id, bool personal = false, const QString& version = {}) {
        BusinessApplication space;
        space.id = id;
        space.url = id + QStringLiteral(".example");
        space.userId = QStringLiteral("user-") + id;
        space.isPersonal = personal ? 1 : 0;
        if (!version.isEmpty())
            space.version = version;
        return space;
    }
    static DraevoApplication draevo(const QString& id, const QString& version = {}) {
        DraevoApplication space;
        space.id = id;
        space.serverUrl = QStringLiteral("https://") + id + QStringLiteral(".example");
        space.userID = QStringLiteral("user-") + id;
        if (!version.isEmpty())
            space.serverVersion = version;
        return space;
    }
    void add(const BusinessApplication& space) { ASSERT_TRUE(registry.createBusinessApplication(space)); }
    void add(DraevoApplication space) { ASSERT_TRUE(registry.createDraevoApplication(space)); }

    QTemporaryDir folder;
    SharedPreferences preferences;
    AppDatabase registry;
};

}  // namespace tessary::test
