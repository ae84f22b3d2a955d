#pragma once

#include <QAbstractButton>

namespace tessary::kit {

// The kit's switch: a painted track and thumb; the track takes the accent colour when on and the
// disabled-track colour when disabled, the thumb is white.
class ToggleSwitch : public QAbstractButton {
    Q_OBJECT
public:
    explicit ToggleSwitch(QWidget* parent = nullptr);
    QSize sizeHint() const override;

protected:
    void paintEvent(QPaintEvent* event) override;
};

}  // namespace tessary::kit
