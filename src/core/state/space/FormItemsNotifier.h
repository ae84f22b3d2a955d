#pragma once

#include <QObject>

namespace tessary::state {

// The message forms' page navigator and the two buttons the history and import views enable: the primary
// action (restore or save) and delete.
class FormItemsNotifier : public QObject {
    Q_OBJECT

public:
    using QObject::QObject;

    int navigatorPageIndex() const { return pageIndex_; }
    void setNavigatorPageIndex(int index) { set(pageIndex_, index); }
    bool primaryActionEnabled() const { return primaryAction_; }
    void setPrimaryActionEnabled(bool value) { set(primaryAction_, value); }
    bool deleteEnabled() const { return delete_; }
    void setDeleteEnabled(bool value) { set(delete_, value); }

Q_SIGNALS:
    void changed();

private:
    template <typename T>
    void set(T& member, T value) {
        if (member == value)
            return;
        member = value;
        Q_EMIT changed();
    }

    int pageIndex_ = 0;
    bool primaryAction_ = false;
    bool delete_ = false;
};

}  // namespace tessary::state
