#include "core/host/AppDatabase.h"
#include "core/record/RecordEngine.h"
#include "core/services/draevo/DraevoCheckoutService.h"
#include "support/Await.h"
#include "support/draevo/DraevoWorld.h"

#include <gtest/gtest.h>

using namespace tessary;
using namespace tessary::test;
using tessary::draevo::DraevoCheckoutService;
using tessary::draevo::DraevoNextStep;

namespace {

struct Pam {
    Pam() : checkouts(*world.environment, *world.requests) { world.signIn(); }
    StandInRequest last() const { return world.standIn.server.requests().last(); }
    DraevoWorld world;
    DraevoCheckoutService checkouts;
};

}  // namespace

TEST(DraevoCheckouts, ReadAndUpdate) {
    Pam p;
    p.world.standIn.checkouts[QStringLiteral("c-1")] = {{"id", "c-1"}, {"status", 1}};
    const auto checkout = await(p.checkouts.getCheckoutFromId(QStringLiteral("c-1")));
    ASSERT_TRUE(checkout && *checkout);
    EXPECT_FALSE(*await(p.checkouts.getCheckoutFromId(QStringLiteral("missing"))));

    models::DraevoPamCheckout approved = **checkout;
    approved.status = models::PamCheckoutStatus::Granted;
    const auto updated = await(p.checkouts.updateCheckout(approved));
    ASSERT_TRUE(updated && *updated);
    EXPECT_FALSE((*updated)->errorMessage);
    EXPECT_EQ((*updated)->checkout->status, models::PamCheckoutStatus::Granted);

    approved.id = QStringLiteral("missing");
    const auto refused = await(p.checkouts.updateCheckout(approved));
    ASSERT_TRUE(refused && *refused);
    EXPECT_EQ((*refused)->errorMessage, std::optional<QString>(QStringLiteral("No such checkout")));
    approved.id = QStringLiteral("c-1");
    approved.status = models::PamCheckoutStatus::Invalid;
    EXPECT_EQ((*await(p.checkouts.updateCheckout(approved)))->errorMessage,
              std::optional<QString>(QStringLiteral("Unknown error")));
}

TEST(DraevoCheckouts, CredentialsFollowTheVersionGate) {
    const struct {
        const char* version;
        const char* kind;
    } cases[] = {{"2024.2.9.9", "credential"}, {"2024.3.0.0", "policy"}, {"", "policy"}};
    for (const auto& c : cases) {
        Pam p;
        p.world.space.serverVersion = QString::fromLatin1(c.version);
        p.world.host->registry->updateDraevoApplication(p.world.space);
        const auto answer = await(p.checkouts.getCheckoutCredentials(QStringLiteral("cred-1")));
        ASSERT_TRUE(answer && *answer) << c.version;
        EXPECT_EQ((**answer)["kind"], c.kind) << c.version;
    }
}

TEST(DraevoCheckouts, NextActionSteps) {
    Pam p;
    const struct {
        Json answer;
        std::optional<DraevoNextStep> step;
        std::optional<QString> notice;
    } cases[] = {
        {{{"result", 1}, {"data", {{"nextAction", 6}}}}, DraevoNextStep::CheckoutCredential, std::nullopt},
        {{{"result", 1}, {"data", {{"nextAction", 2}}}}, DraevoNextStep::CheckoutEntry, std::nullopt},
        {{{"result", 1}, {"data", {{"nextAction", 0}}}}, std::nullopt, std::nullopt},
        {{{"result", 0}, {"errorMessage", "x"}}, std::nullopt, QStringLiteral("x")},
        {{{"result", 0}}, std::nullopt, QStringLiteral("AnErrorOccured")},
    };
    for (const auto& c : cases) {
        p.world.standIn.nextActions[QStringLiteral("e1")] = c.answer;
        const auto next = await(p.checkouts.getNextAction(QStringLiteral("e1")));
        ASSERT_TRUE(next && *next) << c.answer.dump();
        EXPECT_EQ((*next)->step, c.step) << c.answer.dump();
        EXPECT_EQ((*next)->notice, c.notice) << c.answer.dump();
    }
    EXPECT_EQ(p.last().path, QStringLiteral("/api/connection/e1/next-action"));
    EXPECT_EQ(p.last().query.queryItemValue(QStringLiteral("pontrelConnection")), QStringLiteral("3"));
    p.world.standIn.nextActions[QStringLiteral("e1")] = {{"result", 2}};
    EXPECT_FALSE(*await(p.checkouts.getNextAction(QStringLiteral("e1"))));
    EXPECT_FALSE(*await(p.checkouts.getNextAction(std::nullopt)));
}
