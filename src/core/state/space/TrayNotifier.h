#pragma once

#include "core/models/enums/AppEnums.h"

#include <QByteArray>
#include <QObject>

#include <optional>

namespace tessary::state {

// What the two windows share about the quick-access window: the view it shows, the per-run key of the
// channel between the windows (in memory only: never stored, never logged, never printed), and whether its
// lock screen is unlocking (then losing focus does not hide the window).
class TrayNotifier : public QObject {
    Q_OBJECT

public:
    using QObject::QObject;

    models::TrayView view() const { return view_; }
    void setView(models::TrayView view) {
        if (view == view_)
            return;
        view_ = view;
        Q_EMIT changed();
    }

    const std::optional<QByteArray>& transferKey() const { return transferKey_; }
    void setTransferKey(std::optional<QByteArray> key) { transferKey_ = std::move(key); }

    bool unlockInProgress() const { return unlockInProgress_.value_or(false); }
    void setUnlockInProgress(bool value) {
        if (unlockInProgress_ == value)
            return;
        unlockInProgress_ = value;
        Q_EMIT changed();
    }

Q_SIGNALS:
    void changed();

private:
    models::TrayView view_ = models::TrayView::Empty;
    std::optional<QByteArray> transferKey_;
    std::optional<bool> unlockInProgress_;
};

}  // namespace tessary::state
