#include "ui/kit/Dropdown.h"

#include "core/i18n/Translate.h"
#include "ui/kit/IconButton.h"
#include "ui/kit/Theme.h"
#include "ui/kit/TileTitle.h"

#include <QCheckBox>
#include <QHBoxLayout>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QScrollArea>
#include <QVBoxLayout>

namespace tessary::kit {

Dropdown::Dropdown(QList<DropdownEntry> entries, Options options, QWidget* parent, Mode mode)
    : QWidget(parent),
      entries_(std::move(entries)),
      filtered_(entries_),
      options_(std::move(options)),
      mode_(mode),
      debouncer_(250, options_.scheduler) {
    setObjectName(QStringLiteral("dropdown"));
    auto* column = new QVBoxLayout(this);
    column->setContentsMargins(20, 5, 20, 5);
    column->setSpacing(0);
    if (!options_.label.isNull())
        column->addWidget(new TileTitle(options_.label, options_.required, nullptr, this));
    face_ = new QPushButton(this);
    face_->setObjectName(QStringLiteral("dropdownFace"));
    face_->setProperty("kitRole", QStringLiteral("dropdownFace"));
    face_->setAccessibleName(options_.label.isNull() ? translate(options_.hint) : translate(options_.label));
    face_->setEnabled(options_.enabled);
    face_->setMinimumHeight(40);
    face_->setLayoutDirection(Qt::RightToLeft);  // the arrow at the right end
    Theme::follow(face_, [face = face_](const Theme& theme) {
        face->setIcon(Icons::icon(qIcon(59788), 16, theme.color(Token::icon200)));
    });
    column->addWidget(face_);
    if (mode_ == Mode::Multi) {
        chips_ = new QWidget(this);
        auto* chipRow = new QHBoxLayout(chips_);
        chipRow->setContentsMargins(0, 6, 0, 0);
        chipRow->setSpacing(4);
        column->addWidget(chips_);
    }
    connect(face_, &QPushButton::clicked, this, [this] {
        if (isMenuOpen()) {
            closeMenu();
            Q_EMIT menuStateChanged(false);
        } else {
            openMenu();
            Q_EMIT menuStateChanged(true);
        }
    });
    refreshFace();
}

QString Dropdown::faceText() const {
    return face_->text();
}

void Dropdown::setValue(const QVariant& value) {
    value_ = value;
    refreshFace();
}

void Dropdown::setSelection(const QStringList& selection) {
    selection_ = selection;
    refreshFace();
    if (isMenuOpen())
        buildRows();
}

void Dropdown::refreshFace() {
    if (mode_ == Mode::Single) {
        QString text = translate(options_.hint);
        for (const DropdownEntry& entry : entries_) {
            if (value_.isValid() && entry.value == value_)
                text = DropdownLogic::displayLabel(entry);
        }
        face_->setText(text);
        return;
    }
    face_->setText(selection_.isEmpty() ? translate(options_.hint) : QString());
    auto* row = static_cast<QHBoxLayout*>(chips_->layout());
    while (QLayoutItem* item = row->takeAt(0)) {
        delete item->widget();
        delete item;
    }
    QStringList shown;
    if (selection_.contains(allItemsValue)) {
        shown.append(allItemsValue);
    } else {
        shown = selection_;
    }
    for (const QString& value : shown) {
        auto* chip = new QFrame(chips_);
        chip->setProperty("kitRole", QStringLiteral("chip"));
        auto* chipRow = new QHBoxLayout(chip);
        chipRow->setContentsMargins(8, 2, 2, 2);
        chipRow->setSpacing(2);
        QString label = value == allItemsValue ? translate(QStringLiteral("lblIncludeAllEntries")) : value;
        for (const DropdownEntry& entry : entries_) {
            if (entry.value.toString() == value)
                label = DropdownLogic::displayLabel(entry);
        }
        auto* text = new QLabel(label, chip);
        text->setProperty("kitRole", QStringLiteral("subtitle"));
        chipRow->addWidget(text);
        auto* remove = new IconButton(qIcon(59710), translate(QStringLiteral("lblClose")), chip, 12);
        remove->setObjectName(QStringLiteral("chipRemove_") + value);
        remove->setColor(QColor::fromRgba(0xFFD30909));
        connect(remove, &QPushButton::clicked, this,
                [this, value] { Q_EMIT selectionChanged(DropdownLogic::removeChip(selection_, value)); });
        chipRow->addWidget(remove);
        row->addWidget(chip);
    }
    row->addStretch(1);
    chips_->setVisible(!shown.isEmpty());
}

void Dropdown::openMenu() {
    if (!options_.enabled)
        return;
    filtered_ = entries_;
    if (!menu_) {
        menu_ = new QFrame(this, Qt::Popup);
        menu_->setObjectName(QStringLiteral("dropdownMenu"));
        menu_->setProperty("kitRole", QStringLiteral("dropdownMenu"));
        auto* column = new QVBoxLayout(menu_);
        column->setContentsMargins(4, 4, 4, 4);
        column->setSpacing(2);
        if (DropdownLogic::showSearch(options_.searchEnabled || mode_ == Mode::Multi, entries_.size())) {
            auto* filterRow = new QHBoxLayout;
            if (mode_ == Mode::Multi) {
                selectAll_ = new QCheckBox(menu_);
                selectAll_->setObjectName(QStringLiteral("selectAll"));
                selectAll_->setToolTip(translate(QStringLiteral("lblSelectAll")));
                selectAll_->setAccessibleName(translate(QStringLiteral("lblSelectAll")));
                connect(selectAll_, &QCheckBox::clicked, this,
                        [this](bool checked) { Q_EMIT selectionChanged(DropdownLogic::selectAll(entries_, checked)); });
                filterRow->addWidget(selectAll_);
            }
            filter_ = new QLineEdit(menu_);
            filter_->setObjectName(QStringLiteral("dropdownFilter"));
            filter_->setProperty("kitRole", QStringLiteral("filter"));
            filter_->setPlaceholderText(translate(QStringLiteral("lblFilter")));
            filter_->setAccessibleName(translate(QStringLiteral("lblFilter")));
            filter_->addAction(Icons::icon(qIcon(60086), 18, Theme::of(this).color(Token::icon200)),
                               QLineEdit::LeadingPosition);
            filter_->setClearButtonEnabled(true);
            connect(filter_, &QLineEdit::textEdited, this,
                    [this](const QString& text) { debouncer_.run([this, text] { setFilterText(text); }); });
            filterRow->addWidget(filter_, 1);
            column->addLayout(filterRow);
        }
        auto* scroll = new QScrollArea(menu_);
        scroll->setWidgetResizable(true);
        scroll->setFrameShape(QFrame::NoFrame);
        auto* list = new QWidget(scroll);
        rows_ = new QVBoxLayout(list);
        rows_->setContentsMargins(0, 0, 0, 0);
        rows_->setSpacing(0);
        scroll->setWidget(list);
        column->addWidget(scroll, 1);
    }
    if (filter_)
        filter_->clear();
    buildRows();
    const QPoint below = face_->mapToGlobal(QPoint(0, face_->height() + 2));
    menu_->setFixedWidth(face_->width());
    menu_->resize(face_->width(), qMin(250, menu_->sizeHint().height()));
    menu_->move(below);
    menu_->show();
}

void Dropdown::closeMenu() {
    if (menu_)
        menu_->hide();
}

void Dropdown::setFilterText(const QString& text) {
    filtered_ = DropdownLogic::filter(entries_, text);
    if (menu_)
        buildRows();
}

void Dropdown::buildRows() {
    while (QLayoutItem* item = rows_->takeAt(0)) {
        delete item->widget();
        delete item;
    }
    if (selectAll_)
        selectAll_->setChecked(selection_.contains(allItemsValue));
    if (filtered_.isEmpty()) {
        auto* none = new QPushButton(translate(QStringLiteral("lblNoResultsFound")), rows_->parentWidget());
        none->setProperty("kitRole", QStringLiteral("menuRow"));
        none->setObjectName(QStringLiteral("noResults"));
        none->setEnabled(false);
        rows_->addWidget(none);
    }
    for (const DropdownEntry& entry : filtered_) {
        auto* row = new QPushButton(DropdownLogic::displayLabel(entry), rows_->parentWidget());
        row->setProperty("kitRole", QStringLiteral("menuRow"));
        row->setObjectName(QStringLiteral("row_") + entry.value.toString());
        row->setEnabled(entry.enabled);
        row->setToolTip(entry.tooltip);
        row->setFocusPolicy(Qt::NoFocus);
        if (entry.value.toString() == dropdownTitleValue) {
            QFont f = row->font();
            f.setBold(true);
            row->setFont(f);
        }
        if (!entry.leadingIcon.isNull())
            row->setIcon(Icons::icon(entry.leadingIcon, 16, Theme::of(this).color(Token::icon300)));
        const QString value = entry.value.toString();
        if (mode_ == Mode::Multi) {
            row->setCheckable(true);
            row->setChecked(DropdownLogic::isChecked(selection_, value));
            row->setProperty("kitSelected", row->isChecked());
            row->setText((row->isChecked() ? QStringLiteral("\u2611  ") : QStringLiteral("\u2610  ")) + row->text());
            connect(row, &QPushButton::clicked, this,
                    [this, value] { Q_EMIT selectionChanged(DropdownLogic::toggle(selection_, entries_, value)); });
        } else {
            row->setProperty("kitSelected", value_.isValid() && entry.value == value_);
            const QVariant chosen = entry.value;
            connect(row, &QPushButton::clicked, this, [this, chosen] {
                value_ = chosen;
                refreshFace();
                closeMenu();
                Q_EMIT changed(chosen);
            });
        }
        rows_->addWidget(row);
    }
    rows_->addStretch(1);
}

}  // namespace tessary::kit
