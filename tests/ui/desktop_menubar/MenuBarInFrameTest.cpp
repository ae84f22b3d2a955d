#include "core/host/AppDatabase.h"
#include "core/host/HostServices.h"
#include "core/host/MethodChannel.h"
#include "core/host/SharedPreferences.h"
#include "core/i18n/Localizations.h"
#include "core/i18n/Translate.h"
#include "core/state/clipboard/PlatformClipboard.h"
#include "core/state/context/WindowContext.h"
#include "core/store/ObjectBoxService.h"
#include "support/Await.h"
#include "support/FakeNetworkMonitor.h"
#include "support/FakeScheduler.h"
#include "support/Screenshots.h"
#include "ui/desktop/frame/DesktopBaseView.h"
#include "ui/desktop/frame/MainWindowEvents.h"
#include "ui/desktop/menubar/MenuBarWiring.h"
#include "ui/desktop/menubar/SpaceForms.h"
#include "ui/desktop/pending/DesktopPendingView.h"
#include "ui/kit/Theme.h"

#include <QApplication>
#include <QTemporaryDir>

#include <gtest/gtest.h>

using namespace tessary;

namespace {

class TestClipboard : public state::PlatformClipboard {
public:
    void setText(const QString& text, bool) override { held = text; }
    QString text() const override { return held; }
    void clear() override { held.clear(); }
    QString held;
};

// A window's context over host services in a temporary folder, with a pending Kestrin space and a Draevo space.
struct FrameWithBar : ::testing::Test {
    FrameWithBar() : preferences(folder.filePath(QStringLiteral("preferences.json"))) {
        HostSettings settings;
        settings.supportFolder = folder.path();
        settings.telemetryFolder = folder.filePath(QStringLiteral("telemetry"));
        settings.policyFolder = folder.filePath(QStringLiteral("policies"));
        host = std::make_unique<HostServices>(preferences, settings);
        host->registry->open();
        stores = std::make_unique<store::ObjectBoxService>(folder.path());

        pending.id = QStringLiteral("pending");
        pending.url = QStringLiteral("acme.kestrin.example");
        pending.userId = QStringLiteral("u1");
        pending.status = 1;
        EXPECT_TRUE(host->registry->createBusinessApplication(pending));
        DraevoApplication server;
        server.id = QStringLiteral("server");
        server.serverUrl = QStringLiteral("https://vaults.example");
        server.userID = QStringLiteral("u2");
        server.display = QStringLiteral("Jane Doe");
        EXPECT_TRUE(host->registry->createDraevoApplication(server));
        context = std::make_unique<state::WindowContext>(*host, *stores, clipboard, nullptr, &clock, &network);
        // The English texts, so the screenshot reads as the user sees it.
        auto english = std::make_shared<i18n::Localizations>();
        english->load(QStringLiteral("en"), QStringLiteral("US"));
        i18n::setActiveLocalizations(english);
    }
    ~FrameWithBar() override { i18n::setActiveLocalizations(nullptr); }

    QTemporaryDir folder;
    SharedPreferences preferences;
    std::unique_ptr<HostServices> host;
    std::unique_ptr<store::ObjectBoxService> stores;
    TestClipboard clipboard;
    test::FakeScheduler clock;
    test::FakeNetworkMonitor network;
    std::unique_ptr<state::WindowContext> context;
    BusinessApplication pending;
};

TEST_F(FrameWithBar, TheBarFillsTheFramesSlotAndAPendingSpaceShowsItsCard) {
    MethodChannel channel(0);
    MainWindowEvents events(preferences, channel);
    // The loading step reports the pending space's status, as the real one does.
    const auto loader = [](ApplicationType type, const state::LoadOptions&) {
        if (type == ApplicationType::PasswordKestrin)
            return QtFuture::makeReadyFuture(
                state::LoadOutcome{false, state::LoadFailure(models::ApplicationStatus::Pending)});
        return QtFuture::makeReadyFuture(state::LoadOutcome{true, std::nullopt});
    };
    kit::Theme theme(kit::ThemeMode::Light);
    DesktopBaseView frame(*context, events, loader);
    theme.applyTo(&frame);
    auto* forms = new SpaceForms(*context, &frame, &frame);
    DesktopMenuBar* bar = installDesktopMenuBar(*context, frame.menuBarArea(), &frame, *forms);
    installSpaceStatusViews(*context, frame, *forms);
    frame.resize(1200, 760);
    frame.show();
    frame.afterFirstLayout();
    QApplication::processEvents();

    EXPECT_EQ(frame.menuBarArea()->width(), DesktopMenuBar::kWidth);
    bar->rebuild();
    ASSERT_TRUE(bar->item(QStringLiteral("business")));
    ASSERT_TRUE(bar->item(QStringLiteral("draevo")));
    EXPECT_FALSE(bar->item(QStringLiteral("personal")));

    // The Business group holds the one pending space: a tap opens it, and the frame shows its card.
    bar->item(QStringLiteral("business"))->click();
    ASSERT_TRUE(test::awaitUntil([&] { return frame.shownContent() == MainContent::Pending; }));
    auto* card = qobject_cast<DesktopPendingView*>(frame.currentContent());
    ASSERT_TRUE(card);
    EXPECT_EQ(card->address(), QStringLiteral("acme.kestrin.example"));
    bar->rebuild();
    EXPECT_TRUE(bar->item(QStringLiteral("business"))->isSelected());
    QApplication::processEvents();
    test::saveScreenshot(frame, QStringLiteral("main-frame-pending"));
}

}  // namespace
