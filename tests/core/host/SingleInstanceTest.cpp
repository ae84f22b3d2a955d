#include "core/host/EnvironmentFile.h"
#include "core/host/MethodChannel.h"
#include "core/host/SingleInstance.h"

#include "support/Await.h"

#include <QLocalServer>

#include <unistd.h>

#include <gtest/gtest.h>

using namespace tessary;

TEST(SingleInstance, SecondStartHandsOverAndStepsAside) {
    const QString name = QStringLiteral("tessary-test-%1").arg(QCoreApplication::applicationPid());
    SingleInstance first(name);
    ASSERT_TRUE(first.claim());
    QList<QStringList> handed;
    QObject::connect(&first, &SingleInstance::activationRequested,
                     [&handed](const QStringList& arguments) { handed.append(arguments); });

    SingleInstance second(name);
    EXPECT_FALSE(second.claim());
    ASSERT_TRUE(test::awaitUntil([&] { return !handed.isEmpty(); }));
    EXPECT_EQ(handed.front(), QStringList());
    EXPECT_TRUE(first.socketName().endsWith(QStringLiteral("-%1.sock").arg(::getuid())));
}

TEST(MethodChannel, CallsReachOnlyTheTargetWindowAndAreQueued) {
    MethodChannel main(0);
    const int id = MethodChannel::nextWindowId();
    auto sub = std::make_unique<MethodChannel>(id);
    QStringList calls;
    sub->setHandler([&calls](const QString& method, const Json& arguments) {
        calls.append(method);
        return Json{{"echo", arguments}};
    });
    EXPECT_EQ(MethodChannel::subWindowIds(), QList<int>{id});

    auto future = main.invoke(id, QStringLiteral("getMainWindowSize"), Json{{"a", 1}});
    EXPECT_TRUE(calls.isEmpty());  // delivered after the current event
    const auto answer = test::await(future);
    ASSERT_TRUE(answer);
    EXPECT_EQ(**answer, (Json{{"echo", {{"a", 1}}}}));

    sub.reset();
    const auto none = test::await(main.invoke(id, QStringLiteral("close")));
    ASSERT_TRUE(none);
    EXPECT_FALSE(none->has_value());
    EXPECT_TRUE(MethodChannel::subWindowIds().isEmpty());
}

TEST(EnvironmentFile, ParsesKeyValueLines) {
    const auto values = EnvironmentFile::parse(
        QStringLiteral("# flags\nFEATURE_FLAGS=\"a,b\"\n\nEMPTY=\nBROKEN LINE\n SPACED = x y \n"));
    EXPECT_EQ(values.value(QStringLiteral("FEATURE_FLAGS")), QStringLiteral("a,b"));
    EXPECT_EQ(values.value(QStringLiteral("SPACED")), QStringLiteral("x y"));
    EXPECT_TRUE(values.contains(QStringLiteral("EMPTY")));
    EXPECT_EQ(values.size(), 3);
}
