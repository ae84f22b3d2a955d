#pragma once

#include "ui/kit/Debouncer.h"
#include "ui/kit/DropdownLogic.h"

#include <QFrame>
#include <QPointer>
#include <QWidget>

class QCheckBox;
class QLabel;
class QLineEdit;
class QPushButton;
class QVBoxLayout;

namespace tessary::kit {

// The kit's drop-down field: a titled tile whose face opens a menu anchored 2 px under it, as wide as the
// face and at most 250 high. The single variant reports the chosen value; the multi variant ticks any
// number of entries (with select-all) and shows them as removable chips. A filter field (typing filters
// 250 ms after the last key) shows with two entries or more when asked for.
class Dropdown : public QWidget {
    Q_OBJECT
public:
    enum class Mode { Single, Multi };
    struct Options {
        QString label;  // text key; no title row when null
        bool required = false;
        QString hint;  // text key shown while nothing is selected
        bool searchEnabled = false;
        bool enabled = true;
        Scheduler* scheduler = nullptr;
    };

    Dropdown(QList<DropdownEntry> entries, Options options, QWidget* parent = nullptr, Mode mode = Mode::Single);

    void setValue(const QVariant& value);
    QVariant value() const { return value_; }
    void setSelection(const QStringList& selection);
    QStringList selection() const { return selection_; }

    void openMenu();
    void closeMenu();
    bool isMenuOpen() const { return !menu_.isNull() && menu_->isVisible(); }
    QFrame* menu() const { return menu_; }
    QPushButton* face() const { return face_; }
    QString faceText() const;
    // The entries the open menu shows after filtering.
    QList<DropdownEntry> shownEntries() const { return filtered_; }
    void setFilterText(const QString& text);

Q_SIGNALS:
    void changed(const QVariant& value);
    void selectionChanged(const QStringList& selection);
    void menuStateChanged(bool open);

private:
    void buildRows();
    void refreshFace();

    QList<DropdownEntry> entries_;
    QList<DropdownEntry> filtered_;
    Options options_;
    Mode mode_;
    QVariant value_;
    QStringList selection_;
    QPushButton* face_;
    QWidget* chips_ = nullptr;
    QPointer<QFrame> menu_;
    QLineEdit* filter_ = nullptr;
    QVBoxLayout* rows_ = nullptr;
    QCheckBox* selectAll_ = nullptr;
    Debouncer debouncer_;
};

}  // namespace tessary::kit
