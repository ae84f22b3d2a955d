// Loading a 10,000-entry vault answer: reading the entry list, decrypting every entry's document with the
// company key and reading it as a connection. The floor, measured in the same iteration, is the least any
// loader must do with the same bytes: one JSON parse of the answer and one raw decryption per entry.
// The "ratio" counter is ours over the floor; the target is 2 or less. Ours spreads the entries over the thread
// pool; the run with one pool thread shows the load on a busy machine.

#include "core/crypto/CryptoUtils.h"
#include "core/services/business/EntryCrypto.h"

#include <QCoreApplication>
#include <QElapsedTimer>
#include <QThreadPool>
#include <QUuid>

#include <benchmark/benchmark.h>

using tessary::CryptoUtils;
using tessary::Json;

namespace {

constexpr int kEntries = 10000;

struct Answer {
    QByteArray key;
    QByteArray body;
};

const Answer& answer() {
    static const Answer made = [] {
        Answer out;
        out.key = CryptoUtils::generateKey(32);
        Json list = Json::array();
        for (int i = 0; i < kEntries; ++i) {
            const std::string id = QUuid::createUuid().toString(QUuid::WithoutBraces).toStdString();
            Json document = Json::object();
            document["ID"] = id;
            document["Name"] = "Server " + std::to_string(i);
            document["ConnectionType"] = 1;
            document["Group"] = "Datacenter\\Rack " + std::to_string(i % 40);
            document["Url"] = "srv" + std::to_string(i) + ".example.test";
            document["RDP"] =
                Json{{"UserName", "admin"}, {"Domain", "corp"}, {"SafePassword", R"({"Data":"AAAA","Type":1})"}};
            Json entry = Json::object();
            entry["id"] = id;
            entry["data"] =
                CryptoUtils::encryptToBase64(QByteArray::fromStdString(document.dump()), out.key)->toStdString();
            entry["metadata"] = Json{{"name", document["Name"]}, {"type", 0}, {"connectionType", 1}};
            entry["audit"] = Json{{"createdBy", "u1"}, {"createdDate", "2026-01-02T03:04:05.678Z"}};
            list.push_back(entry);
        }
        out.body = QByteArray::fromStdString(list.dump());
        return out;
    }();
    return made;
}

double floorSeconds(const Answer& a) {
    QElapsedTimer clock;
    clock.start();
    const Json list = Json::parse(a.body.begin(), a.body.end());
    std::size_t bytes = 0;
    for (const Json& item : list) {
        const auto plain = CryptoUtils::decryptBase64(QString::fromStdString(item["data"].get<std::string>()), a.key);
        bytes += plain ? static_cast<std::size_t>(plain->size()) : 0;
    }
    benchmark::DoNotOptimize(bytes);
    return static_cast<double>(clock.nsecsElapsed()) / 1e9;
}

double oursSeconds(const Answer& a) {
    QElapsedTimer clock;
    clock.start();
    const auto built = tessary::services::EntryCrypto::loadDecryptedEntries(a.body, a.key);
    if (built.entries.size() != kEntries)
        throw std::runtime_error("entries lost");
    benchmark::DoNotOptimize(built.entries.data());
    return static_cast<double>(clock.nsecsElapsed()) / 1e9;
}

void VaultLoad10k(benchmark::State& state) {
    const Answer& a = answer();
    double floorTotal = 0;
    double oursTotal = 0;
    for (auto _ : state) {
        const double floor = floorSeconds(a);
        const double ours = oursSeconds(a);
        floorTotal += floor;
        oursTotal += ours;
        state.SetIterationTime(ours);
    }
    state.counters["floor_ms"] = floorTotal * 1000 / static_cast<double>(state.iterations());
    state.counters["ratio"] = oursTotal / floorTotal;
}
BENCHMARK(VaultLoad10k)->UseManualTime()->Unit(benchmark::kMillisecond)->Iterations(5);

// The same work with the pool held to one thread (the calling thread works beside it): what the load costs
// on a machine with no cores to spare.
void VaultLoad10kOnePoolThread(benchmark::State& state) {
    QThreadPool* pool = QThreadPool::globalInstance();
    const int threads = pool->maxThreadCount();
    pool->setMaxThreadCount(1);
    VaultLoad10k(state);
    pool->setMaxThreadCount(threads);
}
BENCHMARK(VaultLoad10kOnePoolThread)->UseManualTime()->Unit(benchmark::kMillisecond)->Iterations(3);

}  // namespace

int main(int argc, char** argv) {
    QCoreApplication app(argc, argv);
    benchmark::Initialize(&argc, argv);
    benchmark::RunSpecifiedBenchmarks();
    benchmark::Shutdown();
    return 0;
}
