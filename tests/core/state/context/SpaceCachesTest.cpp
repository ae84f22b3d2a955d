#include "core/models/enums/AppEnums.h"
#include "core/services/business/BusinessEntriesService.h"
#include "core/services/shared/TessaryServices.h"
#include "core/state/clipboard/PlatformClipboard.h"
#include "core/state/context/WindowContext.h"
#include "core/state/context/WindowServices.h"
#include "core/store/ObjectBoxService.h"
#include "support/Await.h"
#include "support/FakeScheduler.h"
#include "support/business/BusinessWorld.h"

#include <gtest/gtest.h>

using namespace tessary;

namespace {

class NoClipboard : public state::PlatformClipboard {
public:
    void setText(const QString&, bool) override {}
    QString text() const override { return {}; }
    void clear() override {}
};

}  // namespace

// What the registry's services keep of a space holds decrypted entries: another space must never show it.
TEST(SpaceCaches, DecryptedResultsOfOneSpaceAreForgottenWhenTheSelectedSpaceChanges) {
    test::BusinessWorld world;
    world.signIn();
    world.storeCompanyKey();
    store::ObjectBoxService stores(world.folder.filePath(QStringLiteral("stores")));
    NoClipboard clipboard;
    test::FakeScheduler clock;
    QObject mainWindow;  // answers continue on the window's object
    state::WindowContext window(*world.host, stores, clipboard, &mainWindow, &clock);

    const QString vault = world.kestrin.addVault(QStringLiteral("Servers"));
    Json document = Json::object();
    document["Name"] = "Web server";
    document["ConnectionType"] = 1;
    world.kestrin.addEntry(vault, document);
    services::BusinessEntriesService& search = *window.registry().businessServices.entriesService;
    const auto found = test::await(search.searchAllVaults(QStringLiteral("web"), {}));
    ASSERT_TRUE(found);
    ASSERT_EQ(found->size(), 1);
    ASSERT_EQ(search.searchResults().size(), 1);

    // Following the same space again keeps them.
    window.services().followSelectedSpace();
    EXPECT_EQ(search.searchResults().size(), 1);

    const BusinessApplication other = world.addSpace(QStringLiteral("space-2"), QStringLiteral("https://127.0.0.1:9/"));
    world.host->registry->setSelectedApplicationContext(other.id, other.url, other.userId,
                                                        static_cast<std::int64_t>(ApplicationType::PasswordKestrin));
    window.services().followSelectedSpace();
    EXPECT_TRUE(search.searchResults().isEmpty());
}
