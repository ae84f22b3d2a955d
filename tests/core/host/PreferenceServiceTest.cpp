#include "ClosesLogTest.h"
#include "core/crypto/CryptoUtils.h"
#include "core/host/AppDatabase.h"
#include "core/host/Configuration.h"
#include "core/host/PreferenceService.h"
#include "core/host/SharedPreferences.h"
#include "core/host/TessarySecureStorage.h"
#include "core/platform/DataProtector.h"
#include "core/platform/LinuxCredentialStore.h"

#include <gtest/gtest.h>

#include <QTemporaryDir>

using namespace tessary;

namespace {

class PreferenceServiceTest : public tessary::test::ClosesLogTest {
protected:
    QTemporaryDir folder;
    SharedPreferences preferences{folder.path() + QStringLiteral("/prefs.json")};
    LinuxDataProtector protector{folder.path() + QStringLiteral("/keys")};
    LinuxCredentialStore credentials{folder.path() + QStringLiteral("/credentials.dat"), protector};
    TessarySecureStorage secure{folder.path() + QStringLiteral("/secure.dat"), protector};
    AppDatabase registry{folder.path() + QStringLiteral("/tessary.db"), CryptoUtils::generateKey(32)};
    PreferenceService service{preferences, secure, &credentials, &registry};

    const QByteArray companyKey = CryptoUtils::generateKey(32);
    const QString companyKeyText = QString::fromLatin1(companyKey.toBase64());

