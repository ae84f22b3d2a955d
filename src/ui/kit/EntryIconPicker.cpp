#include "ui/kit/EntryIconPicker.h"

#include "core/i18n/Translate.h"
#include "ui/kit/Buttons.h"
#include "ui/kit/ColorMath.h"
#include "ui/kit/DialogHost.h"
#include "ui/kit/Dialogs.h"
#include "ui/kit/Feedback.h"
#include "ui/kit/FormFrame.h"
#include "ui/kit/FormTiles.h"
#include "ui/kit/IconButton.h"
#include "ui/kit/ImagePager.h"
#include "ui/kit/PagerLogic.h"
#include "ui/kit/Theme.h"

#include <QGridLayout>

#include <QHBoxLayout>
#include <QLabel>
#include <QPointer>
#include <QPushButton>
#include <QScrollArea>
#include <QStackedLayout>
#include <QToolButton>
#include <QVBoxLayout>
#include <array>

namespace tessary::kit {

namespace {

QScrollArea* scrolling(QWidget* content, QWidget* parent) {
    auto* scroll = new QScrollArea(parent);
    scroll->setWidgetResizable(true);
    scroll->setFrameShape(QFrame::NoFrame);
    scroll->setWidget(content);
    return scroll;
}

QString cellStyle(const QColor& fill) {
    return QStringLiteral(
               "QPushButton { background: %1; border: none; border-radius: 6px; padding: 0px; "
               "min-width: 0px; min-height: 0px; } QPushButton:hover { background: %2; }")
        .arg(fill.isValid() ? fill.name(QColor::HexArgb) : QStringLiteral("transparent"));
}

}  // namespace

EntryIconPicker::EntryIconPicker(IconPickerState state, Callback onSelected, QWidget* parent)
    : QWidget(parent), state_(std::move(state)), onSelected_(std::move(onSelected)) {
    setObjectName(QStringLiteral("entryIconPicker"));
    auto* column = new QVBoxLayout(this);
    column->setContentsMargins(0, 0, 0, 0);
    auto* row = new QHBoxLayout;
    row->setSpacing(0);

    auto* menu = new QWidget(this);
    auto* menuColumn = new QVBoxLayout(menu);
    menuColumn->setContentsMargins(0, 0, 8, 0);
    defaultRow_ = new EntryFormMenuTile(qIcon(0xEA4C), QStringLiteral("lblDefault"), true, menu);
    defaultRow_->setObjectName(QStringLiteral("modeDefault"));
    imagesRow_ = new EntryFormMenuTile(qIcon(0xEC24), QStringLiteral("lblGlobalImages"), false, menu);
    imagesRow_->setObjectName(QStringLiteral("modeImages"));
    menuColumn->addWidget(defaultRow_);
    menuColumn->addWidget(imagesRow_);
    menuColumn->addStretch(1);
    connect(defaultRow_, &EntryFormMenuTile::tapped, this, [this] {
        state_.setMode(IconPickerState::Mode::DefaultIcons);
        refresh();
    });
    connect(imagesRow_, &EntryFormMenuTile::tapped, this, [this] {
        state_.setMode(IconPickerState::Mode::GlobalImages);
        refresh();
    });
    row->addWidget(menu, 2);
    row->addWidget(makeDivider(this, true));

    auto* bodyHost = new QWidget(this);
    body_ = new QStackedLayout(bodyHost);
    auto* iconsPage = new QWidget(bodyHost);
    auto* iconsRow = new QHBoxLayout(iconsPage);
    iconsRow->setContentsMargins(8, 0, 0, 0);
    iconGrid_ = new QWidget(iconsPage);
    iconsRow->addWidget(scrolling(iconGrid_, iconsPage), 7);
    iconsRow->addWidget(makeDivider(iconsPage, true));
    auto* swatches = new QWidget(iconsPage);
    swatchColumn_ = new QVBoxLayout(swatches);
    swatchColumn_->setContentsMargins(8, 0, 0, 0);
    swatchColumn_->setSpacing(4);
    iconsRow->addWidget(scrolling(swatches, iconsPage), 1);
    body_->addWidget(iconsPage);
    auto* imagesPage = new QWidget(bodyHost);
    auto* imagesColumn = new QVBoxLayout(imagesPage);
    imagesColumn->setContentsMargins(8, 0, 0, 0);
    imageGrid_ = new QWidget(imagesPage);
    imagesColumn->addWidget(scrolling(imageGrid_, imagesPage), 1);
    pagerRow_ = new QWidget(imagesPage);
    auto* pagerLayout = new QHBoxLayout(pagerRow_);
    pagerLayout->addStretch(1);
    const std::array<std::pair<char32_t, ImagePaging::Press>, 4> presses{
        std::pair{char32_t(0xE5DC), ImagePaging::Press::First},
        std::pair{char32_t(0xE5CB), ImagePaging::Press::Previous},
        std::pair{char32_t(0xE5CC), ImagePaging::Press::Next}, std::pair{char32_t(0xE5DD), ImagePaging::Press::Last}};
    for (std::size_t i = 0; i < presses.size(); ++i) {
        auto* button = new IconButton(materialIcon(presses[i].first), QStringLiteral("page %1").arg(i), pagerRow_, 20);
        button->setObjectName(QStringLiteral("imagePage_%1").arg(i));
        const ImagePaging::Press press = presses[i].second;
        connect(button, &QPushButton::clicked, this, [this, press] {
            if (pager_)
                pager_->press(press);
        });
        pagerButtons_.append(button);
        if (i == 2) {
            pageText_ = new QLabel(pagerRow_);
            pageText_->setObjectName(QStringLiteral("imagePageText"));
            pageText_->setProperty("kitRole", QStringLiteral("subtitle"));
            pagerLayout->addWidget(pageText_);
        }
        pagerLayout->addWidget(button);
    }
    pagerLayout->addStretch(1);
    pagerRow_->hide();
    imagesColumn->addWidget(pagerRow_);
    body_->addWidget(imagesPage);
    row->addWidget(bodyHost, 8);
    column->addLayout(row, 1);

    column->addWidget(makeFormDivider(this));
    auto* buttons = new QHBoxLayout;
    QPushButton* reset =
        makeButton(QStringLiteral("lblResetToDefault"), ButtonVariant::Outlined, ButtonSize::Medium, this);
    QPushButton* cancel = makeButton(QStringLiteral("lblCancel"), ButtonVariant::Outlined, ButtonSize::Medium, this);
    QPushButton* select = makeButton(QStringLiteral("lblSelect"), ButtonVariant::Filled, ButtonSize::Medium, this);
    buttons->addWidget(reset);
    buttons->addStretch(1);
    buttons->addWidget(cancel);
    buttons->addWidget(select);
    column->addLayout(buttons);
    connect(reset, &QPushButton::clicked, this, [this] {
        state_.resetToDefault();
        refresh();
    });
    connect(cancel, &QPushButton::clicked, this, [this] { DialogHost::of(this).close(); });
    connect(select, &QPushButton::clicked, this, [this] {
        const IconChoice choice = state_.choice();
        Callback callback = onSelected_;
        DialogHost::of(this).close();
        if (callback)
            callback(choice);
    });
    buildIcons();
    refresh();
}

EntryIconPicker* EntryIconPicker::open(QWidget* window, IconPickerState state, Callback onSelected) {
    auto* picker = new EntryIconPicker(std::move(state), std::move(onSelected));
    FormOptions options;
    options.width = 950;
    options.height = 625;
    showForm(window, QStringLiteral("lblImageList"), picker, options);
    return picker;
}

void EntryIconPicker::setImages(const QList<GlobalImage>& images) {
    state_.setImages(images);
    refresh();
}

void EntryIconPicker::setPager(ImagePager* pager) {
    pager_ = pager;
    pagerRow_->show();
    connect(pager_, &ImagePager::pageLoaded, this, [this](bool first) {
        if (first)
            state_.setImages(pager_->images());
        else
            state_.setPageImages(pager_->images());
        refresh();
    });
    connect(pager_, &ImagePager::changed, this, &EntryIconPicker::refresh);
    pager_->loadFirst(state_.customImageId().isEmpty() ? std::nullopt : std::optional<QString>(state_.customImageId()));
}

void EntryIconPicker::buildIcons() {
    auto* grid = new QGridLayout(iconGrid_);
    grid->setSpacing(2);
    grid->setContentsMargins(0, 0, 0, 0);
    const QColor blue = QColor::fromRgba(EntryIcons::blue);
    for (int position = 0; position < state_.iconCount(); ++position) {
        auto* cell = new QPushButton(iconGrid_);
        cell->setObjectName(QStringLiteral("icon_%1").arg(position));
        cell->setAccessibleName(position == 0 ? QStringLiteral("type icon")
                                              : EntryIcons::imageList().at(position - 1).second);
        cell->setFixedSize(38, 38);
        cell->setCursor(Qt::PointingHandCursor);
        cell->setIcon(Icons::icon(state_.iconAt(position), 30, blue));
        cell->setIconSize(QSize(30, 30));
        connect(cell, &QPushButton::clicked, this, [this, position] {
            state_.tapIcon(position);
            refresh();
        });
        grid->addWidget(cell, position / 15, position % 15);
    }
    grid->setRowStretch(state_.iconCount() / 15 + 1, 1);
    grid->setColumnStretch(15, 1);
}

void EntryIconPicker::buildSwatches() {
    while (QLayoutItem* item = swatchColumn_->takeAt(0)) {
        delete item->widget();
        delete item;
    }
    const auto selected = state_.selectedIconIndex();
    if (selected) {
        for (const QRgb color : state_.swatches()) {
            auto* swatch = new QPushButton(swatchColumn_->parentWidget());
            swatch->setObjectName(QStringLiteral("swatch_") + ColorMath::toHex(color));
            swatch->setAccessibleName(ColorMath::toHex(color));
            swatch->setFixedSize(44, 44);
            swatch->setIcon(Icons::icon(state_.iconAt(*selected), 32, QColor::fromRgba(color)));
            swatch->setIconSize(QSize(32, 32));
            const QColor fill = color == state_.selectedColor()
                                    ? QColor::fromRgba(ColorMath::withOpacity(EntryIcons::blue, 0.3))
                                    : QColor();
            swatch->setStyleSheet(
                cellStyle(fill).arg(Theme::of(this).color(Token::overlayHover).name(QColor::HexArgb)));
            connect(swatch, &QPushButton::clicked, this, [this, color] {
                state_.tapSwatch(color);
                refresh();
            });
            swatchColumn_->addWidget(swatch);
        }
    }
    swatchColumn_->addStretch(1);
}

void EntryIconPicker::buildImages() {
    delete imageGrid_->layout();
    qDeleteAll(imageGrid_->findChildren<QWidget*>(QString(), Qt::FindDirectChildrenOnly));
    auto* grid = new QGridLayout(imageGrid_);
    grid->setSpacing(5);
    if (!state_.isLoaded() || (pager_ && pager_->isLoading())) {
        grid->addWidget(new LoadingWidget(imageGrid_), 0, 0);
        return;
    }
    if (state_.images().isEmpty()) {
        grid->addWidget(new EmptyData(translate(QStringLiteral("lblNoDataToDisplay")), imageGrid_), 0, 0);
        return;
    }
    const Theme& theme = Theme::of(this);
    for (int i = 0; i < state_.images().size(); ++i) {
        const GlobalImage& image = state_.images().at(i);
        auto* cell = new QToolButton(imageGrid_);
        cell->setToolButtonStyle(Qt::ToolButtonTextUnderIcon);
        cell->setObjectName(QStringLiteral("image_%1").arg(i));
        cell->setAccessibleName(image.name);
        cell->setFixedSize(130, 145);
        QPixmap picture;
        if (!picture.loadFromData(image.picture))
            picture = Icons::pixmap(qIcon(0xEC12), 50, theme.color(Token::icon200));
        cell->setIcon(QIcon(picture.scaled(50, 50, Qt::KeepAspectRatio, Qt::SmoothTransformation)));
        cell->setIconSize(QSize(50, 50));
        cell->setText(image.name);
        const bool selected = state_.selectedImageIndex() == i;
        cell->setStyleSheet(QStringLiteral("QToolButton { background: %1; border: 1px solid %2; border-radius: 8px; "
                                           "color: %3; padding-top: 30px; } QToolButton:hover { border-color: %4; }")
                                .arg(theme.color(Token::fillSurface).name(QColor::HexArgb),
                                     (selected ? theme.color(Token::accentPrimary) : theme.color(Token::borderDefault))
                                         .name(QColor::HexArgb),
                                     theme.color(Token::text300).name(QColor::HexArgb),
                                     theme.color(Token::borderActive).name(QColor::HexArgb)));
        connect(cell, &QToolButton::clicked, this, [this, i] {
            state_.tapImage(i);
            refresh();
        });
        grid->addWidget(cell, i / 5, i % 5);
    }
    grid->setRowStretch(int(state_.images().size()) / 5 + 1, 1);
    grid->setColumnStretch(5, 1);
}

void EntryIconPicker::refresh() {
    const bool icons = state_.mode() == IconPickerState::Mode::DefaultIcons;
    defaultRow_->setSelected(icons);
    imagesRow_->setSelected(!icons);
    body_->setCurrentIndex(icons ? 0 : 1);
    const QColor selection = Theme::of(this).color(Token::fillBrand300);
    const QString hover = Theme::of(this).color(Token::overlayHover).name(QColor::HexArgb);
    for (int position = 0; position < state_.iconCount(); ++position) {
        auto* cell = iconGrid_->findChild<QPushButton*>(QStringLiteral("icon_%1").arg(position));
        const bool selected = state_.selectedIconIndex() == position;
        cell->setStyleSheet(cellStyle(selected ? selection : QColor()).arg(hover));
    }
    buildSwatches();
    buildImages();
    if (pager_) {
        const int current = pager_->currentPage();
        const int pages = pager_->totalPages();
        // Pending forward loads keep the backward buttons off, and the reverse.
        pagerButtons_[0]->setEnabled(!pager_->loadingForward() && current > 1);
        pagerButtons_[1]->setEnabled(!pager_->loadingForward() && current > 1);
        pagerButtons_[2]->setEnabled(!pager_->loadingBackward() && current < pages);
        pagerButtons_[3]->setEnabled(!pager_->loadingBackward() && current < pages);
        pageText_->setText(PagerLogic::simplePageText(SimplePagerState{current, 10, pager_->totalCount()}, pages) +
                           QStringLiteral("   ") + QString::number(pager_->totalCount()) + QLatin1Char(' ') +
                           translate(QStringLiteral("lblResults")));
    }
}

}  // namespace tessary::kit
