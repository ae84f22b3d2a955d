#pragma once

#include "ui/kit/Icons.h"

#include <QAbstractButton>
#include <QPointer>
#include <QTimer>

#include <functional>

#include <QFrame>

namespace tessary {

// The product badge a menu bar button draws while selected.
enum class ProductIconType { Neutral, Authenticator, Personal, Business, Draevo };

// A button of the left menu bar: a glyph, a highlight while selected or hovered and the product badge while
// selected. It carries either a tooltip text or a pop-up panel shown to its right while the pointer is over
// the button or the panel; the panel closes 100 ms after the pointer left both.
class DesktopMenuBarIcon : public QAbstractButton {
    Q_OBJECT
public:
    struct Options {
        ProductIconType product = ProductIconType::Neutral;
        kit::Icon glyph;
        bool selected = false;
        std::function<void()> onTap;
        QString tooltip;  // ready text
        // Makes the pop-up panel's content each time it opens; unset: none.
        std::function<QWidget*()> popup;
        bool enabled = true;
    };

    explicit DesktopMenuBarIcon(Options options, QWidget* parent = nullptr);
    ~DesktopMenuBarIcon() override;

    bool isSelected() const { return options_.selected; }
    ProductIconType product() const { return options_.product; }
    kit::Icon glyph() const { return options_.glyph; }
    bool hasPopup() const { return bool(options_.popup); }
    // The open panel, if any.
    QFrame* popupPanel() const { return panel_; }
    void openPopup();
    void closePopup();

    QSize sizeHint() const override { return {64, 44}; }
    static QColor productColor(ProductIconType product);

protected:
    void paintEvent(QPaintEvent* event) override;
    void enterEvent(QEnterEvent* event) override;
    void leaveEvent(QEvent* event) override;
    bool eventFilter(QObject* watched, QEvent* event) override;

private:
    Options options_;
    bool hovered_ = false;
    bool overPanel_ = false;
    QPointer<QFrame> panel_;
    QTimer hide_;
};

}  // namespace tessary
