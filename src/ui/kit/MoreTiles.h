#pragma once

#include "core/common/DropdownValue.h"
#include "ui/kit/NumberFieldTile.h"
#include "ui/kit/TapTile.h"
#include "ui/kit/TextFieldTile.h"

#include <QFuture>
#include <QStringList>
#include <QUrl>
#include <QVariant>
#include <QWidget>

#include <functional>
#include <optional>

namespace tessary::kit {

// A read-only tile whose text the caller fills from a date picker opened by its calendar button.
class CalendarFieldTile : public TextFieldTile {
    Q_OBJECT
public:
    CalendarFieldTile(const QString& labelKey, bool enabled, QWidget* parent = nullptr);

Q_SIGNALS:
    void calendarPressed();
};

// A compact labelled digits-only field for port numbers (no range check).
TextFieldTile* makePortField(const QString& labelKey, QWidget* parent);

// The sort-priority field: any value of the signed 32-bit range.
NumberFieldTile* makeSortPriorityField(QWidget* parent);

// One choice of a drop-down (its data half lives in core, so core code builds option tables).
using DropdownValue = tessary::DropdownValue;

// Which value the phone drop-down shows: the given value when a choice has it, else nothing when a hint
// is set (so the hint shows), else the first choice's value; nothing without choices.
std::optional<QString> shownDropdownValue(const QList<DropdownValue>& items, const std::optional<QString>& value,
                                          bool hasHint);

// The buttons of the emergency-kit bar: the reminder on every page but the validation page, where it
// shows only when the key is known to be invalid; the kit button only on the validation page.
struct EmergencyKitBar {
    bool remind;
    bool kit;
    QString kitLabel;  // "lblDone" when the key is valid, else "lblGenerateNewKit"
};
EmergencyKitBar emergencyKitBar(bool validationPage, std::optional<bool> keyValid);

// The paging of global images on a Draevo server: each press is guarded by the page it would reach.
struct ImagePaging {
    int currentPage = 0;
    int totalPages = 0;
    enum class Press { First, Previous, Next, Last };
    // The page to load after a press, or nothing when its guard fails.
    static std::optional<int> target(Press press, int current, int totalPages);
};

// The Help actions of the main window: addresses under the maker's hosts (settings), with the fixed
// paths and query.
struct HelpLinks {
    static QString releaseNotes(const QString& siteHost);
    static QString blog(const QString& blogHost);
    static QString forum(const QString& forumHost);
};

// The About dialog of the Help menu: logo, product name, version, rights notice of the year and a link to
// the forum (opened through the caller, only for web addresses).
QFuture<QVariant> showAboutDialog(QWidget* window, const QString& version, int year, const QUrl& forum,
                                  std::function<void(const QUrl&)> open);

// A vault row of the main window's vault list: avatar, name; brand fill when selected, hover fill
// otherwise; disabled rows are faint and ignore taps.
class VaultRow : public TapTile {
    Q_OBJECT
public:
    VaultRow(const QString& name, bool enabled, bool selected, QWidget* parent = nullptr);
    QSize sizeHint() const override { return {260, 28}; }

protected:
    void paintEvent(QPaintEvent* event) override;

private:
    QString name_;
    bool enabled_;
    bool selected_;
};

// The authenticator's empty state with its two calls to action.
class AuthenticatorEmptyView : public QWidget {
    Q_OBJECT
public:
    explicit AuthenticatorEmptyView(int maxWidth, QWidget* parent = nullptr);

Q_SIGNALS:
    void sync();
    void addOtp();
};

}  // namespace tessary::kit
