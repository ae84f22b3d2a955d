#include "core/common/Family.h"
#include "core/services/draevo/DraevoStateHolders.h"
#include "core/state/context/ValueRecords.h"

#include <gtest/gtest.h>

#include <variant>

using namespace tessary;
using state::BusinessCredentialsParams;

namespace {

models::DecryptedEntry entry(const char* id) {
    models::DecryptedEntry made;
    made.id = QString::fromLatin1(id);
    return made;
}

std::shared_ptr<const services::ResolvedDecryptedEntry> resolved(const char* id) {
    return std::make_shared<const services::ResolvedDecryptedEntry>(services::ResolvedDecryptedEntry{entry(id)});
}

}  // namespace

TEST(ValueRecords, ListsCompareByContentAndObjectsByIdentity) {
    const auto shown = resolved("entry-1");
    const QList<models::DecryptedEntry> entries{entry("a"), entry("b")};
    const BusinessCredentialsParams built{shown, entries, nullptr, entries};
    // Built again on the next build of the overview: new list objects with the same entries.
    const BusinessCredentialsParams rebuilt{shown, QList<models::DecryptedEntry>{entry("a"), entry("b")}, nullptr,
                                            QList<models::DecryptedEntry>{entry("a"), entry("b")}};
    EXPECT_EQ(built, rebuilt);
    EXPECT_EQ(qHash(built), qHash(rebuilt));

    struct Case {
        const char* change;
        BusinessCredentialsParams other;
    };
    const Case differing[] = {
        {"entries in another order", {shown, {entry("b"), entry("a")}, nullptr, entries}},
        {"another object of the same entry", {resolved("entry-1"), entries, nullptr, entries}},
        {"an absent list against an empty one", {shown, entries, nullptr, QList<models::DecryptedEntry>{}}},
        {"a resolved entry given", {shown, entries, shown, entries}},
    };
    for (const Case& c : differing)
        EXPECT_NE(built, c.other) << c.change;

    // As a family key: the rebuilt record reaches the element the first one made, which is built once.
    int builds = 0;
    state::Family<BusinessCredentialsParams, int> views(state::Lifetime::AutoDispose,
                                                        [&builds](const BusinessCredentialsParams&) {
                                                            ++builds;
                                                            return std::make_unique<int>(builds);
                                                        });
    auto first = views.watch(built);
    auto second = views.watch(rebuilt);
    EXPECT_EQ(first.get(), second.get());
    EXPECT_EQ(builds, 1);
}

TEST(ValueRecords, ImageBytesCompareByteByByte) {
    using State = draevo::DraevoVaultsCustomImageBytesState;
    const QByteArray png("\x89PNG-image", 10);
    QByteArray changed = png;
    changed[9] = 'f';
    const State one{QMap<QString, QByteArray>{{QStringLiteral("vault-1"), png}}};
    EXPECT_EQ(one, (State{QMap<QString, QByteArray>{{QStringLiteral("vault-1"), QByteArray(png.data(), 10)}}}));
    EXPECT_NE(one, (State{QMap<QString, QByteArray>{{QStringLiteral("vault-1"), changed}}}));
    EXPECT_NE(one, (State{QMap<QString, QByteArray>{{QStringLiteral("vault-2"), png}}}));
    EXPECT_NE(one, State{});
}

TEST(ValueRecords, ARecordNeverEqualsAnotherClassWithTheSameMembers) {
    struct OtherBanner {
        bool isVisible = false;
        bool operator==(const OtherBanner&) const = default;
    };
    using Either = std::variant<state::SystemMessageState, OtherBanner>;
    EXPECT_NE(Either(state::SystemMessageState{true}), Either(OtherBanner{true}));
    EXPECT_EQ(Either(state::SystemMessageState{true}), Either(state::SystemMessageState{true}));
}

TEST(ValueRecords, TextFormsShowMembersInOrderAndNeverASecret) {
    EXPECT_EQ(state::SystemMessageState{true}.toString(), QStringLiteral("SystemMessageState(isVisible: true)"));

    state::QuorvaneSend send;
    send.messageType = models::MessageType::password;
    send.passwordValue = QStringLiteral("hunter2-secret");
    const QString text = send.toString();
    EXPECT_FALSE(text.contains(QStringLiteral("hunter2"))) << text.toStdString();
    EXPECT_TRUE(text.startsWith(QStringLiteral("QuorvaneSend(messageType: MessageType.password, passwordValue: ")));
    send.passwordValue.reset();
    EXPECT_TRUE(send.toString().contains(QStringLiteral("passwordValue: null")));

    state::SelectedEntryTray tray;
    tray.selectedEntry = entry("entry-9");
    tray.hasPassword = true;
    EXPECT_EQ(tray.toString(), QStringLiteral("SelectedEntryTray(selectedEntry: DecryptedEntry(entry-9), "
                                              "hasUsername: false, hasPassword: true, hasOTP: false, "
                                              "canViewPassword: false, canViewSensitive: false)"));
}
