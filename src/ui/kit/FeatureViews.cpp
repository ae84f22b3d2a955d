#include "ui/kit/FeatureViews.h"

#include "core/i18n/Translate.h"
#include "ui/kit/Buttons.h"
#include "ui/kit/DialogHost.h"
#include "ui/kit/Feedback.h"
#include "ui/kit/FormTiles.h"
#include "ui/kit/MarkdownText.h"
#include "ui/kit/NumberFieldTile.h"
#include "ui/kit/SettingsLogic.h"
#include "ui/kit/TextFieldTile.h"
#include "ui/kit/ToggleSwitch.h"

#include <QCheckBox>
#include <QFrame>
#include <QHBoxLayout>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QRegularExpressionValidator>
#include <QVBoxLayout>

#include <algorithm>

namespace tessary::kit {

CheckoutForm::CheckoutForm(const QString& entryName, bool commentRequired, QWidget* parent) : QWidget(parent) {
    setObjectName(QStringLiteral("checkoutForm"));
    auto* column = new QVBoxLayout(this);
    column->setContentsMargins(0, 0, 0, 0);
    TextFieldTile::Options name;
    name.label = QStringLiteral("lblName");
    name.readOnly = true;
    auto* nameField = new TextFieldTile(name, this);
    nameField->setText(entryName);
    column->addWidget(nameField);
    TextFieldTile::Options comment;
    comment.label = QStringLiteral("lblComments");
    comment.maxLines = 6;
    if (commentRequired) {
        comment.validator = [](const QString& text) {
            return text.isEmpty() ? translate(QStringLiteral("PleaseFillTheCommentSection")) : QString();
        };
    }
    comment_ = new TextFieldTile(comment, this);
    comment_->setObjectName(QStringLiteral("comment"));
    column->addWidget(comment_);

    auto* row = new QHBoxLayout;
    row->setContentsMargins(20, 0, 20, 10);
    box_ = new QCheckBox(translate(QStringLiteral("lblAutomaticCheckInAfter")), this);
    box_->setObjectName(QStringLiteral("autoCheckIn"));
    box_->setAccessibleName(box_->text());
    row->addWidget(box_);
    TextFieldTile::Options minutes;
    minutes.contentPadding = QMargins();
    minutes_ = new NumberFieldTile(minutes, {0, std::nullopt}, QStringLiteral("lblMinutes"), this);
    minutes_->setObjectName(QStringLiteral("minutes"));
    minutes_->setFixedWidth(130);
    minutes_->setReadOnly(true);
    row->addWidget(minutes_);
    row->addStretch(1);
    column->addLayout(row);
    connect(box_, &QCheckBox::toggled, this, [this](bool on) {
        autoCheckIn_ = on;
        minutes_->setReadOnly(!on);
        Q_EMIT autoCheckInChanged(on);
    });
}

QString CheckoutForm::comment() const {
    return comment_->text();
}

QString CheckoutForm::minutes() const {
    return minutes_->text();
}

bool CheckoutForm::validate() {
    return comment_->validate();
}

DraevoNotificationSettings::DraevoNotificationSettings(const QString& serverUrl, int enabledLocalNotifications,
                                                       std::function<void(int)> store,
                                                       std::function<void(const QUrl&)> open, QWidget* parent)
    : QWidget(parent), value_(enabledLocalNotifications) {
    setObjectName(QStringLiteral("draevoNotificationSettings"));
    auto* column = new QVBoxLayout(this);
    switch_ = new SwitchTile(QStringLiteral("lblDisplayAlertMessage"), value_ == 1, this,
                             QStringLiteral("ThisWillShowAMessageWhenANewQuorvaneServerNotificationIsReceived"));
    column->addWidget(switch_);
    connect(switch_, &SwitchTile::toggled, this, [this, store](bool on) {
        value_ = on ? 1 : 0;
        if (store)
            store(value_);
    });
    QPushButton* button =
        makeButton(QStringLiteral("lblOpenInBrowser"), ButtonVariant::Text, ButtonSize::Medium, this, qIcon(60335));
    button->setLayoutDirection(Qt::RightToLeft);
    const QUrl page(SettingsLogic::notificationPreferencesUrl(serverUrl));
    connect(button, &QPushButton::clicked, this, [page, open] {
        if (open && MarkdownText::isSafeLink(page))
            open(page);
    });
    BannerMessage::Options banner;
    banner.icon = qIcon(60243);
    banner.accent = QColor::fromRgba(0xFF0168C3);
    banner.gradientStop = 0.005;
    banner.trailing = button;
    auto* message = new BannerMessage(QStringLiteral("FullNotificationPreferencesAreAvailableOnTheWeb"), banner, this);
    message->setMaximumWidth(800);
    column->addWidget(message);
    column->addStretch(1);
}

QFuture<std::optional<QStringList>> showNumberMatchingDialog(QWidget* window, const QString& title,
                                                             const QString& messageKey, const QString& declineLabel,
                                                             const QString& approveLabel,
                                                             const QString& prefilledNumber) {
    auto* card = new QFrame;
    card->setObjectName(QStringLiteral("numberMatchingDialog"));
    card->setProperty("kitRole", QStringLiteral("dialog"));
    card->setFixedWidth(360);
    auto* column = new QVBoxLayout(card);
    column->setContentsMargins(20, 20, 20, 16);
    column->setSpacing(12);
    auto* heading = new QLabel(title.isNull() ? QStringLiteral("Sign-in request") : title, card);
    heading->setProperty("kitRole", QStringLiteral("formTitle"));
    column->addWidget(heading);
    auto* message = new QLabel(translate(messageKey), card);
    message->setWordWrap(true);
    column->addWidget(message);
    auto* number = new QLineEdit(prefilledNumber, card);
    number->setObjectName(QStringLiteral("number"));
    number->setAccessibleName(translate(QStringLiteral("Enter number")));
    number->setPlaceholderText(translate(QStringLiteral("Enter number")));
    number->setValidator(new QRegularExpressionValidator(QRegularExpression(QStringLiteral("[0-9]*")), number));
    column->addWidget(number);
    auto* row = new QHBoxLayout;
    row->addStretch(1);
    QPushButton* decline = makeButton(declineLabel, ButtonVariant::Text, ButtonSize::Medium, card);
    decline->setObjectName(QStringLiteral("decline"));
    QPushButton* approve = makeButton(approveLabel, ButtonVariant::Text, ButtonSize::Medium, card);
    approve->setObjectName(QStringLiteral("approve"));
    row->addWidget(decline);
    row->addWidget(approve);
    column->addLayout(row);
    card->adjustSize();
    ModalLayer* layer = DialogHost::of(window).show(card, {}, false);
    QObject::connect(decline, &QPushButton::clicked, layer, [layer] { layer->finish(QVariant()); });
    QObject::connect(approve, &QPushButton::clicked, layer,
                     [layer, number] { layer->finish(QStringList{number->text()}); });
    return layer->future().then([](const QVariant& value) -> std::optional<QStringList> {
        if (!value.isValid())
            return std::nullopt;
        return value.toStringList();
    });
}

QStringList sortedMemberNames(QStringList names) {
    std::stable_sort(names.begin(), names.end(),
                     [](const QString& a, const QString& b) { return a.toLower() < b.toLower(); });
    return names;
}

}  // namespace tessary::kit
