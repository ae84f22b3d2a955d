#pragma once

#include "ui/kit/Icons.h"
#include "ui/kit/TapTile.h"

#include <QColor>
#include <QFrame>
#include <QFuture>

#include <QWidget>
#include <functional>

#include <optional>

class QLabel;
class QVariantAnimation;

namespace tessary::kit {

// The empty-state message over a faint product glyph.
class EmptyData : public QWidget {
    Q_OBJECT
public:
    explicit EmptyData(const QString& message, QWidget* parent = nullptr, int iconSize = 80, int fontSize = 16,
                       double scale = 1.0);
};

// An inline banner: icon, message and optional action, with a thin accent stripe along its left edge.
class BannerMessage : public QFrame {
    Q_OBJECT
public:
    struct Options {
        Icon icon = qIcon(59904);
        std::optional<QColor> accent;      // default the active border colour
        std::optional<QColor> background;  // default the brand fill
        double gradientStop = 0.01;
        QWidget* trailing = nullptr;
    };
    BannerMessage(const QString& messageKey, Options options, QWidget* parent = nullptr);
    // New accent and background (none: the theme's defaults), for callers that follow the theme.
    void setColors(std::optional<QColor> accent, std::optional<QColor> background);

protected:
    void paintEvent(QPaintEvent* event) override;

private:
    void paintIcon();

    Options options_;
    QLabel* icon_ = nullptr;
};

// A centred busy indicator with the please-wait text.
class LoadingWidget : public QWidget {
    Q_OBJECT
public:
    explicit LoadingWidget(QWidget* parent = nullptr);
};

// A placeholder list row with a moving shimmer while list data loads.
class ListTileShimmer : public QWidget {
    Q_OBJECT
public:
    explicit ListTileShimmer(bool showAvatar = true, int avatarSize = 36, QWidget* parent = nullptr);
    QSize sizeHint() const override { return {400, 64}; }

protected:
    void paintEvent(QPaintEvent* event) override;

private:
    bool showAvatar_;
    int avatarSize_;
    QVariantAnimation* sweep_;
    double phase_ = 0;
};

// Which text the phone offline strip shows.
QString offlineBannerKey(bool forcedOffline, bool spaceUnreachable);

// The phone strip that says why the application works offline.
class OfflineBanner : public QFrame {
    Q_OBJECT
public:
    explicit OfflineBanner(QWidget* parent = nullptr);
    void setState(bool offline, bool forcedOffline, bool spaceUnreachable);
    QString textKey() const { return key_; }

private:
    QLabel* text_;
    QString key_;
};

// The loading view of the overlay dialog facility: a busy ring around the product icon.
class ProductLoadingWidget : public QWidget {
    Q_OBJECT
public:
    explicit ProductLoadingWidget(QWidget* parent = nullptr);
};

// The large tappable choice tile of the emergency-kit dialog: icon, title, subtitle (text keys) and an
// arrow. While its action runs the tile ignores further taps, and when asked to show loading a busy
// indicator replaces the icon. Object name "tile_" and the title key.
class DialogTile : public TapTile {
    Q_OBJECT
public:
    DialogTile(Icon icon, const QString& titleKey, const QString& subtitleKey, bool showLoading,
               std::function<QFuture<void>()> onTap, QWidget* parent = nullptr);
    bool isBusy() const { return busy_; }

protected:
    void activate() override;
    void paintEvent(QPaintEvent* event) override;

private:
    void setBusy(bool busy);

    bool showLoading_;
    std::function<QFuture<void>()> onTap_;
    bool busy_ = false;
    bool running_ = false;
    QWidget* spinner_;
    Icon glyph_;
};

// The application types whose loading view shows a logo.
enum class LoadingProduct { Tessary, Tools, KestrinBusiness, Draevo };

// The logo file of the loading view; for Kestrin Business the personal and free editions have their own.
QString loadingLogoFile(LoadingProduct product, bool personal, bool free, bool dark);

// The desktop main content while a space loads: logo, "Loading" and a busy indicator.
class DesktopLoadingView : public QWidget {
    Q_OBJECT
public:
    DesktopLoadingView(LoadingProduct product, bool personal, bool free, QWidget* parent = nullptr);
    QString logoFile() const { return logo_; }

private:
    QString logo_;
};

}  // namespace tessary::kit
