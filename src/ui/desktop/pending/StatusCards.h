#pragma once

#include <QString>

class QLabel;
class QPushButton;
class QWidget;

namespace tessary::pending {

// The pieces the pending and deploying views share: a framed card, a picture of ours, and the inner card
// with a space's name over its address and a log-in button on their right.
QWidget* framedCard(QWidget* parent);
// The view's texts in the theme's text colours (secondary ones marked with the "secondary" property),
// whatever colour the surroundings give labels. The frame makes the view again at every change of screen.
void useTextColours(QWidget* view);
// One of our pictures by its base name ("relax" is "relax.png" among the kit's assets).
QLabel* picture(const QString& name, int size, QWidget* parent);
QLabel* boldTitle(const QString& textKey, int pointSize, QWidget* parent);
QLabel* bodyText(const QString& text, QWidget* parent);
QWidget* spaceCard(const QString& name, const QString& address, QPushButton*& loginButton, QWidget* parent);

}  // namespace tessary::pending
