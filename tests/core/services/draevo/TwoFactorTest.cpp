#include "core/crypto/CryptoUtils.h"
#include "core/host/AppDatabase.h"
#include "core/models/draevo/TwoFactorInfoModel.h"
#include "core/services/draevo/DraevoCryptoService.h"
#include "core/services/draevo/DraevoTwoFactorService.h"
#include "support/Await.h"
#include "support/business/TestJwt.h"
#include "support/draevo/DraevoWorld.h"

#include <gtest/gtest.h>

using namespace tessary;
using namespace tessary::test;

namespace {

const Json kUser = {{"userAccount", {{"twoFactorInfo", {{"authenticationType", 1}, {"accountName", "old"}}}}},
                    {"userSecurity", {{"id", "sec-1"}, {"name", "ada"}}},
                    {"userProfile", {{"fullName", "Ada L."}}}};

struct TwoFactor {
    TwoFactor() : service(*world.environment, *world.requests, *world.tokens) {
        world.signIn();
        world.standIn.server.on("PUT", QStringLiteral("/api/security/twofactor/save"),
                                [this](const StandInRequest& request) {
                                    saved = request;
                                    return StandInReply::json(envelope(true));
                                });
        world.standIn.server.on("POST", QStringLiteral("/api/cancel-2fa-request/([^/]+)"),
                                [](const StandInRequest&) { return StandInReply::withStatus(200); });
    }
    DraevoWorld world;
    draevo::DraevoTwoFactorService service;
    StandInRequest saved;
};

}  // namespace

TEST(DraevoTwoFactor, ResetAndRemoveOnCurrentServers) {
    TwoFactor t;
    EXPECT_TRUE(*await(t.service.resetMfa(kUser)));
    const Json body = Json::parse(t.saved.body.toStdString());
    EXPECT_EQ(body["UserSecurityEntityID"], "sec-1");
    const Json reset = Json::parse(body["SafeTwoFactorInfoString"].get<std::string>());
    EXPECT_EQ(reset["isPreConfigured"], true);
    EXPECT_EQ(reset["authenticationType"], 1);
    EXPECT_EQ(reset.size(), 12u);  // the set-up's twelve members, in their order
    EXPECT_EQ(reset.begin().key(), "accountName");
    EXPECT_EQ(t.world.standIn.server.requests().last().path, QStringLiteral("/api/cancel-2fa-request/sec-1"));

    EXPECT_TRUE(*await(t.service.removeMfa(kUser)));
    const Json removed =
        Json::parse(Json::parse(t.saved.body.toStdString())["SafeTwoFactorInfoString"].get<std::string>());
    EXPECT_EQ(removed["accountName"], "Ada L.");
    EXPECT_TRUE(removed["authenticationType"].is_null());

    Json noProfile = kUser;
    noProfile.erase("userProfile");
    const auto before = t.world.standIn.server.requests().size();
    EXPECT_FALSE(*await(t.service.removeMfa(noProfile)));
    EXPECT_EQ(t.world.standIn.server.requests().size(), before);
}

TEST(DraevoTwoFactor, OlderServersGetTheSetUpEncrypted) {
    TwoFactor t;
    t.world.space.serverVersion = QStringLiteral("2022.1.12.0");
    t.world.host->registry->updateDraevoApplication(t.world.space);
    // Without the session key nothing is sent.
    EXPECT_FALSE(*await(t.service.resetMfa(kUser)));
    EXPECT_TRUE(t.saved.body.isEmpty());

    const QByteArray key = CryptoUtils::generateKey(32);
    const QString access = makeJwt(
        {{"exp", 4102444800LL}, {"Quorvane.SessionKey", key.toBase64(QByteArray::Base64UrlEncoding).toStdString()}});
    t.world.standIn.accessTokens.insert(access);
    t.world.tokens->saveTokens(*t.world.space.id, access, t.world.standIn.refreshToken, QString());
    EXPECT_TRUE(*await(t.service.resetMfa(kUser)));
    EXPECT_TRUE(t.saved.header("content-type").startsWith("application/x-www-form-urlencoded"));
    QByteArray form = t.saved.body;
    const QUrlQuery fields(QString::fromUtf8(form.replace('+', ' ')));
    const QString cipher = fields.queryItemValue(QStringLiteral("SafeTwoFactorInfoString"), QUrl::FullyDecoded);
    const auto plain = draevo::DraevoCryptoService::decryptWithKeyBytes(cipher, key);
    ASSERT_TRUE(plain);
    EXPECT_EQ(Json::parse(plain->toStdString())["isPreConfigured"], true);
}

TEST(DraevoTwoFactor, SetUpsWithCodesTheClientDoesNotKnow) {
    const auto info = models::TwoFactorInfoModel::fromServer(
        {{"authenticationType", 99}, {"duoAutoCapability", 2}, {"email", "a@b.c"}});
    ASSERT_TRUE(info);
    EXPECT_EQ(info->authenticationType, models::TwoFactorAuthenticationType::None);
    EXPECT_EQ(info->duoAutoCapability, models::DuoCapability::Phone);
    EXPECT_FALSE(models::TwoFactorInfoModel::fromServer({{"email", 5}}));
}
