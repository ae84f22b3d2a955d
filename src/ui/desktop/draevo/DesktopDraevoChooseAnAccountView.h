#pragma once

#include "core/host/DraevoApplication.h"
#include "ui/desktop/draevo/DesktopDraevoAccountList.h"

#include <QWidget>

#include <memory>

namespace tessary {

// The form that picks, signs off or adds an account of a Draevo server, opened by the Draevo forbidden and
// reconnect views. Closing the form cancels a running device sign-in.
class DesktopDraevoChooseAnAccountView : public QWidget {
    Q_OBJECT
public:
    static constexpr int kFormWidth = 550;

    DesktopDraevoChooseAnAccountView(DraevoApplication account, std::unique_ptr<state::DraevoAccounts> accounts,
                                     DesktopDraevoAccountList::Options options, QWidget* parent = nullptr);

    // Opens the chooser for the accounts of `account`'s server as a form over the window.
    static DesktopDraevoChooseAnAccountView* open(QWidget* window, const DraevoApplication& account,
                                                  state::DraevoAccounts::Dependencies dependencies,
                                                  state::DraevoAccounts::Hooks hooks,
                                                  DesktopDraevoAccountList::Options options);

    DesktopDraevoAccountList& list() { return *list_; }

Q_SIGNALS:
    void closeRequested();

protected:
    void paintEvent(QPaintEvent* event) override;

private:
    DesktopDraevoAccountList* list_;
};

}  // namespace tessary
