#pragma once

#include "ui/kit/Debouncer.h"

#include <QMargins>
#include <QWidget>

#include <functional>

class QLabel;
class QLineEdit;
class QPlainTextEdit;
class QVBoxLayout;

namespace tessary::kit {

// The labelled desktop field tile: a title row (label, required marker, "Optional" mark, info icon) above
// a field with optional suffix and trailing controls. Changes reach the screen through changed(), 500 ms
// after the last keystroke; every such change also tells the lock service that the user is active.
class TextFieldTile : public QWidget {
    Q_OBJECT
public:
    using Validator = std::function<QString(const QString&)>;  // the error text, or empty when valid

    struct Options {
        QString label;  // text key; null hides the title row
        QString hint;   // text key
        QString labelText;
        bool readOnly = false;
        bool obscure = false;
        int maxLines = 1;
        bool showOptional = false;
        QString infoTooltip;  // null: no info icon
        Validator validator;  // its presence shows the required marker
        QWidget* suffix = nullptr;
        QWidget* trailing = nullptr;
        int trailingSpacing = 12;
        QMargins contentPadding{20, 0, 20, 10};
        int debounceMs = 500;
        Scheduler* scheduler = nullptr;
    };

    explicit TextFieldTile(Options options, QWidget* parent = nullptr);

    QString text() const;
    void setText(const QString& text);
    void setReadOnly(bool readOnly);
    bool isReadOnly() const { return options_.readOnly; }

    // Runs the validator; shows its message under the field (hidden while the field has focus, where only
    // the error border shows). True when valid or without a validator.
    bool validate();
    QString errorText() const { return error_; }

    QLineEdit* lineEdit() const { return line_; }
    QPlainTextEdit* textEdit() const { return multi_; }
    QWidget* field() const;
    QVBoxLayout* body() const { return body_; }
    QWidget* suffix() const { return options_.suffix; }

Q_SIGNALS:
    void changed(const QString& text);
    void submitted(const QString& text);

protected:
    bool eventFilter(QObject* watched, QEvent* event) override;

private:
    void onEdited();
    void showError();

    Options options_;
    QLineEdit* line_ = nullptr;
    QPlainTextEdit* multi_ = nullptr;
    QLabel* errorLabel_ = nullptr;
    QVBoxLayout* body_ = nullptr;
    Debouncer debouncer_;
    QString error_;
};

}  // namespace tessary::kit
