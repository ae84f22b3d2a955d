#include "core/store/ObjectStore.h"

#include "support/Await.h"

#include <QDir>
#include <QFileInfo>
#include <QTemporaryDir>
#include <QUnhandledException>

#include <gtest/gtest.h>

namespace tessary::store {
namespace {

// A value of the property's kind that differs with `seed`, so two fills of one entity differ everywhere.
QVariant sample(const PropertyInfo& p, int seed) {
    switch (p.kind) {
        case PropertyKind::Long:
            return qint64(1000 + seed * 7 + p.id);
        case PropertyKind::Bool:
            return (p.id + seed) % 2 == 0;
        case PropertyKind::Text:
            return QStringLiteral("%1-%2-é\"'; DROP TABLE x;--").arg(p.name).arg(seed);
        case PropertyKind::Date:
            return qint64(1700000000000LL + seed * 1000 + p.id);
        case PropertyKind::TextList:
            return QStringList{QStringLiteral("a%1").arg(seed), QString(), QStringLiteral("ü\"[")};
        default:
            return {};
    }
}

void fill(StoreObject& object, int seed) {
    for (const PropertyInfo& p : object.entity().properties) {
        if (p.kind != PropertyKind::Id && p.kind != PropertyKind::ToOne) {
            object.set(p.name, sample(p, seed));
        }
    }
}

class StoreEngineTest : public ::testing::TestWithParam<QString> {
protected:
    void SetUp() override { store = std::make_unique<ObjectStore>(dir.filePath(QStringLiteral("objectbox_1"))); }

    const EntityInfo& info() { return store->box().entity(GetParam()); }

