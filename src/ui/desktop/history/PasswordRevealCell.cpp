#include "ui/desktop/history/PasswordRevealCell.h"

#include "core/i18n/Translate.h"
#include "ui/desktop/history/DesktopEntryPasswordHistoryDataTableSource.h"
#include "ui/kit/IconButton.h"
#include "ui/kit/TextStyles.h"

#include <QHBoxLayout>
#include <QLabel>

namespace tessary::ui {
namespace {

const kit::Icon kReveal = kit::materialIcon(0xe8f4);  // visibility
const kit::Icon kHide = kit::materialIcon(0xe8f5);    // visibility_off

}  // namespace

QString PasswordRevealCell::noValue() {
    return QStringLiteral("\u2014");
}

PasswordRevealCell::PasswordRevealCell(DesktopEntryPasswordHistoryDataTableSource& source, int row, QWidget* parent)
    : QWidget(parent), source_(source), row_(row) {
    setObjectName(QStringLiteral("passwordRevealCell"));
    // The table paints the row's own background (alternating colours) behind the cell.
    setAttribute(Qt::WA_TranslucentBackground);
    auto* layout = new QHBoxLayout(this);
    layout->setContentsMargins(4, 0, 6, 0);
    layout->setSpacing(8);
    label_ = new QLabel(this);
    label_->setObjectName(QStringLiteral("value"));
    label_->setFont(kit::kitFont(13));
    label_->setTextInteractionFlags(Qt::NoTextInteraction);
    layout->addWidget(label_, 1);
    button_ = new kit::IconButton(kReveal, translate(QStringLiteral("lblRevealPassword")), this, 18);
    button_->setObjectName(QStringLiteral("revealPassword"));
    layout->addWidget(button_);
    connect(button_, &QPushButton::clicked, this, [this] { source_.toggleVisible(row_); });
    connect(&source_, &QAbstractItemModel::dataChanged, this,
            [this](const QModelIndex& topLeft, const QModelIndex& bottomRight) {
                if (topLeft.row() <= row_ && row_ <= bottomRight.row())
                    refresh();
            });
    refresh();
}

void PasswordRevealCell::refresh() {
    const QModelIndex cell = source_.index(row_, DesktopEntryPasswordHistoryDataTableSource::ValueColumn);
    const bool hasValue = cell.data(DesktopEntryPasswordHistoryDataTableSource::HasValueRole).toBool();
    // A version whose value could not be read says so with a dimmed dash rather than an empty cell.
    label_->setText(hasValue ? cell.data(Qt::DisplayRole).toString() : noValue());
    label_->setEnabled(hasValue);
    const bool revealed = cell.data(DesktopEntryPasswordHistoryDataTableSource::RevealedRole).toBool();
    button_->setVisible(hasValue);
    button_->setIconGlyph(revealed ? kHide : kReveal);
    const QString tip = translate(revealed ? QStringLiteral("lblHidePassword") : QStringLiteral("lblRevealPassword"));
    button_->setToolTip(tip);
    button_->setAccessibleName(tip);
}

}  // namespace tessary::ui
