// Opening a vault through the product's own road: the desktop repository's load (the global entries, the resolved
// list, the sort, the two entry caches and the store write of a user with the offline right) over HTTPS on
// loopback against an in-process instance stand-in. The floor, measured in the same run on one thread, is the
// least any loader must do with the same bytes: one JSON parse of the list answer and one raw decryption per
// entry. Counters: "ratio" (the load over the floor), "peak_growth_mb" (the resident peak during the load above
// the resident size before it) and "growth_per_entry" (that growth in bytes per entry). The goal is a ratio of 3 or
// less and under 1 GB of growth at 100,000 entries.

#include "core/crypto/CryptoUtils.h"
#include "core/services/shared/DesktopBusinessEntriesRepository.h"
#include "support/Await.h"
#include "support/facade/KestrinFacadeFixture.h"

#include <QApplication>
#include <QElapsedTimer>
#include <QFile>

#include <benchmark/benchmark.h>

#include <memory>

using namespace tessary;
using tessary::test::await;

namespace {

// A resident-size figure of this process from /proc, in bytes ("VmRSS", "VmHWM").
double residentBytes(const char* field) {
    QFile status(QStringLiteral("/proc/self/status"));
    if (!status.open(QIODevice::ReadOnly))
        return 0;
    for (const QByteArray& line : status.readAll().split('\n'))
        if (line.startsWith(field))
            return line.mid(static_cast<qsizetype>(qstrlen(field)) + 1).trimmed().split(' ').first().toDouble() * 1024;
    return 0;
}

// Starts a new peak: the kernel sets the high-water mark back to the current resident size.
void resetPeak() {
    QFile refs(QStringLiteral("/proc/self/clear_refs"));
    if (refs.open(QIODevice::WriteOnly))
        refs.write("5");
}

// A signed-in space with the offline right over the stand-ins, a real store in a temporary folder, the facade
// with both entry caches, and one vault of `count` entries whose list answer is made once.
struct OpenVault : test::KestrinFacadeFixture {
    explicit OpenVault(int count) {
        cachedAt = QDateTime::currentDateTime();
        now = cachedAt;
        signInUser(true);
        vaultId = addVault(QStringLiteral("Datacenter"));
        vault = cache.getVault(spaceId(), vaultId);
        currentVault = vault;
        for (int i = 0; i < count; ++i)
            world.kestrin.addEntry(vaultId, document(i));
        body = listAnswer();
        // The list is served as made, so the stand-in's own writing of it stays out of the figures.
        for (const QString& path :
             {QStringLiteral("/api/vaults/([^/]+)/entries"), QStringLiteral("/api/offline/vaults/([^/]+)/entries")})
            world.kestrin.guard("GET", path,
                                [this](const test::StandInRequest&) { return test::StandInReply::json(body); });
        world.kestrin.guard("GET", QStringLiteral("/api/vaults/([^/]+)/global-entries"),
                            [](const test::StandInRequest&) { return test::StandInReply::json("[]"); });
    }

    // About 400 bytes of document, as a server entry of a real vault: a remote desktop in a folder path.
    static Json document(int i) {
        Json connection = Json::object();
        connection["Name"] = "Server " + std::to_string(i);
        connection["ConnectionType"] = 1;
        connection["Group"] = "Datacenter\\Rack " + std::to_string(i % 40);
        connection["Url"] = "srv" + std::to_string(i) + ".example.test";
        connection["Description"] = "Host of the rack " + std::to_string(i % 40);
        connection["RDP"] =
            Json{{"UserName", "admin"}, {"Domain", "corp"}, {"SafePassword", R"({"Data":"AAAA","Type":1})"}};
        return connection;
    }

    QByteArray listAnswer() const {
        Json list = Json::array();
        const auto* stored = world.kestrin.vault(vaultId);
        for (const QString& id : stored->order)
            list.push_back(stored->entries.value(id).entry);
        return QByteArray::fromStdString(list.dump());
    }

    std::optional<models::Vault> vault;
    QString vaultId;
    QByteArray body;
};

double floorSeconds(const OpenVault& open) {
    QElapsedTimer clock;
    clock.start();
    const Json list = Json::parse(open.body.begin(), open.body.end());
    std::size_t bytes = 0;
    for (const Json& item : list) {
        const auto plain = CryptoUtils::decryptBase64(QString::fromStdString(item["data"].get<std::string>()),
                                                      open.world.kestrin.companyKey);
        bytes += plain ? static_cast<std::size_t>(plain->size()) : 0;
    }
    benchmark::DoNotOptimize(bytes);
    return static_cast<double>(clock.nsecsElapsed()) / 1e9;
}

void VaultLoad(benchmark::State& state) {
    const int count = static_cast<int>(state.range(0));
    const bool resolvedOn = state.range(1) != 0;
    OpenVault open(count);
    // What the vault view keeps of a load: the resolved list and the root.
    QList<services::ResolvedDecryptedEntry> kept;
    std::optional<models::DecryptedEntry> root;
    services::DesktopVaultView view;
    view.resolvedEntriesEnabled = [resolvedOn] { return resolvedOn; };
    view.currentApp = [&open] { return open.world.environment->registry.getBusinessApplication(); };
    view.setAllResolvedEntries = [&kept](const QList<services::ResolvedDecryptedEntry>& list) { kept = list; };
    view.setRootEntry = [&root](const std::optional<models::DecryptedEntry>& entry) { root = entry; };
    services::DesktopBusinessEntriesRepository repository(open.services, open.facade, view, nullptr,
                                                          models::kestrin::TreeType::Vaults);

    double floorTotal = 0;
    double oursTotal = 0;
    double peakGrowth = 0;
    for (auto _ : state) {
        floorTotal += floorSeconds(open);
        kept.clear();
        open.entryCache.clear();
        open.globalCache.clear();
        const double before = residentBytes("VmRSS:");
        resetPeak();
        QElapsedTimer clock;
        clock.start();
        const auto sorted = await(repository.getEntries(*open.vault, true), std::chrono::minutes(30));
        const double seconds = static_cast<double>(clock.nsecsElapsed()) / 1e9;
        peakGrowth = std::max(peakGrowth, residentBytes("VmHWM:") - before);
        if (!sorted || sorted->size() != count + 1 || open.entryCache.state()->size() != std::size_t(count) + 1) {
            state.SkipWithError("the load lost entries");
            return;
        }
        oursTotal += seconds;
        state.SetIterationTime(seconds);
    }
    state.counters["floor_ms"] = floorTotal * 1000 / static_cast<double>(state.iterations());
    state.counters["ratio"] = oursTotal / floorTotal;
    state.counters["peak_growth_mb"] = peakGrowth / (1024 * 1024);
    state.counters["growth_per_entry"] = peakGrowth / count;
}
// Arguments: entries, resolved lists on (the default setting) or off.
BENCHMARK(VaultLoad)->Args({10000, 1})->Args({10000, 0})->UseManualTime()->Unit(benchmark::kMillisecond)->Iterations(3);
BENCHMARK(VaultLoad)->Args({100000, 1})->UseManualTime()->Unit(benchmark::kMillisecond)->Iterations(1);

}  // namespace

int main(int argc, char** argv) {
    qputenv("QT_QPA_PLATFORM", "offscreen");
    QApplication app(argc, argv);
    benchmark::Initialize(&argc, argv);
    benchmark::RunSpecifiedBenchmarks();
    benchmark::Shutdown();
    return 0;
}
