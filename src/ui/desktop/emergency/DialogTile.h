#pragma once

#include "ui/kit/Icons.h"

#include <QFuture>
#include <QWidget>

#include <functional>

class QLabel;

namespace tessary::kit {
class BusyIndicator;
}

namespace tessary::ui {

// One choice of a dialog: an icon, a title and an optional subtitle (text keys) and a forward arrow, in a
// rounded box that lights up under the pointer. A tap runs the callback; while it runs the tile ignores
// further taps and, when it shows loading, a spinner takes the icon's place. Enter and Space tap it too.
class DialogTile : public QWidget {
    Q_OBJECT
public:
    DialogTile(const QString& titleKey, const QString& subtitleKey, kit::Icon icon,
               std::function<QFuture<void>()> onTap, bool showLoading, QWidget* parent = nullptr);

    bool isLoading() const { return loading_; }
    bool isHovered() const { return hovered_; }
    void tap();

protected:
    void paintEvent(QPaintEvent* event) override;
    void enterEvent(QEnterEvent* event) override;
    void leaveEvent(QEvent* event) override;
    void mouseReleaseEvent(QMouseEvent* event) override;
    void keyPressEvent(QKeyEvent* event) override;
    void changeEvent(QEvent* event) override;

private:
    void setLoading(bool loading);
    void refresh();

    kit::Icon icon_;
    std::function<QFuture<void>()> onTap_;
    bool showLoading_;
    bool hovered_ = false;
    bool loading_ = false;
    bool running_ = false;
    QLabel* iconLabel_;
    kit::BusyIndicator* spinner_;
    QLabel* title_;
    QLabel* subtitle_ = nullptr;
    QLabel* arrow_;
};

}  // namespace tessary::ui
