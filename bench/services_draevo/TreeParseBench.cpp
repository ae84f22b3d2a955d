// Reads a 10,000-node partial-connection tree answer the way the Draevo entries service does (envelope,
// tree node records, summary) and compares it with a bare JSON parse of the same text in the same run.
// "ratio" counter; the target is 2 or below.
#include "core/services/draevo/DraevoEntriesService.h"

#include <benchmark/benchmark.h>

#include <chrono>
#include <string>

using namespace tessary;

namespace {

constexpr int kNodes = 10'000;
constexpr int kPerFolder = 50;

Json node(int i, const std::string& group) {
    const std::string n = std::to_string(i);
    return Json{{"id", "5b6c" + n + "-0000-4000-8000-00000000" + n},
                {"name", "Entry " + n},
                {"group", group},
                {"repositoryId", "11111111-1111-1111-1111-111111111111"},
                {"connectionType", i % 3 == 0 ? 1 : 26},
                {"connectionSubType", i % 3 == 0 ? "" : "Default"},
                {"description", "A production entry with a description of ordinary length, number " + n},
                {"userName", "svc" + n},
                {"parentId", "folder"},
                {"keywords", "prod linux"},
                {"status", 0},
                {"sortPriority", i % 5},
                {"isFavorite", i % 11 == 0},
                {"modifiedDate", "2025-06-01T08:00:00"},
                {"modifiedBy", "admin"},
                {"permissions", {{"canEdit", true}, {"canDelete", false}, {"canMove", true}}},
                {"partialConnections", Json::array()}};
}

QString treeAnswer() {
    Json root = node(0, "");
    root["connectionType"] = 92;
    Json folders = Json::array();
    for (int f = 0; f < kNodes / kPerFolder; ++f) {
        Json folder = node(f * kPerFolder, "Folder " + std::to_string(f));
        folder["connectionType"] = 25;
        for (int i = 1; i < kPerFolder; ++i)
            folder["partialConnections"].push_back(node(f * kPerFolder + i, "Folder " + std::to_string(f)));
        folders.push_back(folder);
    }
    root["partialConnections"] = folders;
    Json answer = {{"result", 1},
                   {"data", {{"tree", root}, {"summary", {{"allEntriesCount", kNodes}, {"folderCount", 200}}}}},
                   {"errorMessage", nullptr}};
    return QString::fromStdString(answer.dump());
}

template <class F>
double seconds(F&& work) {
    const auto start = std::chrono::steady_clock::now();
    work();
    return std::chrono::duration<double>(std::chrono::steady_clock::now() - start).count();
}

void ParseTreeAnswer(benchmark::State& state) {
    const QString text = treeAnswer();
    const std::string bytes = text.toStdString();
    double bare = 0, service = 0;
    for (auto _ : state) {
        bare += seconds([&] { benchmark::DoNotOptimize(Json::parse(bytes)); });
        service += seconds([&] { benchmark::DoNotOptimize(draevo::DraevoEntriesService::parseTreeAnswer(text)); });
    }
    if (!draevo::DraevoEntriesService::parseTreeAnswer(text))
        state.SkipWithError("the tree answer did not read");
    state.counters["parse_ms"] = benchmark::Counter(bare * 1000 / state.iterations());
    state.counters["tree_ms"] = benchmark::Counter(service * 1000 / state.iterations());
    state.counters["ratio"] = benchmark::Counter(service / bare);
}
BENCHMARK(ParseTreeAnswer)->Unit(benchmark::kMillisecond)->Iterations(3);

}  // namespace

BENCHMARK_MAIN();
