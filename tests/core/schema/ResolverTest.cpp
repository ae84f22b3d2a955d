#include "core/schema/ResolvedEntry.h"
#include "core/schema/SchemaRecords.h"

#include <gtest/gtest.h>

using namespace tessary;
using namespace tessary::schema;

namespace {

EntrySource entryOf(const char* doc, const char* id = "e1", const char* name = "Entry") {
    EntrySource e;
    e.id = QString::fromUtf8(id);
    e.name = QString::fromUtf8(name);
    e.connection = Connection::fromJson(Json::parse(doc));
    return e;
}

QString resolve(const EntrySource& e, const char* text, EntryList list = nullptr) {
    EntryResolver r(e, QStringLiteral("Vault"), std::move(list));
    return r.resolveAllVariables(QString::fromUtf8(text));
}

}  // namespace

TEST(EntryResolver, TakesHostDomainAndPortByConnectionType) {
    struct Case {
        const char* doc;
        const char* host;
        const char* domain;
        const char* port;
    };
    const Case cases[] = {
        {R"({"ConnectionType": 1, "Url": "server:3390", "RDP": {"Domain": "d"}})", "server", "d", "3390"},
        {R"({"ConnectionType": 1, "Url": "rdp://server:3390"})", "server", "", "3390"},
        {R"({"ConnectionType": 1, "Url": "server"})", "server", "", "3389"},
        {R"({"ConnectionType": 1, "Url": "[fe80::1]:3391"})", "[fe80::1]", "", "3391"},
        {R"({"ConnectionType": 1, "Url": "fe80::1"})", "fe80::1", "", "3389"},
        {R"({"ConnectionType": 1, "Url": "server:3390", "HostSourceMode": 1})", "", "", "3390"},
        {R"({"ConnectionType": 77, "Terminal": {"Host": "ssh", "HostPort": 22, "Domain": "t"}})", "ssh", "t", "22"},
        {R"({"ConnectionType": 4, "VNC": {"Host": "v", "Port": 5900, "MsDomain": "m"}})", "v", "m", "5900"},
        {R"({"ConnectionType": 25, "GroupDetails": {"Host": "g", "Domain": "gd"}})", "g", "gd", ""},
        {R"({"ConnectionType": 53, "Host": "own"})", "own", "", ""},
        {R"({"ConnectionType": 53, "Host": "own", "HostDetails": {"Host": "hd", "Domain": "hdd"}})", "hd", "hdd", ""},
        {R"({"ConnectionType": 32, "MetaInformation": {"MachineName": "pc"}, "DataEntry": {"WebDomain": "w"}})", "pc",
         "w", ""},
        {R"({"ConnectionType": 26, "Credentials": {"CredentialType": 39, "Domain": "cd",
             "PasswordList": [{"User": "u"}, {"Host": "first"}, {"Host": "second"}]}})",
         "first", "cd", ""},
        {R"({"ConnectionType": 26, "Credentials": {"CredentialType": 1, "PasswordList": [{"Host": "x"}]}})", "", "",
         ""},
        {R"({"ConnectionType": 7, "TeamViewer": {"ID": "123456789"}})", "", "", ""},
        {R"({"ConnectionType": 7, "TeamViewer": {"ID": "10.0.0.1"}})", "10.0.0.1", "", ""},
        {R"({"ConnectionType": 9, "SubMode": 3, "Ftp": {"Host": "f", "Port": 21, "ScpPort": 2222}})", "f", "", "2222"},
        {R"({"ConnectionType": 5, "Host": "ignored"})", "", "", ""},
    };
    for (const auto& c : cases) {
        const EntrySource e = entryOf(c.doc);
        EXPECT_EQ(resolve(e, "$HOST$"), QString::fromUtf8(c.host)) << c.doc;
        EXPECT_EQ(resolve(e, "$DOMAIN$"), QString::fromUtf8(c.domain)) << c.doc;
        EXPECT_EQ(resolve(e, "$PORT$"), QString::fromUtf8(c.port)) << c.doc;
    }
}

TEST(EntryResolver, ReadsPortsFromAddresses) {
    const std::pair<std::optional<QString>, std::int64_t> cases[] = {
        {std::nullopt, 3389},
        {QStringLiteral("host"), 3389},
        {QStringLiteral("host:3390"), 3390},
        {QStringLiteral("rdp://host:3390"), 3390},
        {QStringLiteral("rdp://host"), 3389},
        {QStringLiteral("host:3390/path"), 3390},
        {QStringLiteral("host:abc"), 3389},
        {QStringLiteral("host:99999"), 3389},
        {QStringLiteral("[::1]:3392"), 3392},
        {QStringLiteral("[::1]"), 3389},
        {QStringLiteral("::1"), 3389},
    };
    for (const auto& [url, port] : cases)
        EXPECT_EQ(EntryResolver::extractPort(url), port) << url.value_or(QStringLiteral("<none>")).toStdString();
}

