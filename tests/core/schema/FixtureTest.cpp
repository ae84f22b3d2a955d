// A real-shaped entry document: read, resolved, stored in its clean form and read back.
#include "core/schema/ResolvedEntry.h"
#include "core/schema/SchemaRecords.h"

#include <gtest/gtest.h>

#include <QFile>

using namespace tessary;
using namespace tessary::schema;

namespace {

Json fixture(const char* name) {
    QFile file(QStringLiteral(TESSARY_SCHEMA_DATA "/") + QString::fromUtf8(name));
    EXPECT_TRUE(file.open(QIODevice::ReadOnly)) << name;
    return Json::parse(file.readAll().toStdString());
}

}  // namespace

TEST(HostEntryFixture, ReadsEveryPartOfTheDocument) {
    const Connection c = Connection::fromJson(fixture("host-entry.json"));
    EXPECT_EQ(c.connectionType, ConnectionType::Host);
    EXPECT_EQ(c.sortPriority, 3);
    EXPECT_EQ(c.automaticallyCloseInterval, 15.0);
    ASSERT_TRUE(c.groups);
    EXPECT_FALSE(c.groups->at(1));
    EXPECT_EQ(c.tag["weight"], 2);
    EXPECT_EQ(c.unknownProperties[0]["Value"], 42);
    ASSERT_TRUE(c.hostDetails);
    EXPECT_EQ(c.hostDetails->vpnOpenMode, VPNOpenMode::UseVPNFromTemplateOnly);
    ASSERT_TRUE(c.metaInformation);
    EXPECT_EQ(c.metaInformation->cost, 1200.0);
    EXPECT_EQ(c.metaInformation->hardwareStatus, HardwareStatus::Operational);
    EXPECT_EQ(c.metaInformation->passwordHistory.size(), 2u);
    ASSERT_TRUE(c.events);
    EXPECT_EQ(c.events->beforeConnectionPortKnocks.size(), 1u);
    ASSERT_TRUE(c.rdp);
    EXPECT_EQ(c.rdp->gatewayHostname, QStringLiteral("gw.corp.example"));
    ASSERT_EQ(c.children.size(), 1u);
    ASSERT_TRUE(c.children.at(0)->cmd);
    EXPECT_EQ(c.children.at(0)->cmd->host, QStringLiteral("$HOST$"));
    EXPECT_EQ(c.updateDateTime->toIsoUtf8(), "2024-06-03T17:45:12.125375Z");
}

TEST(HostEntryFixture, CleanFormReadsBackToTheSameRecord) {
    const Connection c = Connection::fromJson(fixture("host-entry.json"));
    const std::string clean = MiscHelper::cleanConnection(c);
    const Connection back = Connection::fromJson(Json::parse(clean));
    EXPECT_EQ(back, c);
    EXPECT_EQ(MiscHelper::cleanConnection(back), clean);
    EXPECT_EQ(record::writeText(Connection::recordInfo(), &back), c.toJson().dump());
}

TEST(HostEntryFixture, ResolvesAgainstItsFolder) {
    auto entries = std::make_shared<std::vector<EntrySource>>();
    EntrySource folder;
    folder.id = QStringLiteral("9b1c3e55-0000-4000-8000-000000000001");
    folder.name = QStringLiteral("Web farm");
    EntrySource self;
    self.id = QStringLiteral("2f0b5c1e-6d0a-4c51-9a43-5d1f0c7e8a10");
    self.connection = Connection::fromJson(fixture("host-entry.json"));
    self.name = self.connection->name;
    self.parentId = self.connection->parentID;
    *entries = {folder, self};
    const ResolvedEntry resolved = ResolvedEntry::full(self, QStringLiteral("Vault"), entries);
    EXPECT_EQ(resolved.name(), QStringLiteral("Web farm web 01"));
    ASSERT_TRUE(resolved.connection());
    const Connection& r = *resolved.connection();
    EXPECT_EQ(r.name, QStringLiteral("Web farm web 01"));
    EXPECT_EQ(r.description, QStringLiteral("Front end behind web01-lb on port "));
    ASSERT_TRUE(r.events);
    EXPECT_EQ(r.events->beforeConnectionCommandLine, QStringLiteral("ping web01.corp.example"));
    EXPECT_FALSE(r.events->beforeConnectionEvent);
    ASSERT_TRUE(r.hostDetails);
    EXPECT_FALSE(r.hostDetails->templateIDList);
    EXPECT_FALSE(r.id);
    EXPECT_TRUE(r.unknownProperties.is_null());
    // The entry's own record is untouched.
    EXPECT_EQ(self.connection->name, QStringLiteral("$PARENT_NAME$ web 01"));
}
