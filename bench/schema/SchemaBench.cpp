// Reads and writes 100,000 real-shaped entry documents in the clean form that the save paths of both editions write
// (`MiscHelper::cleanConnection`, kept members included) and compares each with the bare JSON work on the same
// texts in the same run: reading (parse + record) against a bare parse, writing (record to clean text) against a bare
// dump of the parsed documents, and the round trip of both against a bare parse and dump. "ratio" counters; the
// target is 2 or below.
#include "core/schema/MiscHelper.h"
#include "core/schema/SchemaRecords.h"

#include <benchmark/benchmark.h>

#include <chrono>
#include <string>
#include <vector>

using namespace tessary;
using namespace tessary::schema;

namespace {

constexpr int kDocuments = 100'000;

// An entry as the services store it: common members, the meta information, one or two sub-connections.
Json entryDocument(int i) {
    const std::string n = std::to_string(i);
    Json doc = {
        {"ID", "7a1c" + n + "-0000-4000-8000-00000000" + n},
        {"Name", "Server " + n},
        {"Group", "Data center\\Rack " + std::to_string(i % 40)},
        {"RepositoryID", "00000000-0000-0000-0000-000000000001"},
        {"Description", "Production host number " + n + " with a description of ordinary length."},
        {"CreationDateTime", "2024-03-05T14:07:09.120456Z"},
        {"UpdateDateTime", "2024-06-01T08:00:00.000"},
        {"CreatedBy", "admin@example.com"},
        {"SortPriority", i % 7},
        {"Stamp", "b2c3" + n},
        {"HasMetaInformation", true},
        {"MetaInformation",
         {{"Keywords", "prod linux"},
          {"CustomField1Title", "Owner"},
          {"CustomField1Value", "Team " + std::to_string(i % 9)},
          {"IP", "10.0." + std::to_string(i % 250) + "." + std::to_string(i % 200)},
          {"PasswordHistory", Json::array({{{"Password", "old"}, {"ModifiedDateTime", "2023-01-01T00:00:00.000"}}})}}},
    };
    switch (i % 4) {
        case 0:
            doc["ConnectionType"] = 1;
            doc["Url"] = "host" + n + ".example.com:3389";
            doc["HasRDP"] = true;
            doc["RDP"] = {{"UserName", "admin"}, {"Domain", "CORP"}, {"SafePassword", "AbCdEf0123456789=="}};
            break;
        case 1:
            doc["ConnectionType"] = 77;
            doc["HasTerminal"] = true;
            doc["Terminal"] = {{"Host", "ssh" + n}, {"HostPort", 22}, {"Username", "root"}};
            break;
        case 2:
            doc["ConnectionType"] = 26;
            doc["HasCredentials"] = true;
            doc["Credentials"] = {{"UserName", "svc" + n}, {"SafePassword", "ZXhhbXBsZQ=="}};
            break;
        default:
            doc["ConnectionType"] = 25;
            doc["HasGroupDetails"] = true;
            doc["GroupDetails"] = {{"Host", "folder" + n}, {"Domain", "CORP"}};
            break;
    }
    return doc;
}

// The documents as the save paths write them.
std::vector<std::string> documents() {
    std::vector<std::string> texts;
    texts.reserve(kDocuments);
    for (int i = 0; i < kDocuments; ++i)
        texts.push_back(MiscHelper::cleanConnection(Connection::fromJson(entryDocument(i))));
    return texts;
}

template <class F>
double seconds(F&& work) {
    const auto start = std::chrono::steady_clock::now();
    work();
    return std::chrono::duration<double>(std::chrono::steady_clock::now() - start).count();
}

void ReadDocuments(benchmark::State& state) {
    const auto texts = documents();
    double bare = 0, engine = 0;
    for (auto _ : state) {
        bare += seconds([&] {
            for (const auto& t : texts)
                benchmark::DoNotOptimize(Json::parse(t));
        });
        engine += seconds([&] {
            for (const auto& t : texts)
                benchmark::DoNotOptimize(Connection::fromJson(Json::parse(t)));
        });
    }
    state.counters["parse_ms"] = benchmark::Counter(bare * 1000 / state.iterations());
    state.counters["read_ms"] = benchmark::Counter(engine * 1000 / state.iterations());
    state.counters["ratio"] = benchmark::Counter(engine / bare);
}
BENCHMARK(ReadDocuments)->Unit(benchmark::kMillisecond)->Iterations(3);

void WriteDocuments(benchmark::State& state) {
    const auto texts = documents();
    std::vector<Json> parsed;
    std::vector<Connection> records;
    for (const auto& t : texts) {
        parsed.push_back(Json::parse(t));
        records.push_back(Connection::fromJson(parsed.back()));
    }
    double bare = 0, engine = 0;
    for (auto _ : state) {
        bare += seconds([&] {
            for (const auto& j : parsed)
                benchmark::DoNotOptimize(j.dump());
        });
        engine += seconds([&] {
            for (const auto& r : records)
                benchmark::DoNotOptimize(MiscHelper::cleanConnection(r));
        });
    }
    state.counters["dump_ms"] = benchmark::Counter(bare * 1000 / state.iterations());
    state.counters["write_ms"] = benchmark::Counter(engine * 1000 / state.iterations());
    state.counters["ratio"] = benchmark::Counter(engine / bare);
}
BENCHMARK(WriteDocuments)->Unit(benchmark::kMillisecond)->Iterations(3);

// Both halves on each document, as an entry opened and saved again.
void RoundTripDocuments(benchmark::State& state) {
    const auto texts = documents();
    double bare = 0, engine = 0;
    for (auto _ : state) {
        bare += seconds([&] {
            for (const auto& t : texts)
                benchmark::DoNotOptimize(Json::parse(t).dump());
        });
        engine += seconds([&] {
            for (const auto& t : texts)
                benchmark::DoNotOptimize(MiscHelper::cleanConnection(Connection::fromJson(Json::parse(t))));
        });
    }
    state.counters["bare_ms"] = benchmark::Counter(bare * 1000 / state.iterations());
    state.counters["engine_ms"] = benchmark::Counter(engine * 1000 / state.iterations());
    state.counters["ratio"] = benchmark::Counter(engine / bare);
}
BENCHMARK(RoundTripDocuments)->Unit(benchmark::kMillisecond)->Iterations(3);

}  // namespace

BENCHMARK_MAIN();
