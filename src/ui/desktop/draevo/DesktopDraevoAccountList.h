#pragma once

#include "core/host/DraevoApplication.h"
#include "core/state/space/DraevoAccounts.h"

#include <QList>
#include <QPointer>
#include <QWidget>

#include <functional>
#include <memory>

class QVBoxLayout;

namespace tessary {

class DesktopDraevoAccountRow;

// The accounts of one Draevo server: the current account, the others of the same server and the row that
// adds one through the device sign-in. The account pane and the account chooser are this list with their
// differences as options; the work is done by `state::DraevoAccounts`.
class DesktopDraevoAccountList : public QWidget {
    Q_OBJECT
public:
    struct Options {
        bool chooser = false;  // the chooser: name and e-mail, sign-off only, the add row also offline
        std::function<bool()> isOffline;
    };

    DesktopDraevoAccountList(std::unique_ptr<state::DraevoAccounts> accounts, Options options,
                             QWidget* parent = nullptr);
    ~DesktopDraevoAccountList() override;

    // The account controller of a view, with the desktop's URL handler when no other opener is given.
    // The pane and the chooser are cards of their own over the window's scrim.
    static void paintCard(QWidget* card);
    static std::unique_ptr<state::DraevoAccounts> makeAccounts(state::DraevoAccounts::Dependencies dependencies,
                                                               state::DraevoAccounts::Hooks hooks);

    state::DraevoAccounts& accounts() { return *accounts_; }
    // Reads the accounts of the view's account (after the first layout in the views).
    void load(const std::optional<DraevoApplication>& account);

    // Row 0 is the current account, the others follow in list order.
    QList<DesktopDraevoAccountRow*> rows() const;
    QWidget* addAccountRow() const { return addRow_; }
    QWidget* useAnotherAccountLabel() const { return useAnother_; }
    int shimmerCount() const;
    // Redraws from the accounts and the offline flag (also on every offline change).
    void rebuild();

Q_SIGNALS:
    void closeRequested();

private:
    void clearContent();
    void showNotice(const QString& message, bool error, int durationMs);

    std::unique_ptr<state::DraevoAccounts> accounts_;
    Options options_;
    std::optional<DraevoApplication> viewAccount_;
    QVBoxLayout* content_ = nullptr;
    QPointer<QWidget> addRow_;
    QPointer<QWidget> useAnother_;
};

}  // namespace tessary
