#pragma once

#include <QWidget>

class QLabel;
class QHBoxLayout;

namespace tessary::kit {

// The orange dot that marks a required input, with the translated "ThisValueIsRequired" as tooltip.
QWidget* makeRequiredMarker(QWidget* parent);

// The title row above a labelled desktop control: translated label, the required marker when the control
// is required, then an optional trailing control. Shows nothing without a label.
class TileTitle : public QWidget {
    Q_OBJECT
public:
    explicit TileTitle(const QString& labelKey, bool required = false, QWidget* trailing = nullptr,
                       QWidget* parent = nullptr);

    QHBoxLayout* row() const { return row_; }
    bool hasRequiredMarker() const { return marker_ != nullptr; }

private:
    QHBoxLayout* row_ = nullptr;
    QWidget* marker_ = nullptr;
};

}  // namespace tessary::kit
