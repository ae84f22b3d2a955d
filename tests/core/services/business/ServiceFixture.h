#pragma once

#include "core/crypto/CryptoUtils.h"
#include "core/models/DecryptedEntry.h"
#include "core/record/RecordEngine.h"
#include "core/schema/SchemaRecords.h"
#include "core/services/business/BusinessCache.h"
#include "core/services/business/BusinessContext.h"
#include "support/business/BusinessWorld.h"

#include <QUuid>

namespace tessary::test {

// A signed-in space with its company key, an in-memory store and the services' context.
struct ServiceFixture {
    ServiceFixture() : context(*world.environment, &store) {
        world.signIn();
        world.storeCompanyKey();
    }

    static schema::Connection connection(const Json& json) { return record::fromJson<schema::Connection>(json); }

    // A new entry as the type selector makes it: a fresh id and its own pair of keys.
    static models::DecryptedEntry newEntry(const QString& name) {
        models::DecryptedEntry entry;
        entry.id = QUuid::createUuid().toString(QUuid::WithoutBraces);
        Json document = Json::object();
        document["Name"] = name.toStdString();
        document["ConnectionType"] = 26;
        entry.connection = connection(document);
        auto& metadata = entry.metadata.ensure();
        metadata.name = name;
        metadata.passwordKey = QString::fromLatin1(CryptoUtils::generateKey(32).toBase64());
        metadata.sensitiveKey = QString::fromLatin1(CryptoUtils::generateKey(32).toBase64());
        return entry;
    }

    BusinessWorld world;
    services::InMemoryBusinessCache store;
    services::BusinessContext context;
};

}  // namespace tessary::test
