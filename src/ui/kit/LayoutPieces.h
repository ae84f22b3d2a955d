#pragma once

#include "ui/kit/Icons.h"
#include "ui/kit/TapTile.h"

#include <QFrame>
#include <QWidget>

#include <functional>

class QScrollArea;
class QTabWidget;

namespace tessary::kit {

// The page frame of desktop screens: a header row (back button, icon, title and subtitle, trailing
// control) over a scrolling body.
class DesktopLayout : public QWidget {
    Q_OBJECT
public:
    struct Options {
        QString title;     // shown untranslated
        QString subtitle;  // text key
        Icon avatarIcon;
        QWidget* leading = nullptr;
        QWidget* trailing = nullptr;
        bool showBack = false;
        std::function<void()> backFunction;
        bool showHeader = true;
        QMargins bodyPadding{10, 0, 10, 20};
    };
    DesktopLayout(QWidget* child, Options options, QWidget* parent = nullptr);

Q_SIGNALS:
    void back();
};

// The view header: icon, translated title and subtitle, trailing controls; 65 high.
class HeaderContainer : public QFrame {
    Q_OBJECT
public:
    HeaderContainer(Icon icon, const QString& titleKey, const QString& subtitleKey = {},
                    const QList<QWidget*>& trailing = {}, QWidget* parent = nullptr);
};

// A large tile of the report and administration menus: a 64-point icon over a title; disabled tiles
// neither highlight nor react.
class SectionIcon : public TapTile {
    Q_OBJECT
public:
    SectionIcon(const QString& title, Icon icon, bool disabled = false, QWidget* parent = nullptr);
    QSize sizeHint() const override { return {130, 140}; }

protected:
    void paintEvent(QPaintEvent* event) override;

private:
    QString title_;
    Icon icon_;
    bool disabled_;
};

// Tabs inside forms: a strip of translated titles over their views.
QTabWidget* makeTabBar(const QStringList& titleKeys, const QList<QWidget*>& views, QWidget* parent = nullptr);

}  // namespace tessary::kit
