#include "ui/kit/ImagePager.h"

#include <QPointer>

namespace tessary::kit {

ImagePager::ImagePager(GlobalImageSource* source, Scheduler* scheduler, QObject* parent)
    : QObject(parent), source_(source), debouncer_(500, scheduler) {}

const QList<GlobalImage>& ImagePager::images() const {
    static const QList<GlobalImage> none;
    return result_ ? result_->images : none;
}

void ImagePager::loadFirst(const std::optional<QString>& imageId) {
    fetch(imageId, true);
}

bool ImagePager::press(ImagePaging::Press press) {
    const auto target = ImagePaging::target(press, result_ ? result_->currentPage : 0, totalPages());
    if (!target || !result_)
        return false;
    loading_ = true;
    const bool ahead = press == ImagePaging::Press::Next || press == ImagePaging::Press::Last;
    forward_ = forward_ || ahead;
    backward_ = backward_ || !ahead;
    switch (press) {
        case ImagePaging::Press::First:
            current_ = 1;
            break;
        case ImagePaging::Press::Previous:
            current_ = current_ - 1;
            break;
        case ImagePaging::Press::Next:
            current_ = current_ + 1;
            break;
        case ImagePaging::Press::Last:
            current_ = totalPages();
            break;
    }
    Q_EMIT changed();
    debouncer_.run([this] { fetch(std::nullopt, false); });
    return true;
}

void ImagePager::fetch(const std::optional<QString>& imageId, bool first) {
    const int generation = ++generation_;
    const int page = first ? 1 : current_;
    QPointer<ImagePager> self(this);
    source_->page(page, 10, imageId).then(this, [self, generation, first](const std::optional<ImagePage>& answer) {
        if (!self || generation != self->generation_)
            return;  // a later request is under way; this answer is stale
        self->result_ = answer;
        self->current_ = answer ? answer->currentPage : 0;
        self->loading_ = self->forward_ = self->backward_ = false;
        self->loaded_ = true;
        Q_EMIT self->pageLoaded(first);
        Q_EMIT self->changed();
    });
}

}  // namespace tessary::kit
