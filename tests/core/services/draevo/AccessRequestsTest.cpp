#include "core/services/draevo/DraevoAccessRequestService.h"
#include "support/Await.h"
#include "support/draevo/DraevoWorld.h"

#include <gtest/gtest.h>

using namespace tessary;
using namespace tessary::test;

namespace {

// A server holding one entry request and one vault request.
struct Requests {
    Requests() : service(*world.environment, *world.requests, [this](const QString& text) { notices.append(text); }) {
        world.signIn();
        auto& server = world.standIn.server;
        server.on("GET", QStringLiteral("/api/accessrequest/([^/]+)"), [](const StandInRequest& request) {
            if (request.match.captured(1) == QLatin1String("held"))
                return StandInReply::json(envelope(nullptr, 0));
            return StandInReply::json(envelope(
                {{"id", request.match.captured(1).toStdString()},
                 {"status", 42},
                 {"requestedAction", 4},
                 {"requestedDuration", 60},
                 {"locked", request.query.queryItemValue(QStringLiteral("lockRequest")) == QLatin1String("true")}}));
        });
        server.on("GET", QStringLiteral("/api/accessrequest/linked-connections/([^/]+)"), [](const StandInRequest&) {
            return StandInReply::json(
                envelope(Json::array({{{"id", "e-1"}, {"name", "Router"}, {"connectionType", 26}}})));
        });
        server.on("PUT", QStringLiteral("/api/accessrequest/(approve|deny|save|unlock/.+|revoke/.+)"),
                  [](const StandInRequest&) { return StandInReply::json(envelope(nullptr, 0)); });
        server.on("PUT", QStringLiteral("/api/accessrequest/(approve|deny)"),
                  [](const StandInRequest&) { return StandInReply::json(envelope(true)); });
        server.on("*", QStringLiteral("/api/repository-access-request(/[^/]+)?"), [](const StandInRequest& request) {
            if (request.method == "PUT")
                return StandInReply::json(envelope(true));
            return StandInReply::json(envelope({{"id", "vr-1"}, {"accessRequestVaultType", 1}, {"status", 1}}));
        });
    }
    StandInRequest last() const { return world.standIn.server.requests().last(); }

    DraevoWorld world;
    QStringList notices;
    draevo::DraevoAccessRequestService service;
};

}  // namespace

TEST(DraevoAccessRequests, ReadingLockingAndDeciding) {
    Requests r;
    auto request = await(r.service.getAccessRequestFromId(QStringLiteral("ar-1")));
    ASSERT_TRUE(request && *request);
    EXPECT_EQ((*request)->locked, true);
    EXPECT_EQ((*request)->status, models::AccessRequestStatus::All);  // an unknown code
    EXPECT_EQ((*request)->requestedAction, models::AccessRequestAction::PermissionSet);
    ASSERT_TRUE(*await(r.service.getAccessRequestFromId(QStringLiteral("ar-1"), false)));
    EXPECT_EQ(r.last().query.queryItemValue(QStringLiteral("lockRequest")), QStringLiteral("false"));

    EXPECT_FALSE(*await(r.service.getAccessRequestFromId(QStringLiteral("held"))));
    ASSERT_EQ(r.notices.size(), 1);

    const auto linked =
        await(r.service.getAccessRequestLinkedConnections(QStringLiteral("e-1"), QStringLiteral("ar-1")));
    ASSERT_TRUE(linked);
    ASSERT_EQ(linked->size(), 1);
    EXPECT_EQ((*linked)[0].isParentConnection, false);
    EXPECT_EQ(r.last().query.queryItemValue(QStringLiteral("accessRequestId")), QStringLiteral("ar-1"));

    models::AccessRequestEntity decided = **request;
    decided.status = models::AccessRequestStatus::Approved;
    const auto denied = await(r.service.updateAccessRequest(decided, false));
    ASSERT_TRUE(denied && *denied);
    EXPECT_EQ(r.last().path, QStringLiteral("/api/accessrequest/deny"));  // the flag decides, not the status
    EXPECT_EQ(**denied, decided);

    // Revoking is done for any status 200; saving and unlocking need "result" 1.
    EXPECT_TRUE(*await(r.service.revokeTemporaryAccessStatus(QStringLiteral("ar-1"))));
    EXPECT_TRUE(r.last().body.isEmpty());
    EXPECT_FALSE(*await(r.service.unlockAccessRequest(QStringLiteral("ar-1"))));
    EXPECT_FALSE(*await(r.service.saveAccessRequest(decided)));
}

TEST(DraevoAccessRequests, VaultRequestsGrantARoleForVaultTypeOne) {
    Requests r;
    const auto request = await(r.service.getRepositoryAccessRequest(QStringLiteral("vr-1")));
    ASSERT_TRUE(request && *request);
    EXPECT_TRUE((*request)->grantsRole());
    ASSERT_TRUE(*await(r.service.updateRepositoryAccessRequest(**request)));
    EXPECT_EQ(r.last().query.queryItemValue(QStringLiteral("roleToGrant")), QStringLiteral("7"));

    auto other = **request;
    other.accessRequestVaultType = 2;
    ASSERT_TRUE(*await(r.service.updateRepositoryAccessRequest(other)));
    EXPECT_TRUE(r.last().query.isEmpty());
    EXPECT_EQ(Json::parse(r.last().body.toStdString())["accessRequestVaultType"], 2);
}
