#include "ServiceFixture.h"

#include "core/services/business/BusinessEntriesService.h"
#include "core/services/business/BusinessTempAccessNotifier.h"
#include "support/Await.h"
#include "support/business/KestrinStateRoutes.h"

#include <gtest/gtest.h>

using namespace tessary;
using namespace tessary::test;
using services::BusinessEntriesService;

namespace {

struct StatesFixture : ServiceFixture {
    StatesFixture() : routes(world.kestrin), service(context) {
        vault = world.kestrin.addVault(QStringLiteral("Servers"));
        Json connection = Json::object();
        connection["Name"] = "Alpha";
        connection["ConnectionType"] = 1;
        entry.id = world.kestrin.addEntry(vault, connection);
        entry.metadata.ensure().name = QStringLiteral("Alpha");
    }

    const StandInRequest& last() const {
        static StandInRequest copy;
        copy = world.kestrin.requests().last();
        return copy;
    }

    KestrinStateRoutes routes;
    BusinessEntriesService service;
    QString vault;
    models::DecryptedEntry entry;
};

models::TemporaryAccessRequest accessRequest(const QString& entryId, const QString& requestFor,
                                             const QString& approver) {
    models::TemporaryAccessRequest request;
    request.entryId = entryId;
    request.requestFor = requestFor;
    request.approverId = approver;
    request.requesterMessage = QStringLiteral("need it");
    request.requestedMinutes = 30;
    request.temporaryAccessRequestStatus = models::TemporaryAccessRequestStatus::Pending;
    models::EntryPermissionRole rights;
    rights.viewPassword = true;
    request.requestedEntryPermission = rights;
    request.entryPermission = rights;
    return request;
}

}  // namespace

TEST(EntryStates, LockUnlockAndCheckOutSendTheStateMap) {
    StatesFixture f;
    const QDateTime now = QDateTime::fromString(QStringLiteral("2026-03-01T10:00:00Z"), Qt::ISODate);
    const Json lock =
        BusinessEntriesService::stateMap(BusinessEntriesService::lockState(*f.entry.id, f.vault, true, now));
    EXPECT_FALSE(lock.contains("comment")) << "absent members are left out";
    EXPECT_EQ(lock["lockedAudit"]["createdDate"], "2026-03-01T10:00:00.000Z");

    const auto locked = await(f.service.lockEntry(f.vault, *f.entry.id, lock));
    ASSERT_TRUE(locked && *locked);
    EXPECT_EQ((*locked)->isLockedForEdit, true);
    EXPECT_EQ(f.last().path, QStringLiteral("/api/vaults/") + f.vault + QStringLiteral("/entry-states/") + *f.entry.id +
                                 QStringLiteral("/lock"));

    const Json unlock =
        BusinessEntriesService::stateMap(BusinessEntriesService::lockState(*f.entry.id, f.vault, false, now));
    const auto unlocked = await(f.service.unlockEntry(f.vault, *f.entry.id, unlock));
    EXPECT_EQ((*unlocked)->isLockedForEdit, false);

    const Json checkout = BusinessEntriesService::stateMap(
        BusinessEntriesService::checkoutState(f.entry, f.vault, QStringLiteral("patching"), 90, now));
    EXPECT_EQ(checkout["expirationDate"], "2026-03-01T11:30:00.000Z");
    EXPECT_EQ(checkout["entryName"], "Alpha");
    const auto out = await(f.service.checkoutEntry(f.vault, f.entry, checkout));
    EXPECT_EQ((*out)->isCheckedOut, true);
    EXPECT_EQ((*out)->comment, QStringLiteral("patching"));
    const auto in = await(f.service.checkinEntry(f.vault, f.entry));
    EXPECT_EQ((*in)->isCheckedOut, false);
    EXPECT_TRUE(f.last().body.isEmpty());
    EXPECT_EQ((*await(f.service.getEntryState(f.vault, *f.entry.id)))->isCheckedOut, false);
}

TEST(EntryStates, EmptyAnswersAndFailuresGiveNoState) {
    StatesFixture f;
    f.routes.emptyStateAnswers = true;
    const Json lock = BusinessEntriesService::stateMap(
        BusinessEntriesService::lockState(*f.entry.id, f.vault, true, QDateTime::currentDateTimeUtc()));
    EXPECT_FALSE(*await(f.service.lockEntry(f.vault, *f.entry.id, lock)));
    EXPECT_FALSE(*await(f.service.checkinEntry(f.vault, f.entry)));
    f.world.offline = true;
    EXPECT_FALSE(*await(f.service.unlockEntry(f.vault, *f.entry.id, lock)));
    EXPECT_FALSE(*await(f.service.openEntry(f.vault, f.entry)));
    EXPECT_TRUE(await(f.service.getEntryStates(QString()))->isEmpty());
}

