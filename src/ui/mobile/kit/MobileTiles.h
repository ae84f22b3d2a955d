#pragma once

#include "ui/kit/Debouncer.h"
#include "ui/kit/Icons.h"
#include "ui/kit/MoreTiles.h"

#include <QFuture>
#include <QMargins>
#include <QVariant>
#include <QWidget>

#include <functional>
#include <optional>

class QComboBox;
class QLabel;
class QLineEdit;

namespace tessary::kit {
class ToggleSwitch;
}

namespace tessary::mobile {

// The labelled field tile of phone forms: a small title row (with the required marker when validated)
// over a field with the phone decoration. Changes reach changed() 500 ms after the last keystroke and
// tell the lock service that the user is active.
class MobileTextFieldTile : public QWidget {
    Q_OBJECT
public:
    struct Options {
        QString label;  // text key; null: no title row
        QString hint;   // text key
        bool readOnly = false;
        bool obscure = false;
        bool showOptional = false;
        std::function<QString(const QString&)> validator;
        QWidget* suffix = nullptr;
        QMargins contentPadding{10, 10, 10, 5};
        kit::Scheduler* scheduler = nullptr;
    };
    explicit MobileTextFieldTile(Options options, QWidget* parent = nullptr);
    QLineEdit* field() const { return field_; }
    QString text() const;
    void setText(const QString& text);

Q_SIGNALS:
    void changed(const QString& text);

private:
    Options options_;
    QLineEdit* field_;
    kit::Debouncer debouncer_;
};

// A digits-only port field with a "Default" button that puts the default port back (without reporting a
// change) and moves the cursor to the end.
class MobilePortTile : public QWidget {
    Q_OBJECT
public:
    MobilePortTile(const QString& labelKey, const QString& defaultPort, QWidget* parent = nullptr,
                   kit::Scheduler* scheduler = nullptr);
    MobileTextFieldTile* field() const { return field_; }
    void restoreDefault();

Q_SIGNALS:
    void changed(const QString& text);

private:
    QString default_;
    MobileTextFieldTile* field_;
};

// The drop-down tile of phone forms: a title row over a drop-down of choices. It shows the given value
// when a choice has it, the hint when one is set, else the first choice (without telling the caller);
// struck-through choices are drawn struck through; an empty list offers only "no results".
class MobileDropdown : public QWidget {
    Q_OBJECT
public:
    MobileDropdown(const QString& labelKey, const QList<kit::DropdownValue>& items, const std::optional<QString>& value,
                   const QString& hint = {}, bool enabled = true, QWidget* parent = nullptr);
    QComboBox* box() const { return box_; }

Q_SIGNALS:
    void changed(const QString& value);

private:
    QComboBox* box_;
};

// A switch row with a title and an optional subtitle.
class MobileSwitchTile : public QWidget {
    Q_OBJECT
public:
    MobileSwitchTile(const QString& labelKey, bool value, const QString& subtitleKey = {}, QWidget* parent = nullptr);
    kit::ToggleSwitch* toggle() const { return switch_; }

Q_SIGNALS:
    void toggled(bool value);

private:
    kit::ToggleSwitch* switch_;
};

// The spin-box arithmetic: a step stays within the bounds.
struct SpinLogic {
    static double step(double value, double delta, double min, double max);
};

// A number with minus and plus buttons between a lower and an upper bound.
class MobileSpinBox : public QWidget {
    Q_OBJECT
public:
    MobileSpinBox(const QString& labelKey, double value, double min, double max, QWidget* parent = nullptr);
    double value() const { return value_; }
    void stepBy(double delta);

Q_SIGNALS:
    void valueChanged(double value);

private:
    double value_;
    double min_;
    double max_;
    QLabel* text_;
};

// One row of the phone menu: icon, title, optional subtitle, a selection bar when selected, a busy
// indicator while loading and a trailing arrow.
class MobileMenuItem : public QWidget {
    Q_OBJECT
public:
    struct Options {
        kit::Icon icon;
        QString subtitle;
        bool selected = false;
        bool enabled = true;
        bool loading = false;
        bool showTrailing = true;
    };
    MobileMenuItem(const QString& titleKey, Options options, QWidget* parent = nullptr);
    QSize sizeHint() const override { return {360, 65}; }

Q_SIGNALS:
    void tapped();

protected:
    void paintEvent(QPaintEvent* event) override;
    void mouseReleaseEvent(QMouseEvent* event) override;

private:
    QString title_;
    Options options_;
};

// The phone screens' scaffold: an app bar whose leading button opens the menu drawer or goes back, over
// the body.
class MobileScaffold : public QWidget {
    Q_OBJECT
public:
    enum class Leading { Drawer, Back, None };
    MobileScaffold(const QString& title, QWidget* body, Leading leading = Leading::Drawer, QWidget* parent = nullptr);

Q_SIGNALS:
    void drawerToggled();
    void back();
};

// The phone's full-width sheet that slides up from the bottom: a title bar with a close button and an
// optional save action over a scrolling body; heightRatio of the window high.
struct BottomSheetOptions {
    double heightRatio = 0.8;
    bool hideTitle = false;
    bool dismissible = true;
    bool popAfterSave = true;
    std::function<void()> save;
};
QFuture<QVariant> showBottomSheet(QWidget* window, const QString& titleKey, QWidget* content,
                                  BottomSheetOptions options = {});

}  // namespace tessary::mobile
