#include "core/services/draevo/DraevoPamService.h"
#include "support/Await.h"
#include "support/draevo/DraevoWorld.h"

#include <gtest/gtest.h>

using namespace tessary;
using namespace tessary::test;

namespace {

struct Pam {
    Pam() : service(*world.environment, *world.requests) {
        world.signIn();
        auto& server = world.standIn.server;
        server.on("GET", QStringLiteral("/api/pam/credentials/([^/]+)/approvers"), [](const StandInRequest&) {
            return StandInReply::json(R"([{"id":"u-1","fullName":"Zoë Approver"},{"id":"u-2"}])");
        });
        server.on("GET", QStringLiteral("/api/configuration/pam-global-settings"), [](const StandInRequest&) {
            return StandInReply::json(
                envelope({{"pamDefaultCheckoutTime", 60}, {"pamAllowVaultAccessRequests", true}}));
        });
        server.on("GET", QStringLiteral("/api/pam/passwords/([^/]+)"), [](const StandInRequest& request) {
            if (request.match.captured(1) == QLatin1String("refused"))
                return StandInReply::json(envelope(nullptr, 0));
            return StandInReply::json(envelope("pässwörd ✓"));
        });
        server.on("GET", QStringLiteral("/api/pam/otp/resolve/([^/]+)"), [](const StandInRequest&) {
            return StandInReply::json(R"({"code":"123456","remainingSeconds":17})");
        });
        server.on("POST", QStringLiteral("/api/pam/checkouts"), [this](const StandInRequest& request) {
            StandInReply reply = StandInReply::json(request.body);
            reply.status = createdStatus;
            return reply;
        });
        server.on("GET", QStringLiteral("/api/pam/checkouts"),
                  [](const StandInRequest&) { return StandInReply::json(R"([{"id":"c-1","status":4}])"); });
    }
    StandInRequest last() const { return world.standIn.server.requests().last(); }

    DraevoWorld world;
    draevo::DraevoPamService service;
    int createdStatus = 201;
};

}  // namespace

TEST(DraevoPamService, ReadsWhatACheckoutShows) {
    Pam p;
    const auto approvers = await(p.service.getApprovers(QStringLiteral("cred-1")));
    ASSERT_TRUE(approvers);
    ASSERT_EQ(approvers->size(), 2);
    EXPECT_EQ((*approvers)[0].fullName, QStringLiteral("Zoë Approver"));
    const auto settings = await(p.service.getPamGlobalSettings());
    ASSERT_TRUE(settings && *settings);
    EXPECT_EQ((*settings)->pamDefaultCheckoutTime, 60);
    const auto otp = await(p.service.getPamResolvedOtp(QStringLiteral("e-1")));
    ASSERT_TRUE(otp && *otp);
    EXPECT_EQ((*otp)->remainingSeconds, 17);
    EXPECT_EQ(p.last().query.toString(), QStringLiteral("includeOtpInfo=false"));

    // Read as UTF-8 whatever the answer declares.
    EXPECT_EQ(*await(p.service.getPamPassword(QStringLiteral("cred-1"))), QStringLiteral("pässwörd ✓"));
    EXPECT_FALSE(*await(p.service.getPamPassword(QStringLiteral("refused"))));

    const auto before = p.world.standIn.server.requests().size();
    EXPECT_FALSE(*await(p.service.getCheckoutSummary(std::nullopt)));
    EXPECT_FALSE(*await(p.service.getCheckoutProviderSummary(std::nullopt)));
    EXPECT_TRUE(await(p.service.getActivePamCheckouts(std::nullopt))->isEmpty());
    EXPECT_EQ(p.world.standIn.server.requests().size(), before);
}

TEST(DraevoPamService, CheckoutsAreCreatedOnlyWith201) {
    Pam p;
    models::DraevoPamCheckout request;
    request.credentialID = QStringLiteral("cred-1");
    request.reason = QStringLiteral("maintenance");
    const auto created = await(p.service.postCheckout(request));
    ASSERT_TRUE(created && *created);
    EXPECT_EQ((*created)->reason, QStringLiteral("maintenance"));
    p.createdStatus = 200;
    EXPECT_FALSE(*await(p.service.postCheckout(request)));

    const auto active = await(p.service.getActivePamCheckouts(QStringLiteral("cred 1")));
    ASSERT_TRUE(active);
    ASSERT_EQ(active->size(), 1);
    EXPECT_EQ((*active)[0].status, models::PamCheckoutStatus::Active);
    EXPECT_EQ(p.last().query.queryItemValue(QStringLiteral("credentialID"), QUrl::FullyDecoded),
              QStringLiteral("cred 1"));
    EXPECT_EQ(p.last().query.queryItemValue(QStringLiteral("status")), QStringLiteral("4"));
}
