#pragma once

#include <QColor>
#include <QFrame>
#include <QPointer>
#include <QString>

#include <optional>

class QTimer;

namespace tessary::kit {

class Theme;

struct NoticeOptions {
    std::optional<int> durationMs;  // 2 seconds when not given
    QString title;                  // text key; null: derived from the colour
    bool showTitle = true;
    bool reserveSettingsBand = false;  // an empty band 40 px high under the message
};

// A short-lived notice card in the top right corner of a window: a coloured edge, a title and a message.
// Only one is on screen per window; a new notice replaces the old one at once.
class NoticeCard : public QFrame {
    Q_OBJECT
public:
    NoticeCard(QWidget* window, const QString& message, const QColor& color, const QString& title,
               const NoticeOptions& options);
    QString title() const { return title_; }
    QString message() const { return message_; }
    int durationMs() const { return duration_; }
    void place();

protected:
    void paintEvent(QPaintEvent* event) override;
    bool eventFilter(QObject* watched, QEvent* event) override;

private:
    QColor color_;
    QString title_;
    QString message_;
    int duration_;
};

class Notices {
public:
    static NoticeCard* show(QWidget* window, const QString& messageKey, const QColor& color,
                            const NoticeOptions& options = {});
    // The notice on screen in the window, if any.
    static NoticeCard* current(QWidget* window);
    // "lblError" for the theme's error colour, "lblSuccess" for its success colour, else none.
    static QString titleForColor(const QColor& color, const Theme& theme);
};

}  // namespace tessary::kit