    QTemporaryDir dir;
    std::unique_ptr<ObjectStore> store;
};

std::vector<QString> entityNames() {
    std::vector<QString> names;
    for (const EntityInfo& e : StoreModel::standard()->entities()) {
        names.push_back(e.name);
    }
    return names;
}

TEST_P(StoreEngineTest, PutGetRoundTripAndUpdate) {
    StoreConnection& box = store->box();
    StoreObject object = box.create(GetParam());
    fill(object, 1);
    for (const PropertyInfo& p : info().properties) {
        if (p.kind == PropertyKind::ToOne && p.target != GetParam()) {
            StoreObject target = box.create(p.target);
            fill(target, 2);
            object.setTarget(p.name, std::move(target));
        }
    }
    for (const ToManyInfo& r : info().toMany) {
        std::vector<StoreObject> members;
        for (int i = 0; i < 3; ++i) {
            members.push_back(box.create(r.target));
            fill(members.back(), 10 + i);
        }
        object.setLinks(r.name, std::move(members));
    }
    const qint64 id = box.put(object);
    ASSERT_GT(id, 0);
    EXPECT_EQ(object.id(), id);

    auto read = box.get(GetParam(), id);
    ASSERT_TRUE(read);
    for (const PropertyInfo& p : info().properties) {
        if (p.kind == PropertyKind::ToOne && p.target != GetParam()) {
            ASSERT_NE(read->integer(p.name), 0) << p.name.toStdString();
            auto target = box.get(p.target, read->integer(p.name));
            ASSERT_TRUE(target) << p.name.toStdString();
        } else if (p.kind != PropertyKind::Id && p.kind != PropertyKind::ToOne) {
            EXPECT_EQ(read->value(p.name), sample(p, 1)) << p.name.toStdString();
        }
    }
    auto graph = box.getGraph(GetParam(), id);
    ASSERT_TRUE(graph);
    for (const ToManyInfo& r : info().toMany) {
        const auto* members = graph->links(r.name);
        ASSERT_TRUE(members);
        ASSERT_EQ(members->size(), 3u);
        for (int i = 0; i < 3; ++i) {
            EXPECT_EQ((*members)[size_t(i)].id(), (*object.links(r.name))[size_t(i)].id());
        }
    }

    // Putting again updates the same object.
    fill(*read, 5);
    EXPECT_EQ(box.put(*read), id);
    EXPECT_EQ(box.count(GetParam()), 1);
    auto again = box.get(GetParam(), id);
    for (const PropertyInfo& p : info().properties) {
        if (p.kind != PropertyKind::Id && p.kind != PropertyKind::ToOne) {
            EXPECT_EQ(again->value(p.name), sample(p, 5)) << p.name.toStdString();
        }
    }
}

TEST_P(StoreEngineTest, UniqueValueReplacesStoredObject) {
    StoreConnection& box = store->box();
    for (const PropertyInfo& p : info().properties) {
        if (!p.is(PropertyFlag::Unique)) {
            continue;
        }
        box.removeAll(GetParam());
        StoreObject first = box.create(GetParam());
        fill(first, 1);
        box.put(first);
        StoreObject other = box.create(GetParam());
        fill(other, 2);
        box.put(other);
        StoreObject second = box.create(GetParam());
        fill(second, 3);
        second.set(p.name, first.value(p.name));
        box.put(second);
        const auto all = box.getAll(GetParam());
        ASSERT_EQ(all.size(), 2u) << p.name.toStdString();
        EXPECT_EQ(all[0].id(), other.id());
        EXPECT_EQ(all[1].id(), second.id());
        EXPECT_FALSE(box.get(GetParam(), first.id()));
    }
}

TEST_P(StoreEngineTest, RemovalTakesOwnedRecordsOnly) {
    StoreConnection& box = store->box();
    StoreObject object = box.create(GetParam());
    fill(object, 1);
    std::vector<std::pair<QString, bool>> expected;  // target entity, owned
    for (const PropertyInfo& p : info().properties) {
        if (p.kind == PropertyKind::ToOne) {
            StoreObject target = box.create(p.target);
            fill(target, 2);
            object.setTarget(p.name, std::move(target));
        }
    }
    for (const ToManyInfo& r : info().toMany) {
        std::vector<StoreObject> members(1, box.create(r.target));
        fill(members[0], 3);
        object.setLinks(r.name, std::move(members));
    }
    box.put(object);
    ASSERT_TRUE(box.remove(GetParam(), object.id()));
    EXPECT_FALSE(box.remove(GetParam(), object.id()));
    EXPECT_FALSE(box.get(GetParam(), object.id()));
    for (const PropertyInfo& p : info().properties) {
        if (p.kind == PropertyKind::ToOne && p.target != GetParam()) {
            const bool present = bool(box.get(p.target, object.target(p.name)->id()));
            EXPECT_EQ(present, !p.is(PropertyFlag::Owned)) << p.name.toStdString();
        }
    }
    for (const ToManyInfo& r : info().toMany) {
        EXPECT_FALSE(box.get(r.target, (*object.links(r.name))[0].id())) << r.name.toStdString();
    }
}

INSTANTIATE_TEST_SUITE_P(AllEntities, StoreEngineTest, ::testing::ValuesIn(entityNames()),
                         [](const auto& param) { return param.param.toStdString(); });

class StoreTest : public ::testing::Test {
protected:
    QString folder(const QString& name) { return dir.filePath(name); }
    QTemporaryDir dir;
};

TEST_F(StoreTest, ZeroToOneHasNoTargetAndQueriesCompareCaseSensitively) {
    ObjectStore store(folder(QStringLiteral("s")));
    StoreConnection& box = store.box();
    std::vector<StoreObject> vaults;
    for (const char* name : {"Alpha", "alpha", "Beta", "Gamma"}) {
        StoreObject vault = box.create(QStringLiteral("OBVault"));
        vault.set(QStringLiteral("vaultId"), QString::fromLatin1(name));
        vault.set(QStringLiteral("recentlyViewedDate"), qint64(vaults.size() * 10));
        vaults.push_back(vault);
    }
    box.putMany(vaults);
    EXPECT_EQ(vaults[3].integer(QStringLiteral("auditId")), 0);

    auto ids = [](const std::vector<StoreObject>& objects) {
        std::vector<qint64> result;
        for (const auto& o : objects) {
            result.push_back(o.id());
        }
        return result;
    };
    const std::vector<qint64> all = ids(vaults);
    EXPECT_EQ(ids(box.find(StoreQuery(QStringLiteral("OBVault")).equal(QStringLiteral("vaultId"), "alpha"))),
              std::vector<qint64>{all[1]});
    EXPECT_EQ(
        ids(box.find(StoreQuery(QStringLiteral("OBVault")).oneOf(QStringLiteral("vaultId"), {"Gamma", "Alpha", "x"}))),
        (std::vector<qint64>{all[0], all[3]}));
    EXPECT_EQ(ids(box.find(StoreQuery(QStringLiteral("OBVault"))
                               .less(QStringLiteral("recentlyViewedDate"), qint64(25))
                               .oneOf(QStringLiteral("vaultId"), {"alpha", "Beta", "Gamma"}))),
              (std::vector<qint64>{all[1], all[2]}));
    EXPECT_TRUE(box.find(StoreQuery(QStringLiteral("OBVault")).oneOf(QStringLiteral("vaultId"), {})).empty());
    EXPECT_THROW(box.find(StoreQuery(QStringLiteral("OBVault")).equal(QStringLiteral("nope"), 1)), StoreError);
}

TEST_F(StoreTest, BacklinksListChildrenAndGoWithTheirNode) {
    ObjectStore store(folder(QStringLiteral("s")));
    StoreConnection& box = store.box();
    StoreObject root = box.create(QStringLiteral("OBPartialConnectionModel"));
    root.set(QStringLiteral("connectionId"), QStringLiteral("root"));
    std::vector<StoreObject> children;
    for (const char* id : {"a", "b"}) {
        children.push_back(box.create(QStringLiteral("OBPartialConnectionModel")));
        children.back().set(QStringLiteral("connectionId"), QString::fromLatin1(id));
    }
    root.setLinks(QStringLiteral("partialConnections"), children);
    StoreObject state = box.create(QStringLiteral("OBConnectionStateInformationDetail"));
    root.setLinks(QStringLiteral("connectionStateInformationDetail"), {state});
    box.put(root);

    const auto kids = box.backlinks(root, QStringLiteral("partialConnections"));
    ASSERT_EQ(kids.size(), 2u);
    EXPECT_EQ(kids[0].text(QStringLiteral("connectionId")), QStringLiteral("a"));
    EXPECT_TRUE(box.backlinks(kids[0], QStringLiteral("partialConnections")).empty());
    auto graph = box.getGraph(QStringLiteral("OBPartialConnectionModel"), root.id(), true);
    EXPECT_EQ(graph->links(QStringLiteral("partialConnections"))->size(), 2u);

    // A parent is not owned by its child.
    box.remove(QStringLiteral("OBPartialConnectionModel"), kids[1].id());
    EXPECT_EQ(box.count(QStringLiteral("OBPartialConnectionModel")), 2);
    box.remove(QStringLiteral("OBPartialConnectionModel"), root.id());
    EXPECT_EQ(box.count(QStringLiteral("OBPartialConnectionModel")), 0);
    EXPECT_EQ(box.count(QStringLiteral("OBConnectionStateInformationDetail")), 0);
}

TEST_F(StoreTest, ReplacedObjectKeepsRecordsTheNewGraphReuses) {
    ObjectStore store(folder(QStringLiteral("s")));
    StoreConnection& box = store.box();
    StoreObject vault = box.create(QStringLiteral("OBVault"));
    vault.set(QStringLiteral("vaultId"), QStringLiteral("v"));
    vault.setTarget(QStringLiteral("auditId"), box.create(QStringLiteral("OBAudit")));
    vault.setTarget(QStringLiteral("pamConfigurationsId"), box.create(QStringLiteral("OBPAMVaultConfigurations")));
    box.put(vault);

    StoreObject replacement = box.create(QStringLiteral("OBVault"));
    replacement.set(QStringLiteral("vaultId"), QStringLiteral("v"));
    replacement.setTarget(QStringLiteral("auditId"), *vault.target(QStringLiteral("auditId")));
    box.put(replacement);
    EXPECT_EQ(box.count(QStringLiteral("OBVault")), 1);
    EXPECT_EQ(box.count(QStringLiteral("OBAudit")), 1);
    EXPECT_EQ(box.count(QStringLiteral("OBPAMVaultConfigurations")), 0);
}

TEST_F(StoreTest, RemovingThousandsTakesExactlyThoseAndWhatTheyOwn) {
    ObjectStore store(folder(QStringLiteral("s")));
    StoreConnection& box = store.box();
    std::vector<StoreObject> vaults;
    for (int i = 0; i < 3000; ++i) {
        StoreObject vault = box.create(QStringLiteral("OBVault"));
        vault.set(QStringLiteral("vaultId"), QStringLiteral("v%1").arg(i));
        vault.setTarget(QStringLiteral("auditId"), box.create(QStringLiteral("OBAudit")));
        vaults.push_back(std::move(vault));
    }
    box.putMany(vaults);

    // Every other vault, with ids that name nothing (zero, unknown, repeated) mixed in.
    std::vector<qint64> gone{0, vaults.back().id() + 1000};
    for (size_t i = 0; i < vaults.size(); i += 2) {
        gone.push_back(vaults[i].id());
    }
    gone.push_back(vaults[0].id());
    EXPECT_EQ(box.removeMany(QStringLiteral("OBVault"), gone), 1500);

    std::vector<qint64> expected;
    for (size_t i = 1; i < vaults.size(); i += 2) {
        expected.push_back(vaults[i].id());
        EXPECT_TRUE(box.get(QStringLiteral("OBAudit"), vaults[i].target(QStringLiteral("auditId"))->id()));
    }
    EXPECT_EQ(box.findIds(StoreQuery(QStringLiteral("OBVault"))), expected);
    EXPECT_EQ(box.count(QStringLiteral("OBAudit")), 1500);
}

TEST_F(StoreTest, FailedTransactionLeavesNothing) {
    ObjectStore store(folder(QStringLiteral("s")));
    StoreConnection& box = store.box();
    EXPECT_THROW(box.write([&] {
        StoreObject audit = box.create(QStringLiteral("OBAudit"));
        box.put(audit);
        throw std::runtime_error("stop");
    }),
                 std::runtime_error);
    EXPECT_EQ(box.count(QStringLiteral("OBAudit")), 0);
}

TEST_F(StoreTest, FullStoreReportsDatabaseFull) {
    ObjectStore store(folder(QStringLiteral("s")), StoreModel::standard(), 1024);
    StoreConnection& box = store.box();
    const QString big(4000, QLatin1Char('x'));
    try {
        for (int i = 0; i < 1000; ++i) {
            StoreObject setting = box.create(QStringLiteral("OBSharedSetting"));
            setting.set(QStringLiteral("value"), big);
            box.put(setting);
        }
        FAIL() << "the store never filled up";
    } catch (const StoreError& error) {
        EXPECT_EQ(error.kind(), StoreError::Kind::Full);
        EXPECT_TRUE(error.message().contains(QLatin1String("database full")));
    }
    // What was committed before stays readable.
    EXPECT_GT(box.count(QStringLiteral("OBSharedSetting")), 0);
}

// What a put leaves in the file, column by column, both when it inserts a row and when it updates one: a null
// text is NULL and an empty text an empty text, truth values and numbers are integers, texts keep every
// character.
TEST_F(StoreTest, PutWritesEachKindOfValueAsItsColumnType) {
    struct Case {
        const char* property;
        QVariant value;
        const char* type;
        QString stored;  // SQLite's quote() of the column
    };
    const QString accented = QString::fromUtf8(
        "\xc5\x81\xc3\xb3"
        "d\xc5\xba \xe2\x9c\x93 'x'");
    const Case cases[] = {
        {"name", QStringLiteral("Ada"), "text", QStringLiteral("'Ada'")},
        {"email", QString(QLatin1String("")), "text", QStringLiteral("''")},
        {"locale", QString(), "null", QStringLiteral("NULL")},
        {"gravatarUrl", QVariant(), "null", QStringLiteral("NULL")},
        {"vaultId", accented, "text",
         QLatin1Char('\'') + QString(accented).replace(QLatin1String("'"), QLatin1String("''")) + QLatin1Char('\'')},
        {"deleted", true, "integer", QStringLiteral("1")},
        {"isEnabled", false, "integer", QStringLiteral("0")},
        {"userType", qint64(1234567890123), "integer", QStringLiteral("1234567890123")},
    };
    ObjectStore store(folder(QStringLiteral("s")));
    StoreConnection& box = store.box();
    const QString entity = QStringLiteral("OBAuthenticatedUser");

    StoreObject inserted = box.create(entity);
    inserted.set(QStringLiteral("userId"), QStringLiteral("inserted"));
    StoreObject updated = box.create(entity);
    updated.set(QStringLiteral("userId"), QStringLiteral("updated"));
    for (const Case& c : cases) {
        inserted.set(QLatin1String(c.property), c.value);
        updated.set(QLatin1String(c.property), QStringLiteral("7"));
    }
    box.put(inserted);
    box.put(updated);
    for (const Case& c : cases)
        updated.set(QLatin1String(c.property), c.value);
    box.put(updated);

    for (const StoreObject* object : {&inserted, &updated}) {
        for (const Case& c : cases) {
            SCOPED_TRACE(object->text(QStringLiteral("userId")).toStdString() + " " + c.property);
            QSqlQuery query(box.database());
            ASSERT_TRUE(query.exec(QStringLiteral("SELECT typeof(\"%1\"), quote(\"%1\") FROM \"%2\" WHERE \"id\" = %3")
                                       .arg(QLatin1String(c.property), entity)
                                       .arg(object->id())) &&
                        query.next());
            EXPECT_EQ(query.value(0).toString(), QLatin1String(c.type));
            EXPECT_EQ(query.value(1).toString(), c.stored);
        }
    }
}

TEST_F(StoreTest, StandardLimitIsSevenHundredSixtyEightMebibytes) {
    ObjectStore store(folder(QStringLiteral("s")));
    QSqlQuery query(store.box().database());
    ASSERT_TRUE(query.exec(QStringLiteral("PRAGMA max_page_count")) && query.next());
    qint64 pages = query.value(0).toLongLong();
    ASSERT_TRUE(query.exec(QStringLiteral("PRAGMA page_size")) && query.next());
    EXPECT_EQ(pages * query.value(0).toLongLong(), 805306368LL);
}

// The cache holds what the servers sent: its folder and every file SQLite makes in it are the user's alone,
// also for a store made before with wider modes.
TEST_F(StoreTest, StoreFolderAndFilesAreOwnerOnly) {
    // Owner, group and other bits (Qt's "user" bits repeat the owner's for the running user).
    const QFileDevice::Permissions kModeBits(0x7077);
    const QString path = folder(QStringLiteral("s"));
    auto filesOf = [&] { return QDir(path).entryInfoList(QDir::Files | QDir::Hidden); };
    auto expectPrivate = [&](const char* when) {
        EXPECT_EQ(QFileInfo(path).permissions() & kModeBits,
                  QFileDevice::ReadOwner | QFileDevice::WriteOwner | QFileDevice::ExeOwner)
            << when;
        for (const QFileInfo& file : filesOf()) {
            EXPECT_EQ(file.permissions() & kModeBits, QFileDevice::ReadOwner | QFileDevice::WriteOwner)
                << when << " " << file.fileName().toStdString();
        }
    };
    {
        ObjectStore store(path);
        StoreObject audit = store.box().create(QStringLiteral("OBAudit"));
        store.box().put(audit);
        store.runInBackground([](StoreConnection& box) { box.count(QStringLiteral("OBAudit")); }).waitForFinished();
        QStringList names;
        for (const QFileInfo& file : filesOf()) {
            names << file.fileName();
        }
        // The write-ahead log and shared memory files are there, and take the database file's mode.
        EXPECT_TRUE(names.contains(QStringLiteral("data.db-wal"))) << names.join(',').toStdString();
        expectPrivate("new store");
    }
    const auto wide =
        QFileDevice::ReadOwner | QFileDevice::WriteOwner | QFileDevice::ReadGroup | QFileDevice::ReadOther;
    QFile::setPermissions(path, wide | QFileDevice::ExeOwner | QFileDevice::ExeGroup | QFileDevice::ExeOther);
    for (const QFileInfo& file : filesOf()) {
        QFile::setPermissions(file.filePath(), wide);
    }
    ObjectStore reopened(path);
    expectPrivate("store made before with wider modes");
}

StoreModel variant(const std::function<void(std::vector<EntityInfo>&)>& change, int lastEntity = kLastEntityId,
                   int lastIndex = kLastIndexId) {
    std::vector<EntityInfo> entities = StoreModel::standard()->entities();
    change(entities);
    return StoreModel(std::move(entities), lastEntity, lastIndex, kLastRelationId);
}

TEST_F(StoreTest, AdditiveChangesMigrateAndOthersAreMismatches) {
    const QString path = folder(QStringLiteral("s"));
    {
        ObjectStore store(path);
        StoreObject audit = store.box().create(QStringLiteral("OBAudit"));
        audit.set(QStringLiteral("createdBy"), QStringLiteral("me"));
        store.box().put(audit);
    }
    // A new property and a new entity come in with their data kept.
    auto grown = std::make_shared<StoreModel>(variant(
        [](auto& entities) {
            entities[0].properties.push_back(
                {10, QStringLiteral("extra"), PropertyKind::Text, PropertyFlag::Unique, 120, {}});
            EntityInfo added;
            added.id = 46;
            added.name = QStringLiteral("OBNewThing");
            added.properties.push_back({1, QStringLiteral("id"), PropertyKind::Id, PropertyFlag::None, 0, {}});
            added.properties.push_back({2, QStringLiteral("label"), PropertyKind::Text, PropertyFlag::None, 0, {}});
            entities.push_back(added);
        },
        46, 120));
    {
        ObjectStore store(path, grown);
        auto all = store.box().getAll(QStringLiteral("OBAudit"));
        ASSERT_EQ(all.size(), 1u);
        EXPECT_EQ(all[0].text(QStringLiteral("createdBy")), QStringLiteral("me"));
        EXPECT_TRUE(all[0].value(QStringLiteral("extra")).isNull());
        StoreObject thing = store.box().create(QStringLiteral("OBNewThing"));
        store.box().put(thing);
    }
    struct Case {
        const char* name;
        std::shared_ptr<StoreModel> model;
        const char* text;
    };
    const Case cases[] = {
        {"older program", std::make_shared<StoreModel>(variant([](auto&) {})), "last entity ID"},
        {"renamed property",
         std::make_shared<StoreModel>(variant([](auto& e) { e[0].properties[1].name = "who"; }, 46, 120)),
         "last entity ID"},
        {"fewer indexes", std::make_shared<StoreModel>(variant([](auto&) {}, 46, 119)), "last index ID"},
    };
    for (const Case& c : cases) {
        try {
            ObjectStore store(path, c.model);
            ADD_FAILURE() << c.name;
        } catch (const StoreError& error) {
            EXPECT_TRUE(error.isSchemaMismatch()) << c.name;
            EXPECT_TRUE(error.message().contains(QLatin1String(c.text))) << c.name;
        }
    }
}

TEST_F(StoreTest, BackgroundWritesRunInOrderAndFlushWaits) {
    ObjectStore store(folder(QStringLiteral("s")));
    std::vector<QFuture<void>> all;
    for (int i = 0; i < 20; ++i) {
        auto queued = store.runInBackground([i](StoreConnection& box) {
            StoreObject setting = box.create(QStringLiteral("OBSharedSetting"));
            setting.set(QStringLiteral("name"), QString::number(i));
            box.put(setting);
        });
        all.push_back(queued);
    }
    auto failing = store.runInBackground([](StoreConnection& box) {
        StoreObject setting = box.create(QStringLiteral("OBSharedSetting"));
        box.put(setting);
        throw StoreError(StoreError::Kind::Other, QStringLiteral("no"));
    });
    store.flush();
    for (auto& f : all) {
        try {
            f.waitForFinished();
        } catch (const QUnhandledException& e) {
            try {
                std::rethrow_exception(e.exception());
            } catch (const std::exception& inner) {
                ADD_FAILURE() << inner.what();
            }
        }
    }
    EXPECT_ANY_THROW(failing.waitForFinished());
    const auto stored = store.box().getAll(QStringLiteral("OBSharedSetting"));
    ASSERT_EQ(stored.size(), 20u);
    for (int i = 0; i < 20; ++i) {
        EXPECT_EQ(stored[size_t(i)].text(QStringLiteral("name")), QString::number(i));
    }
    store.close();
    EXPECT_TRUE(store.isClosed());
}

}  // namespace
}  // namespace tessary::store
