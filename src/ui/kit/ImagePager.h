#pragma once

#include "ui/kit/Debouncer.h"
#include "ui/kit/IconPickerState.h"
#include "ui/kit/MoreTiles.h"

#include <QFuture>
#include <QObject>

#include <optional>

namespace tessary::kit {

// One page of a server's global images.
struct ImagePage {
    QList<GlobalImage> images;
    int totalCount = 0;
    int totalPages = 0;
    int currentPage = 0;
};

// Where the Draevo picker's images come from: a page of a given size, optionally the page that holds an
// image id (the server decides which). Nothing when the request failed.
class GlobalImageSource {
public:
    virtual ~GlobalImageSource() = default;
    virtual QFuture<std::optional<ImagePage>> page(int page, int pageSize, const std::optional<QString>& imageId) = 0;
};

// The paging of the Draevo icon picker: ten images a page; a press waits 500 ms for further presses
// before it loads, so a burst loads once; while a forward load is pending the backward buttons are off
// and the reverse; only the answer of the latest request is applied.
class ImagePager : public QObject {
    Q_OBJECT
public:
    explicit ImagePager(GlobalImageSource* source, Scheduler* scheduler = nullptr, QObject* parent = nullptr);

    void loadFirst(const std::optional<QString>& imageId);
    // False when the press's guard fails (nothing happens).
    bool press(ImagePaging::Press press);

    bool isLoading() const { return loading_; }
    bool loadingForward() const { return forward_; }
    bool loadingBackward() const { return backward_; }
    bool isLoaded() const { return loaded_; }
    int currentPage() const { return current_; }
    int totalPages() const { return result_ ? result_->totalPages : 0; }
    int totalCount() const { return result_ ? result_->totalCount : 0; }
    const QList<GlobalImage>& images() const;

Q_SIGNALS:
    void changed();
    void pageLoaded(bool first);

private:
    void fetch(const std::optional<QString>& imageId, bool first);

    GlobalImageSource* source_;
    Debouncer debouncer_;
    std::optional<ImagePage> result_;
    int current_ = 0;
    bool loading_ = true;
    bool forward_ = false;
    bool backward_ = false;
    bool loaded_ = false;
    int generation_ = 0;
};

}  // namespace tessary::kit
