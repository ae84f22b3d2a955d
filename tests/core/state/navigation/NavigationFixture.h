#pragma once

#include "SpaceFixture.h"
#include "core/services/business/UserServiceV3.h"
#include "core/services/shared/EntriesService.h"
#include "core/services/shared/TessaryServices.h"
#include "core/state/navigation/DesktopMainNavigationController.h"

namespace tessary::test {

// The navigation controller over the Kestrin space of the space-state tests: settings and groups go to the
// instance stand-in, downloads through the real entries facade into the space's store.
struct KestrinNavigationFixture : SpaceFixture {
    KestrinNavigationFixture();

    BusinessApplication space() const { return world.space; }
    // Loads the lists of the Kestrin space and waits for them.
    void load();
    // A vault on the instance with one entry, so a download has something to write.
    QString addVaultWithEntry(const QString& name);

    services::TessaryServices services{context, &stores};
    services::EntriesService facade{services};
    services::UserServiceV3 userService{context};
    services::GroupServiceV3 groupService{context};
    QStringList notices;
    state::DesktopMainNavigationController controller;
};

QStringList namesOf(const QList<models::Vault>& vaults);
QStringList namesOf(const QList<models::DraevoVault>& vaults);

}  // namespace tessary::test
