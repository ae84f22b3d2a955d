#include "core/host/SharedPreferences.h"
#include "core/state/clipboard/ClipboardService.h"
#include "support/FakeScheduler.h"
#include "ui/kit/SystemClipboard.h"

#include <QClipboard>
#include <QGuiApplication>
#include <QMimeData>
#include <QTemporaryDir>

#include <gtest/gtest.h>

using namespace tessary;

namespace {

// The window's clipboard service over the toolkit's clipboard, clearing after thirty seconds.
struct ClearingClipboard {
    ClearingClipboard() : preferences(folder.filePath(QStringLiteral("preferences.json"))) {
        preferences.setBool(QStringLiteral("removeSensitiveFromKeyboard"), true);
        preferences.setInt(QStringLiteral("clipboardTimer"), 0);
        QGuiApplication::clipboard()->clear();
    }
    QTemporaryDir folder;
    SharedPreferences preferences;
    kit::SystemClipboard clipboard;
    test::FakeScheduler clock;
    state::ClipboardService service{preferences, nullptr, clipboard, clock};
};

}  // namespace

TEST(SystemClipboard, ASecretIsConcealedAndLeavesWhenTheDelayEnds) {
    ClearingClipboard c;
    c.service.copySecret(QStringLiteral("pässwörd"));
    const QMimeData* data = QGuiApplication::clipboard()->mimeData();
    ASSERT_TRUE(data);
    EXPECT_EQ(data->text(), QStringLiteral("pässwörd"));
    EXPECT_EQ(data->data(QStringLiteral("x-kde-passwordManagerHint")), QByteArray("secret"));
    c.clock.advance(30000);
    EXPECT_TRUE(QGuiApplication::clipboard()->text().isEmpty());
}

TEST(SystemClipboard, TextCopiedAfterwardsElsewhereSurvivesTheDelay) {
    ClearingClipboard c;
    c.service.copySecret(QStringLiteral("pässwörd"));
    c.clock.advance(10000);
    QGuiApplication::clipboard()->setText(QStringLiteral("a note from another application"));
    c.clock.advance(60000);
    EXPECT_EQ(QGuiApplication::clipboard()->text(), QStringLiteral("a note from another application"));
    EXPECT_FALSE(QGuiApplication::clipboard()->mimeData()->hasFormat(QStringLiteral("x-kde-passwordManagerHint")));
}
