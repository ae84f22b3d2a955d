#include "ui/desktop/pending/StatusCards.h"

#include "core/i18n/Translate.h"
#include "ui/kit/AssetManager.h"
#include "ui/kit/Buttons.h"
#include "ui/kit/Theme.h"

#include <QHBoxLayout>
#include <QLabel>
#include <QPushButton>
#include <QVBoxLayout>

namespace tessary::pending {

QWidget* framedCard(QWidget* parent) {
    auto* card = new QWidget(parent);
    card->setObjectName(QStringLiteral("statusCard"));
    card->setAttribute(Qt::WA_StyledBackground);
    const kit::Theme& theme = kit::Theme::of(parent);
    card->setStyleSheet(
        QStringLiteral("#statusCard { background: %1; border: 1px solid %2; border-radius: 12px; }")
            .arg(theme.color(kit::Token::fillCard).name(), theme.color(kit::Token::borderDefault).name()));
    return card;
}

void useTextColours(QWidget* view) {
    const kit::Theme& theme = kit::Theme::of(view);
    view->setStyleSheet(QStringLiteral("QLabel { color: %1; } QLabel[secondary=\"true\"] { color: %2; }")
                            .arg(theme.color(kit::Token::text400).name(), theme.color(kit::Token::text200).name()));
}

QLabel* picture(const QString& name, int size, QWidget* parent) {
    auto* label = new QLabel(parent);
    label->setObjectName(name);
    label->setPixmap(kit::AssetManager::svg(name + QStringLiteral(".png"), size, size, label->devicePixelRatioF()));
    label->setFixedSize(size, size);
    return label;
}

QLabel* boldTitle(const QString& textKey, int pointSize, QWidget* parent) {
    auto* label = new QLabel(translate(textKey), parent);
    label->setObjectName(textKey);
    label->setWordWrap(true);
    QFont font = label->font();
    font.setBold(true);
    font.setPointSize(pointSize);
    label->setFont(font);
    return label;
}

QLabel* bodyText(const QString& text, QWidget* parent) {
    auto* label = new QLabel(text, parent);
    label->setWordWrap(true);
    label->setAlignment(Qt::AlignJustify | Qt::AlignTop);
    return label;
}

QWidget* spaceCard(const QString& name, const QString& address, QPushButton*& loginButton, QWidget* parent) {
    QWidget* card = framedCard(parent);
    auto* row = new QHBoxLayout(card);
    row->setContentsMargins(16, 12, 16, 12);
    auto* texts = new QVBoxLayout();
    texts->setSpacing(2);
    auto* nameLabel = new QLabel(card);
    nameLabel->setObjectName(QStringLiteral("spaceName"));
    QFont font = nameLabel->font();
    font.setBold(true);
    nameLabel->setFont(font);
    // One line each, cut with an ellipsis to the room the card leaves them.
    nameLabel->setText(nameLabel->fontMetrics().elidedText(name, Qt::ElideRight, 360));
    nameLabel->setToolTip(name);
    auto* addressLabel = new QLabel(card);
    addressLabel->setObjectName(QStringLiteral("spaceAddress"));
    addressLabel->setText(addressLabel->fontMetrics().elidedText(address, Qt::ElideRight, 360));
    addressLabel->setToolTip(address);
    addressLabel->setProperty("secondary", true);
    texts->addWidget(nameLabel);
    texts->addWidget(addressLabel);
    row->addLayout(texts, 1);
    loginButton =
        kit::makeButton(QStringLiteral("lblLogin"), kit::ButtonVariant::Filled, kit::ButtonSize::Medium, card);
    loginButton->setObjectName(QStringLiteral("login"));
    row->addWidget(loginButton);
    return card;
}

}  // namespace tessary::pending
