// Gateway records of both services, search hits, the Draevo session entry with its VPN detail, the usage
// profiles and the light application.
#include "core/models/business/Gateway.h"
#include "core/models/business/UsageProfile.h"
#include "core/models/draevo/DraevoSessionEntry.h"
#include "core/models/draevo/SearchResultConnection.h"

#include <gtest/gtest.h>

using namespace tessary;
using namespace tessary::models;

namespace {

Json parse(const char* text) {
    return Json::parse(text);
}

std::vector<std::string> keysOf(const Json& doc) {
    std::vector<std::string> keys;
    for (const auto& [k, v] : doc.items())
        keys.push_back(k);
    return keys;
}

}  // namespace

TEST(Gateways, KestrinGatewayRecords) {
    const auto empty = Gateway::read(Json::object());
    EXPECT_EQ(empty.toJson(), parse(R"({"audit": null, "data": null, "id": "", "metadata": null,
                                         "permissions": null})"));
    const auto meta = GatewayMetadata::fromJson(parse(R"({"version": 2.7})"));
    EXPECT_EQ(meta.version, 2);
    EXPECT_EQ(GatewayMetadata::fromJson(Json::object()).version, 1);
    EXPECT_EQ(GatewayMetadata::fromJson(Json::object()).forceVirtual, false);
    EXPECT_FALSE(record::tryFromJson<GatewayMetadata>(parse(R"({"lastPing": "soon"})")));

    const auto permissions = GatewayPermissions::read(parse(R"({"groupIds": ["a", "b", "a"]})"));
    EXPECT_EQ(permissions.toJson()["groupIds"], parse(R"(["a", "b"])"));
    EXPECT_EQ(permissions.toJson()["userIds"], Json::array());
    const auto gateway = Gateway::read(parse(R"({"id": "g", "permissions": {"vaultIds": ["v", "v"]}})"));
    EXPECT_EQ(gateway.permissions->vaultIds->size(), 1u);

    const auto decrypted = DecryptedGateway::from(gateway, QuorvaneGateway::fromJson(parse(R"({"Name": "gw"})")));
    EXPECT_FALSE(decrypted.data);
    EXPECT_EQ(decrypted.gateway->name, QStringLiteral("gw"));
}

TEST(Gateways, GatewayServerRecords) {
    const auto pascal = QuorvaneGateway::fromJson(parse(R"({"Name": "gw", "RdpPort": 3389.0, "GatewayType": 1,
        "Members": [null, {"Name": "m1"}], "NetworkAccessRules": {"AllowList": [{"Type": 1, "Value": "10.0.0.0/8"}]}})"));
    const auto lower = QuorvaneGateway::fromJson(parse(R"({"name": "gw", "rdpport": 3389.0, "gatewaytype": 1,
        "members": [null, {"name": "m1"}], "networkaccessrules": {"allowlist": [{"type": 1, "value": "10.0.0.0/8"}]}})"));
    EXPECT_TRUE(pascal == lower);
    EXPECT_EQ(pascal.rdpPort, 3389);
    EXPECT_EQ(pascal.gatewayType, GatewayType::Farm);
    EXPECT_EQ(pascal.toJson()["GatewayType"], 1);
    ASSERT_EQ(pascal.members.size(), 2u);
    EXPECT_EQ(pascal.members.at(0), nullptr);
    EXPECT_EQ(pascal.networkAccessRules->allowList.at(0)->type, NetworkAccessRuleType::Subnet);
    EXPECT_FALSE(record::tryFromJson<QuorvaneGateway>(parse(R"({"GatewayType": 5})")));
    EXPECT_FALSE(record::tryFromJson<QuorvaneGateway>(parse(R"({"UpdateStartDate": "x"})")));
}

TEST(Gateways, SearchHits) {
    const auto hit = SearchResultConnection::fromJson(Json::object());
    EXPECT_EQ(hit.description, QString());
    EXPECT_EQ(hit.canEdit, false);
    EXPECT_EQ(hit.sortPriority, 0);
    EXPECT_FALSE(hit.name);
    EXPECT_FALSE(hit.connectionType);
    EXPECT_TRUE(hit.toJson()["connectionType"].is_null());
    EXPECT_EQ(hit.toJson().size(), 47u);

    const auto odd = SearchResultConnection::fromJson(
        parse(R"({"id": 42, "states": [1, "a", null], "sortPriority": 2.9, "credentialSource": 3.0})"));
    EXPECT_EQ(odd.toJson()["id"], 42);
    EXPECT_EQ(odd.toJson()["states"], parse(R"([1, "a", null])"));
    EXPECT_EQ(odd.sortPriority, 2);
    EXPECT_EQ(odd.credentialSource, 3);
    EXPECT_FALSE(record::tryFromJson<SearchResultConnection>(parse(R"({"name": 1})")));
    EXPECT_FALSE(record::tryFromJson<SearchResultConnection>(parse(R"({"tags": ["a", 2]})")));
    EXPECT_FALSE(record::tryFromJson<SearchResultConnection>(parse(R"({"webBrowserExtensionMode": 3})")));
}

