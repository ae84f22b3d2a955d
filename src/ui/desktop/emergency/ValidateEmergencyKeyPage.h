#pragma once

#include <QFuture>
#include <QWidget>

#include <functional>

#include <optional>

class QLabel;
class QLineEdit;
class QPushButton;

namespace tessary::kit {
class BusyIndicator;
class TextFieldTile;
}  // namespace tessary::kit

namespace tessary::services {
class EmergencyKeyNotifier;
}

namespace tessary::ui {

class EmergencyKeyBottomBar;

// The key test page of the emergency-key dialog: the kit's version, a field for the key with its validate
// button, and the result of the last test. Each page starts fresh: empty field, button disabled, no result.
class ValidateEmergencyKeyPage : public QWidget {
    Q_OBJECT
public:
    explicit ValidateEmergencyKeyPage(services::EmergencyKeyNotifier& notifier, QWidget* parent = nullptr);

    QLineEdit* keyField() const;
    QPushButton* validateButton() const { return validate_; }
    bool isValidating() const { return validating_; }
    std::optional<bool> lastResult() const { return result_; }
    EmergencyKeyBottomBar* bottomBar() const { return bottomBar_; }

    void validateKey();

    // What tests a typed key (the emergency-key state's test unless replaced, as tests do).
    using KeyTester = std::function<QFuture<bool>(const QString& typedKey)>;
    void setKeyTester(KeyTester tester) { tester_ = std::move(tester); }

private:
    void refresh();

    services::EmergencyKeyNotifier& notifier_;
    KeyTester tester_;
    qint64 version_;
    bool validating_ = false;
    bool canValidate_ = false;
    std::optional<bool> result_;
    kit::TextFieldTile* field_;
    QLabel* resultIcon_;
    QPushButton* validate_;
    kit::BusyIndicator* spinner_;
    EmergencyKeyBottomBar* bottomBar_;
};

}  // namespace tessary::ui
