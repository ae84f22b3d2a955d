#pragma once

#include "ui/kit/Icons.h"

#include <QPushButton>
#include <QString>

class QBoxLayout;

namespace tessary::kit {

// Button families and sizes of the kit. The style sheet draws them from the "kitVariant" and "kitSize"
// dynamic properties, so a screen only names the family it wants.
enum class ButtonVariant { Filled, Elevated, Outlined, Text, Secondary, Destructive, OutlinedDestructive, Link };
enum class ButtonSize { Small, Medium, Large };

QString variantName(ButtonVariant variant);

// Gives a button a family and size and re-polishes it so the change shows at once.
void setButtonStyle(QPushButton* button, ButtonVariant variant, ButtonSize size = ButtonSize::Medium);

// A button with a translated label (a text that is no key shows unchanged), a family, a size and an
// optional icon drawn in the label colour of the family. Object and accessible names are set from the key.
QPushButton* makeButton(const QString& labelKey, ButtonVariant variant = ButtonVariant::Filled,
                        ButtonSize size = ButtonSize::Medium, QWidget* parent = nullptr, Icon icon = {});

// Desktop button rows run right to left: the first button stands at the right edge, each further one to
// its left. Adds a stretch and then the buttons to a horizontal layout.
void addDesktopButtons(QBoxLayout* row, const QList<QWidget*>& buttons, int spacing = 8);

}  // namespace tessary::kit
