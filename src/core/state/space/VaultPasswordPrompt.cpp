#include "core/state/space/VaultPasswordPrompt.h"

#include "core/services/draevo/DraevoVaultService.h"

namespace tessary::state {

QFuture<bool> VaultLoginPrompt::unlock(const models::DraevoVault& vault) {
    if (!askPassword_ || !vault.id)
        return QtFuture::makeReadyFuture(false);
    draevo::DraevoVaultService* vaults = &vaults_;
    const QString vaultId = *vault.id;
    return askPassword_(vault)
        .then(context_,
              [vaults, vaultId](std::optional<QString> typed) -> QFuture<bool> {
                  if (!typed)
                      return QtFuture::makeReadyFuture(false);
                  QFuture<bool> accepted = vaults->login(vaultId, *typed);
                  typed->fill(QChar(0));
                  return accepted;
              })
        .unwrap();
}

}  // namespace tessary::state
