#pragma once

#include <QWidget>

class QVariantAnimation;

namespace tessary::kit {

// A spinning ring in the primary colour (stroke 2), turning only while it is shown.
class BusyIndicator : public QWidget {
    Q_OBJECT
public:
    explicit BusyIndicator(int diameter = 24, QWidget* parent = nullptr, QColor color = {});
    QSize sizeHint() const override { return {diameter_, diameter_}; }

protected:
    void paintEvent(QPaintEvent* event) override;
    void showEvent(QShowEvent* event) override;
    void hideEvent(QHideEvent* event) override;

private:
    int diameter_;
    QColor color_;
    QVariantAnimation* spin_;
    int angle_ = 0;
};

}  // namespace tessary::kit
