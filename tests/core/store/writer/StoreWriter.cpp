// A second process on a space store, for the tests of writers in several processes: opens the store of one
// space and caches `count` vaults' entries through the store service, one write per vault, while the test
// process and other writers do the same. Exit code 0 only when every write was stored.
//   store_writer <base folder> <space id> <writer tag> <count>
#include "core/store/ObjectBoxService.h"

#include <QCoreApplication>

#include <cstdio>

using namespace tessary;

int main(int argc, char** argv) {
    QCoreApplication app(argc, argv);
    const QStringList args = app.arguments();
    if (args.size() != 5) {
        std::fputs("usage: store_writer <base folder> <space id> <writer tag> <count>\n", stderr);
        return 2;
    }
    const QString spaceId = args[2];
    const QString tag = args[3];
    const int count = args[4].toInt();
    store::StoreEnvironment env;
    env.selectedSpaceId = [spaceId] { return std::optional<QString>(spaceId); };
    try {
        store::ObjectBoxService service(args[1], env);
        service.openObjectBoxStore(spaceId);
        for (int i = 0; i < count; ++i) {
            const QString vaultId = tag + QLatin1Char('-') + QString::number(i);
            std::vector<models::Entry> entries;
            for (int n = 0; n < 3; ++n) {
                entries.push_back(models::Entry::fromJson(
                    Json{{"id", QString(vaultId + QStringLiteral("-%1").arg(n)).toStdString()}, {"data", "x"}}));
            }
            if (!service.putEntries(vaultId, entries)) {
                std::fprintf(stderr, "write %d refused\n", i);
                return 1;
            }
        }
    } catch (const std::exception& error) {
        std::fprintf(stderr, "%s\n", error.what());
        return 1;
    }
    return 0;
}
