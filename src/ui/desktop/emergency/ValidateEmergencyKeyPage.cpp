#include "ui/desktop/emergency/ValidateEmergencyKeyPage.h"

#include "core/i18n/Translate.h"
#include "core/services/business/EmergencyKeyNotifier.h"
#include "ui/desktop/emergency/EmergencyKeyBottomBar.h"
#include "ui/kit/BusyIndicator.h"
#include "ui/kit/Buttons.h"
#include "ui/kit/Icons.h"
#include "ui/kit/TextFieldTile.h"
#include "ui/kit/TextStyles.h"
#include "ui/kit/Theme.h"

#include <QHBoxLayout>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QVBoxLayout>

namespace tessary::ui {
namespace {

const kit::Icon kInfo = kit::materialIcon(0xe88f);     // info_outline
const kit::Icon kSuccess = kit::materialIcon(0xe86c);  // check_circle
const kit::Icon kError = kit::materialIcon(0xe000);    // error

}  // namespace

ValidateEmergencyKeyPage::ValidateEmergencyKeyPage(services::EmergencyKeyNotifier& notifier, QWidget* parent)
    : QWidget(parent), notifier_(notifier), version_(notifier.state().emergencyKeyVersion.value_or(0)) {
    setObjectName(QStringLiteral("validateKit"));
    auto* page = new QVBoxLayout(this);
    page->setContentsMargins(0, 0, 0, 0);
    page->setSpacing(0);

    auto* content = new QVBoxLayout;
    content->setContentsMargins(25, 25, 25, 25);
    content->setSpacing(0);
    content->addWidget(kit::makeTextLabel(translate(QStringLiteral("lblValidateYourEmergencyKit")), 18, 600,
                                          kit::TextTone::Strong, this));
    content->addSpacing(4);
    content->addWidget(kit::makeTextLabel(translate(QStringLiteral("TestYourEmergencyKitToEnsureItIsValid")), 14, 400,
                                          kit::TextTone::Muted, this));
    content->addSpacing(25);

    auto* versionRow = new QHBoxLayout;
    versionRow->setSpacing(6);
    QLabel* versionLabel = kit::makeTextLabel(translate(QStringLiteral("lblEmergencyCode")) + QStringLiteral(" (") +
                                                  translate(QStringLiteral("lblVersion")) + QStringLiteral(" ") +
                                                  QString::number(version_) + QStringLiteral(")"),
                                              14, 400, kit::TextTone::Strong, this);
    versionLabel->setObjectName(QStringLiteral("versionLabel"));
    versionLabel->setWordWrap(false);
    versionRow->addWidget(versionLabel);
    auto* info = new QLabel(this);
    info->setObjectName(QStringLiteral("versionInfo"));
    kit::Theme::follow(info, [info](const kit::Theme& theme) {
        info->setPixmap(kit::Icons::pixmap(kInfo, 16, theme.color(kit::Token::icon200), info->devicePixelRatioF()));
    });
    info->setToolTip(translate(QStringLiteral("OnlyTheLatestGeneratedVersionIsValid")));
    versionRow->addWidget(info);
    versionRow->addStretch(1);
    content->addLayout(versionRow);
    content->addSpacing(8);

    auto* suffix = new QWidget(this);
    auto* suffixRow = new QHBoxLayout(suffix);
    suffixRow->setContentsMargins(0, 0, 4, 0);
    suffixRow->setSpacing(8);
    resultIcon_ = new QLabel(suffix);
    resultIcon_->setObjectName(QStringLiteral("resultIcon"));
    resultIcon_->hide();
    suffixRow->addWidget(resultIcon_);
    validate_ =
        kit::makeButton(QStringLiteral("lblValidate"), kit::ButtonVariant::Text, kit::ButtonSize::Small, suffix);
    validate_->setObjectName(QStringLiteral("validateButton"));
    suffixRow->addWidget(validate_);
    spinner_ = new kit::BusyIndicator(16, suffix);
    spinner_->setObjectName(QStringLiteral("validateSpinner"));
    spinner_->hide();
    suffixRow->addWidget(spinner_);

    kit::TextFieldTile::Options options;
    options.suffix = suffix;
    options.contentPadding = QMargins(0, 0, 0, 0);
    options.debounceMs = 0;
    field_ = new kit::TextFieldTile(options, this);
    field_->setObjectName(QStringLiteral("emergencyKeyField"));
    field_->lineEdit()->setObjectName(QStringLiteral("emergencyKeyInput"));
    field_->lineEdit()->setAccessibleName(translate(QStringLiteral("lblEmergencyCode")));
    content->addWidget(field_);
    content->addStretch(1);
    page->addLayout(content, 1);

    bottomBar_ = new EmergencyKeyBottomBar(models::BusinessDialogEmergencyKeyActions::validateKit, notifier_, this);
    page->addWidget(bottomBar_);

    connect(field_->lineEdit(), &QLineEdit::textChanged, this, [this](const QString& value) {
        canValidate_ = !value.isEmpty();
        refresh();
    });
    connect(field_->lineEdit(), &QLineEdit::returnPressed, this, &ValidateEmergencyKeyPage::validateKey);
    connect(validate_, &QPushButton::clicked, this, &ValidateEmergencyKeyPage::validateKey);
    refresh();
}

QLineEdit* ValidateEmergencyKeyPage::keyField() const {
    return field_->lineEdit();
}

void ValidateEmergencyKeyPage::validateKey() {
    if (!canValidate_ || validating_)
        return;
    canValidate_ = false;
    validating_ = true;
    refresh();
    const QString typed = field_->lineEdit()->text();
    QFuture<bool> test = tester_ ? tester_(typed) : notifier_.validateKey(typed);
    test.then(this, [this](bool valid) {
        notifier_.setIsKeyValid(valid);
        result_ = valid;
        canValidate_ = !field_->lineEdit()->text().isEmpty();
        validating_ = false;
        refresh();
    });
}

void ValidateEmergencyKeyPage::refresh() {
    const kit::Theme& theme = kit::Theme::of(this);
    validate_->setEnabled(canValidate_);
    validate_->setVisible(!validating_);
    spinner_->setVisible(validating_);
    resultIcon_->setVisible(result_.has_value());
    if (result_) {
        const bool valid = *result_;
        resultIcon_->setPixmap(kit::Icons::pixmap(valid ? kSuccess : kError, 20,
                                                  theme.color(valid ? kit::Token::iconSuccess : kit::Token::textError),
                                                  devicePixelRatioF()));
        resultIcon_->setToolTip(translate(valid ? QStringLiteral("lblValidCode") : QStringLiteral("lblInvalidCode")));
    }
}

}  // namespace tessary::ui