TEST(EntryStates, SessionsAndBrokenFlags) {
    StatesFixture f;
    std::optional<models::DecryptedEntry> refreshed;
    f.context.entryRefreshed = [&](const models::DecryptedEntry& entry) { refreshed = entry; };

    // Without a state the entry is still reported and refreshed.
    EXPECT_TRUE(*await(f.service.openEntry(f.vault, f.entry)));
    ASSERT_TRUE(refreshed);
    EXPECT_FALSE(refreshed->resolvedState);
    EXPECT_EQ(f.last().body, "\"\"");
    EXPECT_EQ(f.routes.states[*f.entry.id]["isOpened"], true);

    f.entry.resolvedState = models::EntryState();
    f.entry.resolvedState->isOpened = true;
    EXPECT_TRUE(*await(f.service.closeEntry(f.vault, f.entry)));
    EXPECT_EQ(refreshed->resolvedState->isOpened, false);

    EXPECT_TRUE(*await(f.service.flagAsBroken(f.vault, f.entry)));
    EXPECT_EQ(f.routes.states[*f.entry.id]["isBroken"], true);
    EXPECT_TRUE(*await(f.service.removeBrokenFlag(f.vault, f.entry)));
    EXPECT_EQ(f.last().method, "DELETE");
    EXPECT_EQ(f.routes.states[*f.entry.id]["isBroken"], false);
}

TEST(TemporaryAccess, RequestGrantAndActOnRequests) {
    StatesFixture f;
    models::TemporaryAccessRequest asked = accessRequest(*f.entry.id, QStringLiteral("user-1"), QStringLiteral("boss"));
    ASSERT_TRUE(*await(f.service.temporaryAccess(f.vault, asked)));
    const auto sent = Json::parse(f.last().body.toStdString());
    EXPECT_FALSE(sent.contains("approverMessage")) << "the request goes without its null members";
    EXPECT_FALSE(sent["requestedEntryPermission"].contains("roleId"));
    EXPECT_EQ(sent["requestedEntryPermission"]["viewPassword"], true);

    ASSERT_TRUE(*await(f.service.grantTemporaryAccess(f.vault, accessRequest(*f.entry.id, "other", "user-1"))));
    const auto list = await(f.service.getTemporaryAccess(f.vault, *f.entry.id));
    ASSERT_EQ(list->size(), 2);
    EXPECT_EQ((*list)[0].requestedMinutes, 30);
    EXPECT_EQ((*list)[0].temporaryAccessRequestStatus, models::TemporaryAccessRequestStatus::Pending);
    EXPECT_EQ((*list)[1].temporaryAccessRequestStatus, models::TemporaryAccessRequestStatus::Allowed);

    // Approving and denying send the whole request, nulls included.
    ASSERT_TRUE(*await(f.service.actionOnTemporaryAccessStatus(f.vault, (*list)[0], true)));
    EXPECT_EQ(f.last().method, "PUT");
    EXPECT_TRUE(Json::parse(f.last().body.toStdString()).contains("approverMessage"));
    ASSERT_TRUE(*await(f.service.actionOnTemporaryAccessStatus(f.vault, (*list)[1], false)));
    EXPECT_EQ(f.last().method, "DELETE");
    EXPECT_TRUE(*await(f.service.cancelTemporaryAccessStatus(f.vault, *(*list)[0].id)));
    EXPECT_TRUE(*await(f.service.revokeTemporaryAccessStatus(f.vault, *(*list)[1].id)));
    const auto after = await(f.service.getTemporaryAccessForVault(f.vault));
    EXPECT_EQ((*after)[0].temporaryAccessRequestStatus, models::TemporaryAccessRequestStatus::Cancelled);
    EXPECT_EQ((*after)[1].temporaryAccessRequestStatus, models::TemporaryAccessRequestStatus::Revoked);

    models::TemporaryAccessRequest unknown = asked;
    unknown.id = QStringLiteral("missing");
    EXPECT_FALSE(*await(f.service.actionOnTemporaryAccessStatus(f.vault, unknown, true)));
}

TEST(TemporaryAccess, UnreadableRequestsEndOrAreSkipped) {
    StatesFixture f;
    Json good = models::TemporaryAccessRequest().toJson();
    good["vaultId"] = f.vault.toStdString();
    good["entryId"] = f.entry.id->toStdString();
    Json bad = good;
    bad["requestedMinutes"] = "many";
    f.routes.requests = {good, bad, good};
    EXPECT_EQ(await(f.service.getTemporaryAccess(f.vault, *f.entry.id))->size(), 1);
    EXPECT_EQ(await(f.service.getTemporaryAccessForVault(f.vault))->size(), 2);
    // A request without an end or a status reads as one without them.
    EXPECT_FALSE((*await(f.service.getTemporaryAccessForVault(f.vault)))[0].endTime);
}

TEST(TemporaryAccess, TheEntryBannerShowsOnlyTheUsersRequests) {
    struct Case {
        bool administrator;
        int shown;
    };
    for (const Case c : {Case{false, 2}, Case{true, 3}}) {
        StatesFixture f;
        for (const auto& [forUser, approver] :
             {std::pair{"user-1", "boss"}, std::pair{"other", "user-1"}, std::pair{"other", "boss"}})
            f.routes.requests.append([&] {
                Json json = accessRequest(*f.entry.id, forUser, approver).toJson();
                json["vaultId"] = f.vault.toStdString();
                return json;
            }());
        models::AuthenticatedUser user;
        user.id = QStringLiteral("user-1");
        user.isAdministrator = c.administrator;
        services::BusinessTempAccessNotifier notifier(f.context, *f.entry.id);
        int changes = 0;
        QObject::connect(&notifier, &services::BusinessTempAccessNotifier::changed, [&] { ++changes; });
        QFuture<void> loading = notifier.load(f.vault, user);
        EXPECT_TRUE(notifier.isLoading());
        ASSERT_TRUE(await(loading));
        EXPECT_FALSE(notifier.isLoading());
        EXPECT_EQ(notifier.requests().size(), c.shown) << c.administrator;
        EXPECT_EQ(changes, 2);
    }
}