TEST(EntryResolver, TellsAddressesByTheirLastPart) {
    const std::pair<const char*, bool> cases[] = {
        {"10.0.0.1", true},   {"10.0.0.256", false}, {"10.0.", true},      {"10..1", false}, {"1", false},
        {"1.2.3.4.5", false}, {"ab.cd.1", true},     {"host.name", false}, {"1.2", true},
    };
    for (const auto& [text, valid] : cases)
        EXPECT_EQ(EntryResolver::isValidIP(QString::fromUtf8(text)), valid) << text;
}

TEST(EntryResolver, ReplacesKnownVariablesAndLeavesOthers) {
    const EntrySource e = entryOf(R"({"ConnectionType": 77, "Terminal": {"Host": "h.example.com"},
        "AlternateHosts": "alt", "VPN": {"UserName": "vu", "Domain": "vd"},
        "MetaInformation": {"CustomField1Value": "one", "CustomField2Value": "two", "CustomField2Hidden": true,
                            "AssociatedEmail": "a@b", "UPN": "u@p"}})");
    struct Case {
        const char* in;
        const char* out;
    };
    const Case cases[] = {
        {"$HOST$:$PORT$", "h.example.com:"},
        {"$HOST$ and $HOST$", "h.example.com and h.example.com"},
        {"$host$ $UNKNOWN$ $CUSTOM_FIELD6$", "$host$ $UNKNOWN$ $CUSTOM_FIELD6$"},
        {"[$CUSTOM_FIELD1$][$CUSTOM_FIELD2$]", "[one][]"},
        {"$HOST_WITHOUT_DOMAIN$", "h"},
        {"$HOST_WITH_PORT$", "h.example.com"},
        {"$NAME$@$REPOSITORY_NAME$", "Entry@Vault"},
        {"$ALTERNATE_HOST$ $VPN_USERNAME$\\$VPN_DOMAIN$", "alt vu\\vd"},
        {"$CREDENTIAL_EMAIL$ $CREDENTIAL_UPN$", "a@b u@p"},
        {"$$HOST$$", "$h.example.com$"},
        {"no variables", "no variables"},
    };
    for (const auto& c : cases)
        EXPECT_EQ(resolve(e, c.in), QString::fromUtf8(c.out)) << c.in;
}

TEST(EntryResolver, StopsAfterFivePasses) {
    // Each custom field names the next; the chain outlasts the pass limit and the last token stays.
    const EntrySource e = entryOf(R"({"MetaInformation": {"CustomField1Value": "$CUSTOM_FIELD2$",
        "CustomField2Value": "$CUSTOM_FIELD3$", "CustomField3Value": "$CUSTOM_FIELD4$",
        "CustomField4Value": "$CUSTOM_FIELD5$", "CustomField5Value": "end $NAME$"}})");
    EXPECT_EQ(resolve(e, "$CUSTOM_FIELD2$"), QStringLiteral("end Entry"));
    EXPECT_EQ(resolve(e, "$CUSTOM_FIELD1$"), QStringLiteral("end $NAME$"));
    const EntrySource self = entryOf(R"({"ConnectionType": 53, "Host": "$HOST$"})");
    EXPECT_EQ(resolve(self, "$HOST$"), QStringLiteral("$HOST$"));
}

TEST(EntryResolver, FindsParentsAndContactsAndCutsCycles) {
    auto list = std::make_shared<std::vector<EntrySource>>();
    EntrySource folder = entryOf(R"({"ConnectionType": 25, "GroupDetails": {"Host": "fh"}})", "f", "Folder $HOST$");
    EntrySource contact = entryOf(R"({"MetaInformation": {"ContactUsername": "cu"}})", "c", "Contact");
    EntrySource child = entryOf(R"({"MetaInformation": {"ContactLinkID": "c", "ContactDomain": "own"}})", "e", "E");
    child.parentId = QStringLiteral("f");
    // Two entries that are each other's parent, both named after their parent.
    EntrySource a = entryOf("{}", "a", "A of $PARENT_NAME$");
    a.parentId = QStringLiteral("b");
    EntrySource b = entryOf("{}", "b", "B of $PARENT_NAME$");
    b.parentId = QStringLiteral("a");
    *list = {folder, contact, child, a, b};
    EXPECT_EQ(resolve(child, "$PARENT_NAME$ / $PARENT_HOST$", list), QStringLiteral("Folder fh / fh"));
    EXPECT_EQ(resolve(child, "$CONTACT_USERNAME$ $CONTACT_DOMAIN$", list), QStringLiteral("cu own"));
    EXPECT_EQ(resolve(a, "$PARENT_NAME$", list), QStringLiteral("B of "));
    // Without the list (light form) the parent and contact are missing.
    EXPECT_EQ(resolve(child, "[$PARENT_NAME$][$CONTACT_USERNAME$]"), QStringLiteral("[][]"));
    const ResolvedEntry light = ResolvedEntry::light(a, QStringLiteral("V"));
    EXPECT_EQ(light.name(), QStringLiteral("A of "));
    EXPECT_FALSE(light.connection());
    const ResolvedEntry full = ResolvedEntry::full(a, QStringLiteral("V"), list);
    EXPECT_EQ(full.name(), QStringLiteral("A of B of "));
    ASSERT_TRUE(full.parent());
    EXPECT_EQ(full.parent()->raw().id, QStringLiteral("b"));
    EXPECT_FALSE(full.entryById(QString()));
    EXPECT_FALSE(full.entryById(QStringLiteral("missing")));
}

