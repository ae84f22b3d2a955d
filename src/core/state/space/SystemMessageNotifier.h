#pragma once

#include <QObject>

namespace tessary::state {

// Whether a Draevo space's system-message dialog is on screen.
class SystemMessageNotifier : public QObject {
    Q_OBJECT

public:
    using QObject::QObject;

    bool isVisible() const { return visible_; }
    void setIsVisible(bool visible) {
        if (visible == visible_)
            return;
        visible_ = visible;
        Q_EMIT changed();
    }

Q_SIGNALS:
    void changed();

private:
    bool visible_ = false;
};

}  // namespace tessary::state
