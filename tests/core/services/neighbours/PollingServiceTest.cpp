#include "core/services/business/PollingService.h"
#include "support/Await.h"

#include <QPromise>

#include <gtest/gtest.h>

#include <stdexcept>

using namespace tessary;
using namespace tessary::test;
using services::PollingResult;
using services::PollingService;
using namespace std::chrono_literals;

namespace {

// What a listener saw: the value of each data result, -1 for each error result.
struct Seen {
    QList<int> results;
    PollingService<int>::Listener listener() {
        return [this](const PollingResult<int>& result) { results.append(result.data.value_or(-1)); };
    }
};

}  // namespace

TEST(PollingService, PollsAtOnceThenAfterEachIntervalUntilCancelled) {
    int calls = 0;
    PollingService<int> service([&calls] { return QtFuture::makeReadyFuture(++calls); }, 5ms);
    Seen seen;
    auto run = service.stream(seen.listener());
    ASSERT_TRUE(awaitUntil([&] { return seen.results.size() >= 3; }));
    EXPECT_EQ(seen.results.mid(0, 3), (QList<int>{1, 2, 3}));
    run->cancel();
    const int after = calls;
    // Several intervals later nothing more was fetched or delivered.
    EXPECT_FALSE(awaitUntil([&] { return calls > after; }, 50ms));
    EXPECT_EQ(seen.results.size(), run->pollCount());
}

TEST(PollingService, FailedFetchesGiveErrorResultsAndPollingGoesOn) {
    int calls = 0;
    PollingService<int> service(
        [&calls]() -> QFuture<int> {
            switch (++calls) {
                case 1:
                    throw std::runtime_error("fetch could not start");
                case 2:
                    return QtFuture::makeExceptionalFuture<int>(std::make_exception_ptr(std::runtime_error("refused")));
                case 3: {
                    QPromise<int> promise;
                    promise.start();
                    promise.future().cancel();
                    promise.finish();
                    return promise.future();
                }
                default:
                    return QtFuture::makeReadyFuture(calls);
            }
        },
        1ms);
    Seen seen;
    auto run = service.stream(seen.listener());
    ASSERT_TRUE(awaitUntil([&] { return seen.results.size() >= 4; }));
    EXPECT_EQ(seen.results.mid(0, 4), (QList<int>{-1, -1, -1, 4}));
}

TEST(PollingService, PollsNeverOverlap) {
    QList<std::shared_ptr<QPromise<int>>> pending;
    PollingService<int> service(
        [&pending] {
            auto promise = std::make_shared<QPromise<int>>();
            promise->start();
            pending.append(promise);
            return promise->future();
        },
        1ms);
    Seen seen;
    auto run = service.stream(seen.listener());
    ASSERT_TRUE(awaitUntil([&] { return pending.size() == 1; }));
    // However long the fetch takes, the next one waits for it.
    EXPECT_FALSE(awaitUntil([&] { return pending.size() > 1; }, 30ms));
    pending[0]->addResult(7);
    pending[0]->finish();
    ASSERT_TRUE(awaitUntil([&] { return pending.size() == 2; }));
    EXPECT_EQ(seen.results, QList<int>{7});
}

TEST(PollingService, NothingIsDeliveredAfterTheListenerLeaves) {
    std::shared_ptr<QPromise<int>> pending;
    PollingService<int> service(
        [&pending] {
            pending = std::make_shared<QPromise<int>>();
            pending->start();
            return pending->future();
        },
        1ms);
    Seen seen;
    auto run = service.stream(seen.listener());
    ASSERT_TRUE(awaitUntil([&] { return pending != nullptr; }));
    run->cancel();
    pending->addResult(1);
    pending->finish();
    EXPECT_FALSE(awaitUntil([&] { return !seen.results.isEmpty(); }, 30ms));

    // Dropping a run with a fetch on the way is safe too.
    pending.reset();
    auto dropped = service.stream(seen.listener());
    ASSERT_TRUE(awaitUntil([&] { return pending != nullptr; }));
    dropped.reset();
    pending->addResult(2);
    pending->finish();
    EXPECT_FALSE(awaitUntil([&] { return !seen.results.isEmpty(); }, 30ms));
}
