#include "core/host/SharedPreferences.h"
#include "core/services/business/AuthenticatorViewNotifier.h"

#include <QDir>

#include <gtest/gtest.h>

using namespace tessary;
using services::AuthenticatorViewNotifier;

TEST(AuthenticatorView, PersonalSyncAndDevelopmentSwitch) {
    SharedPreferences preferences{QDir::homePath() + QStringLiteral("/prefs.json")};
    AuthenticatorViewNotifier notifier(preferences);
    int told = 0;
    QObject::connect(&notifier, &AuthenticatorViewNotifier::changed, [&told] { ++told; });
    EXPECT_FALSE(notifier.state().usePersonalSync);

    notifier.updatePersonalSync(true);
    notifier.updatePersonalSync(true);  // no change, nothing told
    EXPECT_TRUE(notifier.state().usePersonalSync);
    EXPECT_EQ(told, 1);

    notifier.initDevMode();  // not set: off
    EXPECT_FALSE(notifier.state().useDev);
    preferences.setBool(QStringLiteral("useDev"), true);
    notifier.initDevMode();
    EXPECT_TRUE(notifier.state().useDev);
    EXPECT_TRUE(notifier.state().usePersonalSync);
    EXPECT_EQ(told, 2);
}
