#include "support/facade/KestrinFacadeFixture.h"

#include "support/Await.h"

namespace tessary::test {

QList<models::DecryptedEntry> KestrinFacadeFixture::load(const QString& vaultId, services::GetAllOptions options) {
    return await(facade.getAll(vaultId, options)).value();
}

QStringList KestrinFacadeFixture::names(const QList<models::DecryptedEntry>& entries) {
    QStringList out;
    for (const auto& entry : entries)
        out << (entry.metadata && entry.metadata->name ? *entry.metadata->name : QStringLiteral("?"));
    return out;
}

}  // namespace tessary::test
