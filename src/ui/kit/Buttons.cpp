#include "ui/kit/Buttons.h"

#include "core/i18n/Translate.h"
#include "ui/kit/Theme.h"

#include <QBoxLayout>
#include <QStyle>

namespace tessary::kit {

QString variantName(ButtonVariant variant) {
    switch (variant) {
        case ButtonVariant::Filled:
            return QStringLiteral("filled");
        case ButtonVariant::Elevated:
            return QStringLiteral("elevated");
        case ButtonVariant::Outlined:
            return QStringLiteral("outlined");
        case ButtonVariant::Text:
            return QStringLiteral("text");
        case ButtonVariant::Secondary:
            return QStringLiteral("secondary");
        case ButtonVariant::Destructive:
            return QStringLiteral("destructive");
        case ButtonVariant::OutlinedDestructive:
            return QStringLiteral("outlinedDestructive");
        case ButtonVariant::Link:
            return QStringLiteral("link");
    }
    return QStringLiteral("filled");
}

namespace {

QString sizeName(ButtonSize size) {
    switch (size) {
        case ButtonSize::Small:
            return QStringLiteral("small");
        case ButtonSize::Large:
            return QStringLiteral("large");
        case ButtonSize::Medium:
            break;
    }
    return QStringLiteral("medium");
}

Token labelToken(ButtonVariant variant) {
    switch (variant) {
        case ButtonVariant::Filled:
        case ButtonVariant::Destructive:
            return Token::textInverse;
        case ButtonVariant::OutlinedDestructive:
            return Token::textDanger;
        default:
            return Token::textBrand;
    }
}

int iconSize(ButtonSize size) {
    return size == ButtonSize::Small ? 12 : size == ButtonSize::Large ? 20 : 16;
}

}  // namespace

void setButtonStyle(QPushButton* button, ButtonVariant variant, ButtonSize size) {
    button->setProperty("kitVariant", variantName(variant));
    button->setProperty("kitSize", sizeName(size));
    button->setCursor(Qt::PointingHandCursor);
    button->style()->unpolish(button);
    button->style()->polish(button);
}

QPushButton* makeButton(const QString& labelKey, ButtonVariant variant, ButtonSize size, QWidget* parent, Icon icon) {
    auto* button = new QPushButton(translate(labelKey), parent);
    button->setObjectName(QStringLiteral("button_") + labelKey);
    button->setAccessibleName(translate(labelKey));
    setButtonStyle(button, variant, size);
    if (!icon.isNull()) {
        button->setIconSize(QSize(iconSize(size), iconSize(size)));
        Theme::follow(button, [button, icon, variant, size](const Theme& theme) {
            // Filled families draw white labels in both themes.
            const QColor color = (variant == ButtonVariant::Filled || variant == ButtonVariant::Destructive)
                                     ? QColor(Qt::white)
                                     : theme.color(labelToken(variant));
            QIcon glyph = Icons::icon(icon, iconSize(size), color);
            // Disabled buttons draw their icon in the disabled label colour, as their text.
            const QColor disabled = theme.color(Token::textDisabled);
            glyph.addPixmap(Icons::pixmap(icon, iconSize(size), disabled, 1.0), QIcon::Disabled);
            glyph.addPixmap(Icons::pixmap(icon, iconSize(size), disabled, 2.0), QIcon::Disabled);
            button->setIcon(glyph);
        });
    }
    return button;
}

void addDesktopButtons(QBoxLayout* row, const QList<QWidget*>& buttons, int spacing) {
    row->setSpacing(spacing);
    row->addStretch(1);
    for (auto it = buttons.crbegin(); it != buttons.crend(); ++it)
        row->addWidget(*it);
}

}  // namespace tessary::kit
