#pragma once

#include "ui/kit/TapTile.h"

#include "ui/kit/Debouncer.h"
#include "ui/kit/Icons.h"

#include <QWidget>

class QCheckBox;
class QLabel;
class QLineEdit;
class QVBoxLayout;

namespace tessary::kit {

class ToggleSwitch;
class NumberFieldTile;

// A labelled switch with an optional second line; the switch stands after the label unless asked first.
class SwitchTile : public QWidget {
    Q_OBJECT
public:
    SwitchTile(const QString& labelKey, bool value, QWidget* parent = nullptr, const QString& subLabel = {},
               bool switchBeforeText = false);
    ToggleSwitch* toggle() const { return switch_; }
    void setValue(bool value);

Q_SIGNALS:
    void toggled(bool value);

private:
    ToggleSwitch* switch_;
};

// A labelled checkbox with optional subtitle and extra controls; inactive fields ignore clicks and show
// their label in the faint colour.
class CheckboxField : public QWidget {
    Q_OBJECT
public:
    struct Options {
        QString subtitle;  // text key
        bool isActive = true;
        QWidget* prefix = nullptr;
        QWidget* suffix = nullptr;
        QMargins padding{12, 0, 12, 0};
    };
    CheckboxField(const QString& labelKey, bool value, Options options, QWidget* parent = nullptr);
    QCheckBox* checkbox() const { return box_; }
    void setValue(bool value);

Q_SIGNALS:
    void toggled(bool value);

private:
    QCheckBox* box_;
};

// A collapsible section of a desktop form, open at first, with its title in the primary colour.
class FormExpansionTile : public QWidget {
    Q_OBJECT
public:
    FormExpansionTile(const QString& titleKey, const QList<QWidget*>& children, QWidget* parent = nullptr);
    bool isExpanded() const;
    void setExpanded(bool expanded);

private:
    QWidget* content_;
    QWidget* header_;
};

// An entry of the side menu of a desktop entry form.
class EntryFormMenuTile : public TapTile {
    Q_OBJECT
public:
    EntryFormMenuTile(Icon icon, const QString& labelKey, bool selected, QWidget* parent = nullptr);
    void setSelected(bool selected) {
        selected_ = selected;
        update();
    }
    bool isSelected() const { return selected_; }

protected:
    void paintEvent(QPaintEvent* event) override;

private:
    Icon icon_;
    QString label_;
    bool selected_;
};

// One character-class row of the password generator: a checkbox that includes the class and a minimum
// count. Unticking sets the count to 0 and reports 0 before reporting the new state; count edits are
// reported 450 ms after typing pauses.
class PasswordGeneratorParameter : public QWidget {
    Q_OBJECT
public:
    PasswordGeneratorParameter(const QString& label, bool checked, bool enabled, QWidget* parent = nullptr,
                               Scheduler* scheduler = nullptr);
    QCheckBox* checkbox() const { return box_; }
    NumberFieldTile* count() const { return count_; }

Q_SIGNALS:
    void countChanged(int count);
    void checkedChanged(bool checked);

private:
    void updateEditable();

    QCheckBox* box_;
    NumberFieldTile* count_;
    bool enabled_;
    Debouncer debouncer_;
};

}  // namespace tessary::kit
