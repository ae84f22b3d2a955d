#include "core/services/draevo/DraevoHttpRequests.h"
#include "core/services/draevo/DraevoVersion.h"

#include <gtest/gtest.h>

using tessary::draevo::DraevoHttpRequests;
using tessary::draevo::DraevoVersion;

TEST(DraevoVersionGates, SupportedServers) {
    const struct {
        const char* version;
        bool supported;
    } cases[] = {
        {"2021.9.99.0", false}, {"2022.1.12.0", false}, {"2022.1.13.0", true}, {"2022.2.0.0", true},
        {"2023.1.0.0", true},   {"2025.3.0.1", true},   {"", false},           {"abc", false},
    };
    for (const auto& c : cases)
        EXPECT_EQ(DraevoVersion::isVersionSupported(QString::fromLatin1(c.version)), c.supported) << c.version;
}

TEST(DraevoVersionGates, AfterVersionComparesOnlyTheRequiredPositions) {
    const struct {
        const char* server;
        const char* required;
        bool after;
        bool strictlyLater;
    } cases[] = {
        {"2023.2.9.0", "2023.2.9.0", true, false},      {"2023.2.10.0", "2023.2.9.0", true, true},
        {"2023.1.50.0", "2023.2.9.0", false, false},    {"2025.3.7.12", "2025.3", true, false},
        {"2025.2.0.0", "2025.2.0.16348", false, false}, {"2025.2", "2025.2.0.2", false, false},
        {"2026.1.0.0", "2025.3.6.0", true, true},       {"2025.x.0.0", "2025.1.0", false, false},
    };
    for (const auto& c : cases) {
        bool later = false;
        EXPECT_EQ(DraevoVersion::isAfterVersion(QString::fromLatin1(c.server), QString::fromLatin1(c.required), &later),
                  c.after)
            << c.server << " vs " << c.required;
        EXPECT_EQ(later, c.strictlyLater) << c.server << " vs " << c.required;
    }
    // A space without a known version passes every gate.
    EXPECT_TRUE(DraevoVersion::isAfterVersion(std::nullopt, QStringLiteral("2099.1")));
    EXPECT_TRUE(DraevoVersion::isAfterVersion(QString(), QStringLiteral("2099.1")));
}

TEST(DraevoVersionGates, VersionParts) {
    EXPECT_EQ(DraevoVersion::getYearVersion(QStringLiteral("2025.3.1.0")), 2025);
    EXPECT_EQ(DraevoVersion::getMajorVersion(QStringLiteral("2025.3.1.0")), 3);
    EXPECT_EQ(DraevoVersion::getMinorVersion(QStringLiteral("2025.3")), 0);
    EXPECT_EQ(DraevoVersion::getYearVersion(QString()), 0);
}

TEST(DraevoRequestForm, CleanUrlJoinsWithOneSlash) {
    EXPECT_EQ(DraevoHttpRequests::getCleanUrl(QStringLiteral("https://d.example"), QStringLiteral("api/x"))->toString(),
              QStringLiteral("https://d.example/api/x"));
    EXPECT_EQ(
        DraevoHttpRequests::getCleanUrl(QStringLiteral("https://d.example/"), QStringLiteral("api/x"))->toString(),
        QStringLiteral("https://d.example/api/x"));
    EXPECT_EQ(DraevoHttpRequests::getCleanUrl(QString(), QStringLiteral("api/x"))->toString(),
              QStringLiteral("/api/x"));
    EXPECT_FALSE(DraevoHttpRequests::getCleanUrl(QStringLiteral("https://bad host^"), QStringLiteral("api")));
}

TEST(DraevoRequestForm, FormEncodingKeepsAmpersandsAndBlanks) {
    EXPECT_EQ(DraevoHttpRequests::encodeForm({{QStringLiteral("a b"), QStringLiteral("x&y=z")}}),
              QByteArray("a+b=x%26y%3Dz"));
    const QByteArray body = DraevoHttpRequests::multipartBody(
        {{QStringLiteral("to"), QStringLiteral("a@x")}, {QStringLiteral("to"), QStringLiteral("b@x")}}, std::nullopt,
        "B");
    EXPECT_EQ(body.count("name=\"to\""), 2);
    EXPECT_LT(body.indexOf("a@x"), body.indexOf("b@x"));
    EXPECT_TRUE(body.endsWith("--B--\r\n"));
}
