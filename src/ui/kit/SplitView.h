#pragma once

#include <QWidget>

namespace tessary::kit {

class KitPreferences;

// The width rules of the split view: the left pane lies between its minimum and the ratio of the available
// width; when that ratio gives less than the minimum, the pane takes exactly the ratio.
struct SplitLogic {
    static double clamp(double width, double available, double minWidth, double maxRatio);
    static double drag(double width, double delta, double available, double minWidth, double maxRatio);
};

// Two panes with a draggable divider whose position is remembered in "splitNavWidth", one value shared by
// every split view.
class SplitView : public QWidget {
    Q_OBJECT
public:
    struct Options {
        double initialNavWidth = 300;
        double minNavWidth = 300;
        double maxNavWidthRatio = 0.3;
    };
    SplitView(QWidget* nav, QWidget* content, Options options, KitPreferences* preferences = nullptr,
              QWidget* navHeader = nullptr, QWidget* parent = nullptr);

    double navWidth() const { return navWidth_; }
    // A drag of the divider by a horizontal delta, as the handle reports it.
    void dragBy(double delta);
    void endDrag();

protected:
    void resizeEvent(QResizeEvent* event) override;

private:
    void layoutPanes();

    QWidget* navPane_;
    QWidget* handle_;
    QWidget* content_;
    Options options_;
    KitPreferences* preferences_;
    double navWidth_;
};

}  // namespace tessary::kit
