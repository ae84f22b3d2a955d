#pragma once

#include "core/models/draevo/DraevoVault.h"

#include <QFuture>
#include <QString>

#include <functional>
#include <optional>

namespace tessary::draevo {
class DraevoVaultService;
}

namespace tessary::state {

// Asks the user for a vault's own password and has the server check it: true once the server accepted it.
class VaultPasswordPrompt {
public:
    virtual ~VaultPasswordPrompt() = default;
    virtual QFuture<bool> unlock(const models::DraevoVault& vault) = 0;
};

// The prompt over the vault login: `askPassword` shows the form and answers the typed text, or nothing when the
// user cancelled; each text is sent once to the server and not kept here.
class VaultLoginPrompt : public VaultPasswordPrompt {
public:
    using AskPassword = std::function<QFuture<std::optional<QString>>(const models::DraevoVault& vault)>;

    VaultLoginPrompt(draevo::DraevoVaultService& vaults, AskPassword askPassword, QObject* context)
        : vaults_(vaults), askPassword_(std::move(askPassword)), context_(context) {}

    QFuture<bool> unlock(const models::DraevoVault& vault) override;

private:
    draevo::DraevoVaultService& vaults_;
    AskPassword askPassword_;
    QObject* context_;
};

}  // namespace tessary::state
