#include "core/i18n/Translate.h"
#include "support/Await.h"
#include "ui/desktop/emergency/DesktopFileSeams.h"
#include "ui/kit/Notices.h"
#include "ui/kit/Theme.h"

#include <QDir>
#include <QFileDialog>
#include <QTemporaryDir>

#include <gtest/gtest.h>

namespace tessary::test {
namespace {

struct DesktopFileSeamsTest : ::testing::Test {
    DesktopFileSeamsTest() {
        auto english = std::make_shared<i18n::Localizations>();
        english->load(QStringLiteral("en"), QStringLiteral("US"));
        i18n::setActiveLocalizations(english);
        window = std::make_unique<QWidget>();
        window->resize(900, 700);
        theme = std::make_unique<kit::Theme>(kit::ThemeMode::Light);
        theme->applyTo(window.get());
        window->show();
    }
    ~DesktopFileSeamsTest() override {
        window.reset();
        i18n::setActiveLocalizations(nullptr);
    }

    QFileDialog* picker() { return window->findChild<QFileDialog*>(QStringLiteral("folderPicker")); }

    std::unique_ptr<kit::Theme> theme;
    std::unique_ptr<QWidget> window;
};

TEST_F(DesktopFileSeamsTest, ThePickerAnswersTheChosenFolderOrNothing) {
    QTemporaryDir folder;
    QList<bool> skips;
    const auto seams = ui::desktopFileSeams(window.get(), [&skips](bool skip) { skips.append(skip); });

    auto chosen = seams.pickFolderSkippingLock(QStringLiteral("Select folder to save file"));
    ASSERT_NE(picker(), nullptr);
    EXPECT_EQ(picker()->windowTitle(), QStringLiteral("Select folder to save file"));
    EXPECT_EQ(skips, QList<bool>{true});
    picker()->setDirectory(folder.path());
    picker()->selectFile(folder.path());
    static_cast<QDialog*>(picker())->accept();  // as the Open button does
    const auto answer = await(chosen);
    ASSERT_TRUE(answer && *answer);
    EXPECT_EQ(QDir(**answer).absolutePath(), QDir(folder.path()).absolutePath());
    EXPECT_EQ(skips, (QList<bool>{true, false}));

    auto cancelled = seams.pickFolder(QStringLiteral("Select folder to save file"));
    ASSERT_TRUE(await(cancelled, std::chrono::milliseconds(1)) == std::nullopt);
    picker()->reject();
    const auto none = await(cancelled);
    ASSERT_TRUE(none);
    EXPECT_FALSE(*none);
}

TEST_F(DesktopFileSeamsTest, NoticesShowTheTranslatedTextForTheirTime) {
    const auto seams = ui::desktopFileSeams(window.get());
    seams.show(QStringLiteral("lblDownloadCompleted"), services::FileNotice::Success, 2000);
    kit::NoticeCard* notice = kit::Notices::current(window.get());
    ASSERT_NE(notice, nullptr);
    EXPECT_EQ(notice->message(), QStringLiteral("Download completed"));
    EXPECT_EQ(notice->durationMs(), 2000);
    seams.show(QStringLiteral("Error downloading file"), services::FileNotice::Error, 3000);
    EXPECT_EQ(kit::Notices::current(window.get())->title(), QStringLiteral("Error"));
}

TEST_F(DesktopFileSeamsTest, TheKitTakesTheEditionLogosFromTheAssets) {
    const auto assets = ui::emergencyKitAssets(QStringLiteral("help@example.test"));
    EXPECT_FALSE(assets.businessLogo.isNull());
    EXPECT_FALSE(assets.personalLogo.isNull());
    services::EmergencyKitContent content{QStringLiteral("acme.example"), QStringLiteral("ada@example.test"),
                                          QStringLiteral("q5mQ8E2k0cD9bX1vT7yZ3nH6jL4wR0pS8uA2fG5iK1o="), false, 2};
    const auto pages = services::EmergencyKitDocument::renderImages(content, assets, 2.0);
    ASSERT_EQ(pages.size(), 1);
    const QString folder = qEnvironmentVariable("TESSARY_SCREENSHOTS");
    if (!folder.isEmpty()) {
        QDir().mkpath(folder);
        pages.first().save(QDir(folder).filePath(QStringLiteral("emergency-kit-business.png")));
    }
    EXPECT_TRUE(services::EmergencyKitDocument::render(content, assets).startsWith("%PDF-"));
}

}  // namespace
}  // namespace tessary::test
