#pragma once

#include <QWidget>

class QAbstractItemModel;
class QLabel;

namespace tessary::kit {
class IconButton;
}

namespace tessary::ui {

class DesktopEntryPasswordHistoryDataTableSource;

// The value cell of one password-history row: the value (masked unless revealed) and the button that
// reveals or masks it. The cell follows its row in the table source.
class PasswordRevealCell : public QWidget {
    Q_OBJECT
public:
    PasswordRevealCell(DesktopEntryPasswordHistoryDataTableSource& source, int row, QWidget* parent = nullptr);

    // What a row without value shows.
    static QString noValue();

    int row() const { return row_; }
    QLabel* valueLabel() const { return label_; }
    kit::IconButton* revealButton() const { return button_; }

private:
    void refresh();

    DesktopEntryPasswordHistoryDataTableSource& source_;
    int row_;
    QLabel* label_;
    kit::IconButton* button_;
};

}  // namespace tessary::ui