TEST(Gateways, SessionEntryAndVpnDetail) {
    const auto rdp = DraevoRDPConfiguredEntry::fromJson(Json::object());
    EXPECT_EQ(rdp.port, 3389);
    EXPECT_EQ(rdp.otpTimeStep, 30);
    EXPECT_EQ(rdp.afterLoginDelay, 500);
    EXPECT_EQ(rdp.usesSerialPorts, true);
    EXPECT_EQ(rdp.usesPrinters, false);
    EXPECT_EQ(rdp.otpSourceMode, schema::CredentialSourceMode::None);
    EXPECT_EQ(rdp.gatewayCredentialsSource, schema::RDPGatewayCredentialsSource::AskMeLater);
    EXPECT_FALSE(rdp.vpn);
    EXPECT_FALSE(rdp.otpRecoveryCodeItems.has_value());
    const Json written = rdp.toJson();
    EXPECT_EQ(written.size(), 102u);
    EXPECT_EQ(written["otpSourceMode"], 7);
    EXPECT_EQ(written["gatewayCredentialsSource"], 4);
    EXPECT_FALSE(record::tryFromJson<DraevoRDPConfiguredEntry>(parse(R"({"gatewayCredentialsSource": 2})")));
    EXPECT_FALSE(record::tryFromJson<DraevoRDPConfiguredEntry>(parse(R"({"otpRecoveryCodeItems": [null]})")));
    EXPECT_EQ(DraevoRDPConfiguredEntry::fromJson(parse(R"({"credentials": [1, "a"]})")).toJson()["credentials"],
              parse(R"([1, "a"])"));

    const auto vpn = DraevoRDPConfiguredEntry::fromJson(parse(R"({"vpn": {}})")).vpn;
    ASSERT_TRUE(vpn.has_value());
    EXPECT_EQ(vpn->adapterIPWaitTime, -1);
    EXPECT_EQ(vpn->terminalHostPort, 22);
    EXPECT_EQ(vpn->useUnifiedVPN, true);
    EXPECT_EQ(vpn->toJson().size(), 76u);
    EXPECT_FALSE(vpn->usesQuorvaneGateway());
    EXPECT_TRUE(DraevoVPNDetail::fromJson(parse(R"({"resolvedInheritedApplication": 16})")).usesQuorvaneGateway());
    EXPECT_FALSE(record::tryFromJson<DraevoVPNDetail>(parse(R"({"application": 30})")));
    const auto password = DraevoVPNDetail::fromJson(parse(R"({"terminalPassword": {"hasSensitiveData": true}})"));
    EXPECT_EQ(password.terminalPassword->hasSensitiveData, true);
}

TEST(UsageProfiles, WritersAndValues) {
    const Json it = ITProfessionalUsageProfile().toJson();
    const Json business = BusinessUserUsageProfile().toJson();
    EXPECT_EQ(it.size(), 30u);
    EXPECT_EQ(business.size(), 30u);
    EXPECT_TRUE(it["CustomFieldsEnabled"].is_null());
    EXPECT_EQ(it["SessionTypeEnabled"], true);
    EXPECT_TRUE(business["ContactTypeEnabled"].is_null());
    EXPECT_EQ(business["SessionTypeEnabled"], false);
    EXPECT_TRUE(business["SupportedCredentialTypes"].is_null());
    EXPECT_EQ(keysOf(it).back(), "SupportedCredentialTypes");
    const auto keys = keysOf(business);
    EXPECT_EQ(keys.front(), "ContactTypeEnabled");
    const auto at = [&](const char* key) { return std::find(keys.begin(), keys.end(), key) - keys.begin(); };
    EXPECT_EQ(at("SupportedCredentialTypes"), at("SessionTypeEnabled") + 1);
    EXPECT_EQ(at("SynchronizerTypeEnabled"), at("SupportedCredentialTypes") + 1);
    int trues = 0, falses = 0;
    for (const auto& [k, v] : it.items())
        trues += v == true;
    for (const auto& [k, v] : business.items())
        falses += v == false;
    EXPECT_EQ(trues, 19);
    EXPECT_EQ(falses, 14);
}

TEST(UsageProfiles, LightApplication) {
    EXPECT_EQ(LightApplication(QStringLiteral("a"), QStringLiteral("n"), LightApplicationType::Personal).toJson(),
              parse(R"({"applicationId": "a", "applicationName": "n", "applicationType": "Personal"})"));
    EXPECT_TRUE(LightApplication(std::nullopt, std::nullopt, std::nullopt).toJson()["applicationType"].is_null());
    EXPECT_EQ(LightApplication::read(parse(R"({"applicationType": "Draevo"})")).type(), LightApplicationType::Draevo);
    EXPECT_THROW(LightApplication::read(parse(R"({"applicationType": "draevo"})")), record::RecordError);
    EXPECT_FALSE(LightApplication::read(parse(R"({"applicationType": null})")).type());
}
