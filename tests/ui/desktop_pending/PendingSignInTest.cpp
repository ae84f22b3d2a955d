#include "core/host/AppDatabase.h"
#include "core/services/business/BusinessContext.h"
#include "core/services/business/KestrinBusinessLoginHelper.h"
#include "support/Await.h"
#include "support/business/BusinessWorld.h"
#include "ui/desktop/pending/DesktopPendingView.h"
#include "ui/desktop/setup/DesktopAddBusinessUrlView.h"

#include <QLineEdit>
#include <QPushButton>

#include <gtest/gtest.h>

using namespace tessary;
using test::BusinessWorld;
using test::IdentityStandIn;

namespace {

TEST(PendingSignIn, InstanceNamesComeFromTheFirstLabelAndFullHostsStayWhole) {
    const struct {
        std::optional<QString> url;
        QString expected;
    } cases[] = {
        {QStringLiteral("acme.kestrin.example"), QStringLiteral("acme")},
        {QStringLiteral("acme"), QStringLiteral("acme")},
        {QStringLiteral("127.0.0.1:4443"), QStringLiteral("127.0.0.1:4443")},
        {QStringLiteral("localhost"), QStringLiteral("localhost")},
        {QStringLiteral("vault.acme.example:8443"), QStringLiteral("vault.acme.example:8443")},
        {std::nullopt, QString()},
    };
    for (const auto& c : cases)
        EXPECT_EQ(DesktopAddBusinessUrlView::instanceName(c.url), c.expected) << c.url.value_or("(none)").toStdString();
}

// The pending card's log-in opens the filled-in form, which signs in at once and completes the pending space.
TEST(PendingSignIn, ThePendingCardsLogInMakesThePendingSpaceActive) {
    BusinessWorld world;
    BusinessApplication pending = world.space;
    pending.status = 1;
    pending.email.reset();
    pending.userId.reset();
    ASSERT_TRUE(world.host->registry->updateBusinessApplicationById(*pending.id, pending));
    world.identity.approval = IdentityStandIn::Approval::Approved;

    services::BusinessContext business(*world.environment);
    services::KestrinBusinessLoginHelper helper({business, world.host->configuration, world.preferences}, {});
    helper.loginManager().setSecondMs(40);
    std::unique_ptr<DesktopAddBusinessUrlView> form;
    int succeeded = 0;
    DesktopPendingView card(pending, [&](const DesktopPendingView::Record& record) {
        const auto& kestrin = std::get<BusinessApplication>(record);
        form = std::make_unique<DesktopAddBusinessUrlView>(
            DesktopAddBusinessUrlView::instanceName(kestrin.url), kestrin, true,
            [&helper](const std::optional<QString>& hint, const QString& domain, const std::optional<QString>& id) {
                return helper.login(hint, domain, id).then([](const services::KestrinBusinessLoginResult& result) {
                    return result.success;
                });
            },
            [&succeeded] { ++succeeded; });
    });
    card.loginButton()->click();
    ASSERT_TRUE(form);
    EXPECT_EQ(form->addressField()->text(), world.kestrin.address());
    EXPECT_TRUE(form->updatesFromPending());
    ASSERT_TRUE(test::awaitUntil([&] { return succeeded == 1; }, std::chrono::seconds(20)));

    const std::vector<BusinessApplication> rows = world.host->registry->getAllBusinessApplications();
    ASSERT_EQ(rows.size(), 1u);
    EXPECT_EQ(rows.front().id, pending.id) << "the pending row itself is completed";
    EXPECT_EQ(rows.front().status.value_or(-1), 0);
    const std::optional<BusinessApplication> selected = world.host->registry->getBusinessApplication();
    ASSERT_TRUE(selected);
    EXPECT_EQ(selected->id, pending.id);
}

}  // namespace
