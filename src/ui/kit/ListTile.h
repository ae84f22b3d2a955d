#pragma once

#include "ui/kit/Icons.h"

#include "ui/kit/TapTile.h"

namespace tessary::kit {

// A list row of the kit's list-tile styles: leading and trailing icons, a title and an optional subtitle;
// selected rows take the brand fill, dense rows are lower, large rows are the start-page style.
class ListTile : public TapTile {
    Q_OBJECT
public:
    struct Options {
        Icon leading;
        Icon trailing;
        QString subtitle;
        bool selected = false;
        bool dense = false;
        bool large = false;
        bool enabled = true;
    };
    ListTile(const QString& title, Options options, QWidget* parent = nullptr);
    QSize sizeHint() const override;
    void setSelected(bool selected);

protected:
    void paintEvent(QPaintEvent* event) override;

private:
    QString title_;
    Options options_;
};

}  // namespace tessary::kit