    BusinessApplication addSpace(const QString& id) {
        BusinessApplication app;
        app.id = id;
        app.url = id + QStringLiteral(".example");
        EXPECT_TRUE(registry.createBusinessApplication(app));
        return app;
    }
};

TEST_F(PreferenceServiceTest, CompanyKeyMovesIntoSecureStorageFromEitherOldPlace) {
    struct Case {
        const char* name;
        bool inCredentialStore;
    };
    for (const Case c : {Case{"credential store", true}, Case{"shared preference", false}}) {
        SCOPED_TRACE(c.name);
        const QString id = QString::fromLatin1(c.name).replace(QLatin1Char(' '), QLatin1Char('-'));
        const auto space = addSpace(id);
        const QString name = PreferenceService::companyKeyName(id);
        if (c.inCredentialStore)
            credentials.write(name, companyKeyText);
        else
            preferences.setString(name, companyKeyText);
        EXPECT_EQ(service.getEncryptionKey(std::nullopt, &space), companyKey);
        EXPECT_EQ(secure.read(name), companyKeyText);
        EXPECT_FALSE(credentials.contains(name));
        EXPECT_FALSE(preferences.contains(name));
        EXPECT_EQ(service.getEncryptionKey(id), companyKey);
    }
}

TEST_F(PreferenceServiceTest, SingleSpaceKeyIsOnlyAFallbackForTheOnlySpace) {
    const auto first = addSpace(QStringLiteral("one"));
    secure.write(QStringLiteral("companyKey"), companyKeyText);
    secure.write(PreferenceService::companyKeyName(QStringLiteral("one")), QStringLiteral(""));
    EXPECT_EQ(service.getEncryptionKey(std::nullopt, &first), companyKey);
    const auto second = addSpace(QStringLiteral("two"));
    EXPECT_FALSE(service.getEncryptionKey(std::nullopt, &second));
}

TEST_F(PreferenceServiceTest, MissingSpaceOrKeyIsNone) {
    EXPECT_FALSE(service.getEncryptionKey());  // no selected space
    const auto space = addSpace(QStringLiteral("k"));
    EXPECT_FALSE(service.getEncryptionKey(std::nullopt, &space));
    secure.write(PreferenceService::companyKeyName(QStringLiteral("k")), QStringLiteral("not base64!"));
    EXPECT_FALSE(service.getEncryptionKey(std::nullopt, &space));
}

TEST_F(PreferenceServiceTest, PlainValuesKeepTheirTypes) {
    const std::pair<const char*, PreferenceValue> cases[] = {
        {"flag", true},
        {"browserType", std::int64_t{3}},
        {"ratio", 0.5},
        {"list", QStringList{QStringLiteral("a"), QStringLiteral("b")}},
    };
    for (const auto& [key, value] : cases) {
        SCOPED_TRACE(key);
        ASSERT_TRUE(service.setValue(QString::fromLatin1(key), value));
        EXPECT_EQ(service.getValue(QString::fromLatin1(key)), value);
        EXPECT_EQ(service.getValue(QString::fromLatin1(key)), value);  // still there, same type
        EXPECT_FALSE(secure.containsKey(QString::fromLatin1(key)));
    }
}

TEST_F(PreferenceServiceTest, SecureValuesAreTextsOnly) {
    EXPECT_TRUE(service.setValue(QStringLiteral("flag"), true, true));
    EXPECT_FALSE(secure.containsKey(QStringLiteral("flag")));
    EXPECT_FALSE(preferences.contains(QStringLiteral("flag")));
    EXPECT_TRUE(service.setValue(QStringLiteral("token"), QStringLiteral("t"), true));
    EXPECT_EQ(service.getValue(QStringLiteral("token")), PreferenceValue(QStringLiteral("t")));
    EXPECT_FALSE(service.getValue(QStringLiteral("absent")));
}

TEST(PreferencesServiceHelper, KeyTexts) {
    EXPECT_EQ(PreferencesServiceHelper::getPreferencesServiceValue(PreferencesServiceValues::lblUseFavicons),
              QStringLiteral("useRichIcons"));
    EXPECT_EQ(PreferencesServiceHelper::getPreferencesServiceValue(PreferencesServiceValues::skipAutofillWarning),
              QStringLiteral("skipAutofillWarning"));
    EXPECT_EQ(PreferencesServiceHelper::getPreferencesServiceValue(QStringLiteral("company-key-9")),
              QStringLiteral("company-key-9"));
}

class ConfigurationTest : public tessary::test::ClosesLogTest {
protected:
    QTemporaryDir folder;
    SharedPreferences preferences{folder.path() + QStringLiteral("/prefs.json")};
};

TEST_F(ConfigurationTest, ProductionUnlessUseDev) {
    Configuration configuration(preferences);
    EXPECT_EQ(configuration.text(QStringLiteral("oidc_url")),
              std::get<QString>(configuration.productionTable().at(QStringLiteral("oidc_url"))));
    EXPECT_EQ(configuration.text(QStringLiteral("draevo_client_id")), QStringLiteral("tessary"));
    EXPECT_FALSE(configuration.environementVariable(QStringLiteral("nope")));

    preferences.setBool(QStringLiteral("useDev"), true);
    EXPECT_EQ(configuration.text(QStringLiteral("oidc_url")),
              std::get<QString>(configuration.developmentTable().at(QStringLiteral("oidc_url"))));
    preferences.setString(QStringLiteral("devOrveskUrl"), QStringLiteral("id.test.example"));
    EXPECT_EQ(configuration.text(QStringLiteral("oidc_url")), QStringLiteral("id.test.example"));
    EXPECT_EQ(configuration.text(QStringLiteral("cloud_base_url")),
              std::get<QString>(configuration.developmentTable().at(QStringLiteral("cloud_base_url"))));
    EXPECT_FALSE(configuration.environementVariable(QStringLiteral("nope")));
}

TEST_F(ConfigurationTest, ScopeOrderDiffersAndDeploymentOverrides) {
    const Json deployment = Json::parse(R"({"production": {"oidc_url": "id.acme.example"}})");
    Configuration configuration(preferences, deployment);
    const QString production = configuration.list(QStringLiteral("oidc_scopes"))->join(QLatin1Char(' '));
    preferences.setBool(QStringLiteral("useDev"), true);
    const QString development = configuration.list(QStringLiteral("oidc_scopes"))->join(QLatin1Char(' '));
    EXPECT_NE(production, development);
    preferences.setBool(QStringLiteral("useDev"), false);
    EXPECT_EQ(configuration.text(QStringLiteral("oidc_url")), QStringLiteral("id.acme.example"));
}

}  // namespace
