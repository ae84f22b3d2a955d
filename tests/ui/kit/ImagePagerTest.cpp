#include "KitFixture.h"
#include "KitShots.h"

#include "ui/kit/EntryIconPicker.h"
#include "ui/kit/IconButton.h"
#include "ui/kit/ImagePager.h"

#include <QLabel>
#include <QPromise>

#include <memory>

using namespace tessary;
using namespace tessary::kit;
using tessary::kit::test::FakeScheduler;

namespace {

// Answers each request when the test says so, so the order of answers can be chosen.
class FakeImageSource : public GlobalImageSource {
public:
    explicit FakeImageSource(int totalImages) : total_(totalImages) {}
    QFuture<std::optional<ImagePage>> page(int page, int pageSize, const std::optional<QString>& imageId) override {
        requests.append({page, imageId});
        auto promise = std::make_shared<QPromise<std::optional<ImagePage>>>();
        promise->start();
        pending.append({promise, page, pageSize});
        return promise->future();
    }
    void answer(int index) {
        auto [promise, page, size] = pending.at(index);
        ImagePage result;
        result.totalCount = total_;
        result.totalPages = (total_ + size - 1) / size;
        result.currentPage = page;
        for (int i = (page - 1) * size; i < qMin(total_, page * size); ++i)
            result.images.append({QStringLiteral("img-%1").arg(i), QStringLiteral("Image %1").arg(i), {}});
        promise->addResult(std::optional<ImagePage>(result));
        promise->finish();
    }
    void fail(int index) {
        auto [promise, page, size] = pending.at(index);
        promise->addResult(std::optional<ImagePage>());
        promise->finish();
    }
    struct Request {
        int page;
        std::optional<QString> imageId;
    };
    struct Pending {
        std::shared_ptr<QPromise<std::optional<ImagePage>>> promise;
        int page;
        int size;
    };
    QList<Request> requests;
    QList<Pending> pending;

private:
    int total_;
};

class ImagePagerTest : public kit::test::KitFixture {};

TEST_F(ImagePagerTest, ABurstOfPressesLoadsOnePageOnce) {
    FakeImageSource source(50);
    FakeScheduler clock;
    ImagePager pager(&source, &clock);
    pager.loadFirst(std::nullopt);
    source.answer(0);
    QCoreApplication::processEvents();
    ASSERT_EQ(pager.totalPages(), 5);
    EXPECT_EQ(pager.currentPage(), 1);
    EXPECT_FALSE(pager.press(ImagePaging::Press::Previous));
    for (int i = 0; i < 3; ++i) {
        EXPECT_TRUE(pager.press(ImagePaging::Press::Next));
        clock.advance(200);
    }
    EXPECT_TRUE(pager.loadingForward());
    EXPECT_FALSE(pager.loadingBackward());
    EXPECT_EQ(source.requests.size(), 1);
    clock.advance(500);
    ASSERT_EQ(source.requests.size(), 2);
    EXPECT_EQ(source.requests.last().page, 4);
    source.answer(1);
    QCoreApplication::processEvents();
    EXPECT_EQ(pager.currentPage(), 4);
    EXPECT_FALSE(pager.isLoading());
}

TEST_F(ImagePagerTest, OnlyTheLatestAnswerIsApplied) {
    FakeImageSource source(30);
    FakeScheduler clock;
    ImagePager pager(&source, &clock);
    pager.loadFirst(QStringLiteral("img-12"));
    EXPECT_EQ(source.requests.first().imageId, std::optional<QString>(QStringLiteral("img-12")));
    source.answer(0);
    QCoreApplication::processEvents();
    pager.press(ImagePaging::Press::Next);
    clock.advance(500);
    pager.press(ImagePaging::Press::Last);
    clock.advance(500);
    source.answer(2);  // page 3 answers first
    source.answer(1);  // the stale page-2 answer arrives later and is dropped
    QCoreApplication::processEvents();
    EXPECT_EQ(pager.currentPage(), 3);
    EXPECT_EQ(pager.images().size(), 10);
    EXPECT_EQ(pager.images().first().id, QStringLiteral("img-20"));
}

TEST_F(ImagePagerTest, AFailedRequestTurnsPagingOff) {
    FakeImageSource source(30);
    ImagePager pager(&source);
    pager.loadFirst(std::nullopt);
    source.fail(0);
    QCoreApplication::processEvents();
    EXPECT_TRUE(pager.isLoaded());
    EXPECT_EQ(pager.totalPages(), 0);
    EXPECT_FALSE(pager.press(ImagePaging::Press::First));
    EXPECT_FALSE(pager.press(ImagePaging::Press::Last));
}

TEST_F(ImagePagerTest, PickerShowsTheServerPagesAndKeepsTheChosenImage) {
    FakeImageSource source(23);
    FakeScheduler clock;
    auto* pager = new ImagePager(&source, &clock, window.get());
    std::optional<IconChoice> chosen;
    IconPickerState state(entryTypeCode(EntryType::Credential), QString(), QStringLiteral("img-3"), false);
    EntryIconPicker* picker =
        EntryIconPicker::open(window.get(), state, [&chosen](const IconChoice& c) { chosen = c; });
    picker->setPager(pager);
    source.answer(0);
    QCoreApplication::processEvents();
    EXPECT_EQ(picker->state().selectedImageIndex(), 3);
    EXPECT_EQ(picker->findChild<QLabel*>(QStringLiteral("imagePageText"))->text(),
              QStringLiteral("1 / 3   23 results"));
    kit::test::saveWindowShot(*window, QStringLiteral("icon_picker_images"));
    picker->findChild<IconButton*>(QStringLiteral("imagePage_2"))->click();
    EXPECT_FALSE(picker->findChild<IconButton*>(QStringLiteral("imagePage_1"))->isEnabled());
    clock.advance(500);
    source.answer(1);
    QCoreApplication::processEvents();
    EXPECT_FALSE(picker->state().selectedImageIndex().has_value());
    picker->findChild<QPushButton*>(QStringLiteral("button_lblSelect"))->click();
    ASSERT_TRUE(chosen.has_value());
    ASSERT_TRUE(chosen->image.has_value());
    EXPECT_EQ(chosen->image->id, QStringLiteral("img-3"));
}

}  // namespace