TEST(ResolvedConnection, HoldsResolvedTextsAndKeepsOnlyNonEmptyTwins) {
    const Connection source = Connection::fromJson(Json::parse(R"({
        "ID": "id", "ConnectionType": 53, "Host": "srv", "Name": "$HOST$ box", "Description": "",
        "HasRDP": true, "RDP": {"GatewayHostname": "gw-$HOST$", "ScreenSizingMode": 1},
        "MetaInformation": {"AgentConnectionTimeOut": 5, "IsEmpty": false},
        "GroupDetails": {"Host": "", "Domain": null},
        "HostDetails": {"TemplateIDList": ["x"]},
        "Kestrin": {"KestrinEntryPermissions": {}},
        "Agent": {"UnknownProperties": [1]},
        "XenServer": {"Port": 80}, "XWindow": {"FileName": "$HOST$.x"},
        "Children": [null, {"Name": "$HOST$ child", "ID": "c", "RDP": {"ScreenSizingMode": 1, "UserName": "$HOST$"},
                            "TemplateGroup": [{"HostPort": 22}]}]})"));
    const Connection before = source;  // a deep copy taken before resolving
    EntrySource e;
    e.id = QStringLiteral("id");
    e.connection = source;
    EntryResolver resolver(e, std::nullopt, nullptr);
    const Connection resolved = resolvedConnection(source, &resolver);
    EXPECT_EQ(resolved.name, QStringLiteral("srv box"));
    EXPECT_EQ(resolved.host, QStringLiteral("srv"));
    EXPECT_FALSE(resolved.description);  // an empty text becomes absent
    EXPECT_FALSE(resolved.id);
    EXPECT_FALSE(resolved.connectionType);
    EXPECT_FALSE(resolved.hasRDP);
    ASSERT_TRUE(resolved.rdp);
    EXPECT_EQ(resolved.rdp->gatewayHostname, QStringLiteral("gw-srv"));
    EXPECT_FALSE(resolved.metaInformation);  // only booleans and numbers: nothing held
    EXPECT_FALSE(resolved.groupDetails);
    EXPECT_FALSE(resolved.hostDetails);  // the template list is not held
    EXPECT_TRUE(resolved.kestrin);       // a present sub-record keeps its holder
    EXPECT_FALSE(resolved.agent);        // never held
    EXPECT_FALSE(resolved.xenServer);    // the port is not held
    ASSERT_TRUE(resolved.xWindow);
    EXPECT_EQ(resolved.xWindow->fileName, QStringLiteral("srv.x"));
    ASSERT_EQ(resolved.children.size(), 2u);
    ASSERT_NE(resolved.children.at(0), nullptr);                               // an empty element becomes an empty copy
    EXPECT_EQ(resolved.children.at(1)->name, QStringLiteral("$HOST$ child"));  // copied, not resolved
    EXPECT_FALSE(resolved.children.at(1)->id);
    // A child's sub-records and lists are held whole, as the child holds them.
    ASSERT_TRUE(resolved.children.at(1)->rdp);
    EXPECT_EQ(resolved.children.at(1)->rdp->toJson(), source.children.at(1)->rdp->toJson());
    EXPECT_EQ(resolved.children.at(1)->templateGroup, source.children.at(1)->templateGroup);
    // The source is never touched.
    EXPECT_EQ(source, before);
    EXPECT_EQ(source.toJson(), before.toJson());
    EXPECT_EQ(source.children.at(0), nullptr);
    EXPECT_EQ(source.name, QStringLiteral("$HOST$ box"));
}
