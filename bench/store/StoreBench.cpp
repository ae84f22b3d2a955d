// Caches a 10,000-entry vault through the store service and reads it back, and compares it with bare SQLite
// work on the same rows in the same run: the same tables (made by the store), one plain INSERT per row and
// link, then one SELECT per table of every row. "ratio" counters; the target is 2 or below.
#include "core/store/ObjectBoxService.h"
#include "core/store/bindings/ModelMapper.h"

#include <QCoreApplication>
#include <QSqlQuery>
#include <QSqlRecord>
#include <QTemporaryDir>

#include <benchmark/benchmark.h>

#include <chrono>
#include <map>

using namespace tessary;
using namespace tessary::store;

namespace {

constexpr int kEntries = 10'000;

Json entryDocument(int i) {
    const std::string n = std::to_string(i);
    return Json{
        {"id", "e-" + n},
        {"audit", {{"createdBy", "u1"}, {"createdDate", "2024-03-01T10:00:00.000"}, {"modifiedOn", i}}},
        {"data", "encrypted-document-" + n + std::string(200, 'x')},
        {"metadata",
         {{"name", "Server " + n},
          {"version", 3},
          {"type", 1},
          {"parentId", "folder-" + std::to_string(i % 50)},
          {"permissions",
           {{"users", {{"user-a", {{"roleId", "r1"}, {"viewEntries", true}}}}},
            {"groups", {{"group-b", {{"roleId", "r2"}, {"editEntries", true}}}}}}}}},
        {"attachments", Json::array()},
        {"version", "v" + n},
        {"aggregatedUserPermissions", {{"viewEntries", true}}},
        {"aggregatedUserTemporaryPermissions", {{"addEntries", {{"expireInMinutes", 30}, {"value", true}}}}},
    };
}

double seconds(std::chrono::steady_clock::time_point start) {
    return std::chrono::duration<double>(std::chrono::steady_clock::now() - start).count();
}

// Bare SQLite: the rows of one object graph, inserted as they are.
struct BareWriter {
    QSqlDatabase db;
    std::map<QString, QSqlQuery> inserts;
    qint64 nextId = 1;

    qint64 insert(StoreObject& object) {
        for (const auto& [index, target] : object.targets()) {
            object.setAt(index, insert(*target));
        }
        const EntityInfo& e = object.entity();
        auto it = inserts.find(e.name);
        if (it == inserts.end()) {
            QStringList names, marks;
            for (const PropertyInfo& p : e.properties) {
                names << QLatin1Char('"') + p.name + QLatin1Char('"');
                marks << QStringLiteral("?");
            }
            QSqlQuery query(db);
            query.prepare(QStringLiteral("INSERT INTO \"%1\" (%2) VALUES (%3)")
                              .arg(e.name, names.join(QLatin1Char(',')), marks.join(QLatin1Char(','))));
            it = inserts.emplace(e.name, query).first;
        }
        const qint64 id = nextId++;
        object.setId(id);
        for (int i = 0; i < int(e.properties.size()); ++i) {
            const QVariant v = object.valueAt(i);
            it->second.bindValue(i, v.typeId() == QMetaType::QStringList ? QVariant(v.toStringList().join(',')) : v);
        }
        it->second.exec();
        for (const ToManyInfo& r : e.toMany) {
            if (auto* members = object.links(r.name)) {
                int position = 0;
                for (StoreObject& member : *members) {
                    const qint64 target = insert(member);
                    QSqlQuery link(db);
                    link.prepare(QStringLiteral("INSERT INTO link_%1 (source, target, position) VALUES (?, ?, ?)")
                                     .arg(r.relationId));
                    link.addBindValue(id);
                    link.addBindValue(target);
                    link.addBindValue(position++);
                    link.exec();
                }
            }
        }
        return id;
    }
};

void CacheVault(benchmark::State& state) {
    double engine = 0;
    double bare = 0;
    double putTime = 0;
    for (auto _ : state) {
        QTemporaryDir dir;
        std::vector<models::Entry> entries;
        for (int i = 0; i < kEntries; ++i) {
            entries.push_back(models::Entry::fromJson(entryDocument(i)));
        }
        StoreEnvironment env;
        env.selectedSpaceId = [] { return std::optional<QString>(QStringLiteral("space")); };
        ObjectBoxService service(dir.path(), env);
        service.openObjectBoxStore(QStringLiteral("space"));
        service.putSystemSettings(models::SystemSettings::fromJson(
            Json{{"id", "s"}, {"kestrinNotification", Json::object()}, {"offlineSettings", {{"expirationDays", 30}}}}));

        auto start = std::chrono::steady_clock::now();
        service.putEntries(QStringLiteral("vault"), entries);
        putTime += seconds(start);
        const auto read = service.getEntriesFromVaultId(QStringLiteral("vault"));
        engine += seconds(start);
        if (read.size() != size_t(kEntries)) {
            state.SkipWithError("entries lost");
            return;
        }

        // The same rows, bare: graphs made beforehand, inserted in one transaction, every table read back.
        ObjectStore bareStore(dir.filePath(QStringLiteral("bare")));
        std::vector<StoreObject> graphs;
        for (const models::Entry& entry : entries) {
            graphs.push_back(objectFromJson(bareStore.box().model(), QStringLiteral("OBEntry"), entry.toJson()));
        }
        start = std::chrono::steady_clock::now();
        {
            BareWriter writer{bareStore.box().database(), {}, 1};
            writer.db.transaction();
            for (StoreObject& graph : graphs) {
                writer.insert(graph);
            }
            writer.db.commit();
        }
        qint64 rows = 0;
        for (const char* table : {"OBEntry", "OBAudit", "OBEntryMetaData", "OBEntryPermissions",
                                  "OBEntryPermissionAssignment", "OBEntryPermissionRole", "OBEntryPermission",
                                  "OBEntryTemporaryPermission", "OBExpireBool", "link_4", "link_5"}) {
            QSqlQuery query(bareStore.box().database());
            query.setForwardOnly(true);
            query.exec(QStringLiteral("SELECT * FROM \"%1\"").arg(QLatin1String(table)));
            while (query.next()) {
                for (int i = 0; i < query.record().count(); ++i) {
                    benchmark::DoNotOptimize(query.value(i));
                }
                ++rows;
            }
        }
        bare += seconds(start);
        benchmark::DoNotOptimize(rows);
    }
    state.counters["bare_ms"] = benchmark::Counter(bare * 1000 / double(state.iterations()));
    state.counters["store_ms"] = benchmark::Counter(engine * 1000 / double(state.iterations()));
    state.counters["put_ms"] = benchmark::Counter(putTime * 1000 / double(state.iterations()));
    state.counters["ratio"] = benchmark::Counter(engine / bare);
}
BENCHMARK(CacheVault)->Unit(benchmark::kMillisecond)->Iterations(2);

}  // namespace

int main(int argc, char** argv) {
    QCoreApplication app(argc, argv);
    benchmark::Initialize(&argc, argv);
    benchmark::RunSpecifiedBenchmarks();
    benchmark::Shutdown();
    return 0;
}
