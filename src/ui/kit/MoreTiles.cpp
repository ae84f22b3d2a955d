#include "ui/kit/MoreTiles.h"

#include "core/i18n/Translate.h"
#include "ui/kit/AssetManager.h"
#include "ui/kit/Avatar.h"
#include "ui/kit/Buttons.h"
#include "ui/kit/Dialogs.h"
#include "ui/kit/IconButton.h"
#include "ui/kit/TextStyles.h"
#include "ui/kit/Theme.h"
#include "ui/kit/ThemeHelper.h"

#include <QHBoxLayout>
#include <QLabel>
#include <QLineEdit>
#include <QMouseEvent>
#include <QPainter>
#include <QRegularExpressionValidator>
#include <QUrl>
#include <QVBoxLayout>

#include <limits>

namespace tessary::kit {

namespace {
TextFieldTile::Options calendarOptions(const QString& labelKey, IconButton* button) {
    TextFieldTile::Options options;
    options.label = labelKey;
    options.readOnly = true;
    options.suffix = button;
    return options;
}
}  // namespace

CalendarFieldTile::CalendarFieldTile(const QString& labelKey, bool enabled, QWidget* parent)
    : TextFieldTile(calendarOptions(labelKey, new IconButton(qIcon(59699), QStringLiteral("calendar"))), parent) {
    auto* button = static_cast<IconButton*>(suffix());
    button->setObjectName(QStringLiteral("calendarButton"));
    button->setEnabled(enabled);
    setFocusPolicy(Qt::NoFocus);
    field()->setFocusPolicy(Qt::NoFocus);  // Tab passes over the tile
    connect(button, &QPushButton::clicked, this, &CalendarFieldTile::calendarPressed);
}

TextFieldTile* makePortField(const QString& labelKey, QWidget* parent) {
    TextFieldTile::Options options;
    options.label = labelKey;
    auto* tile = new TextFieldTile(options, parent);
    tile->lineEdit()->setValidator(
        new QRegularExpressionValidator(QRegularExpression(QStringLiteral("[0-9]*")), tile->lineEdit()));
    return tile;
}

NumberFieldTile* makeSortPriorityField(QWidget* parent) {
    TextFieldTile::Options options;
    options.label = QStringLiteral("lblSortPriority");
    options.infoTooltip = translate(QStringLiteral("lblSortPriorityText"));
    return new NumberFieldTile(
        options, {std::numeric_limits<std::int32_t>::min(), std::numeric_limits<std::int32_t>::max()}, {}, parent);
}

std::optional<QString> shownDropdownValue(const QList<DropdownValue>& items, const std::optional<QString>& value,
                                          bool hasHint) {
    if (items.isEmpty())
        return std::nullopt;
    if (value) {
        for (const DropdownValue& item : items) {
            if (item.value == *value)
                return value;
        }
    }
    if (hasHint)
        return std::nullopt;
    return items.first().value;
}

EmergencyKitBar emergencyKitBar(bool validationPage, std::optional<bool> keyValid) {
    EmergencyKitBar bar;
    bar.remind = !(validationPage && keyValid != false);
    bar.kit = validationPage;
    bar.kitLabel = keyValid == true ? QStringLiteral("lblDone") : QStringLiteral("lblGenerateNewKit");
    return bar;
}

std::optional<int> ImagePaging::target(Press press, int current, int totalPages) {
    switch (press) {
        case Press::First:
            return totalPages > 0 ? std::optional<int>(1) : std::nullopt;
        case Press::Previous:
            return current > 1 ? std::optional<int>(current - 1) : std::nullopt;
        case Press::Next:
            return current < totalPages ? std::optional<int>(current + 1) : std::nullopt;
        case Press::Last:
            return totalPages > 0 ? std::optional<int>(totalPages) : std::nullopt;
    }
    return std::nullopt;
}

QString HelpLinks::releaseNotes(const QString& siteHost) {
    return QStringLiteral("https://") + siteHost +
           QStringLiteral("/tessary/release-notes/?utm_source=tessary&utm_medium=native&utm_campaign=help");
}

QString HelpLinks::blog(const QString& blogHost) {
    return QStringLiteral("https://") + blogHost +
           QStringLiteral("/?utm_source=tessary&utm_medium=native&utm_campaign=help");
}

QString HelpLinks::forum(const QString& forumHost) {
    return QStringLiteral("https://") + forumHost + QStringLiteral("/product/tessary");
}

QFuture<QVariant> showAboutDialog(QWidget* window, const QString& version, int year, const QUrl& forum,
                                  std::function<void(const QUrl&)> open) {
    auto* body = new QWidget;
    auto* row = new QHBoxLayout(body);
    row->setAlignment(Qt::AlignTop);
    auto* logo = new QLabel(body);
    logo->setPixmap(AssetManager::svg(QStringLiteral("svg/tessary_logo.svg"), 0, 175));
    row->addWidget(logo, 0, Qt::AlignTop);
    auto* column = new QVBoxLayout;
    column->setContentsMargins(15, 18, 0, 0);
    auto* name = new QLabel(QStringLiteral("Tessary"), body);
    name->setFont(kitFont(28));
    column->addWidget(name);
    auto* versionLabel = new QLabel(version, body);
    versionLabel->setObjectName(QStringLiteral("aboutVersion"));
    column->addWidget(versionLabel);
    column->addSpacing(10);
    auto* rights = new QLabel(QStringLiteral("© %1 Quorvane. All rights reserved.").arg(year), body);
    rights->setProperty("kitRole", QStringLiteral("subtitle"));
    column->addWidget(rights);
    column->addSpacing(40);
    QPushButton* link =
        makeButton(QStringLiteral("Quorvane Forum"), ButtonVariant::Link, ButtonSize::Small, body, qIcon(60335));
    link->setLayoutDirection(Qt::RightToLeft);
    QObject::connect(link, &QPushButton::clicked, link, [forum, open] {
        if (open && (forum.scheme() == QLatin1String("https") || forum.scheme() == QLatin1String("http")))
            open(forum);
    });
    column->addWidget(link, 0, Qt::AlignLeft);
    column->addStretch(1);
    row->addLayout(column, 1);
    FormOptions options;
    options.width = 550;
    options.height = 285;
    return showForm(window, QStringLiteral("lblAboutTessary"), body, options);
}

VaultRow::VaultRow(const QString& name, bool enabled, bool selected, QWidget* parent)
    : TapTile(name, parent), name_(name), enabled_(enabled), selected_(selected) {
    setMinimumHeight(28);
    setTapEnabled(enabled);
}

void VaultRow::paintEvent(QPaintEvent*) {
    const Theme& theme = Theme::of(this);
    QPainter p(this);
    p.setRenderHint(QPainter::Antialiasing);
    const QRectF box = QRectF(rect()).adjusted(0, 2, 0, -2);
    if (selected_ || isHovered()) {
        p.setPen(Qt::NoPen);
        p.setBrush(selected_ ? theme.color(Token::fillBrand300) : theme.color(Token::overlayHover));
        p.drawRoundedRect(box, 4, 4);
    }
    drawFocusRing(p, this, box, 4);
    QColor circle = ThemeHelper::avatarColor(name_);
    if (!enabled_)
        circle.setAlphaF(0.4f);
    p.setPen(Qt::NoPen);
    p.setBrush(circle);
    const QRectF avatar(box.left() + 4, box.center().y() - 8, 16, 16);
    p.drawEllipse(avatar);
    p.setPen(Qt::white);
    p.setFont(kitFont(8, 600));
    p.drawText(avatar, Qt::AlignCenter, avatarInitials(name_));
    p.setPen(!enabled_                    ? theme.color(Token::textDisabled)
             : (isHovered() || selected_) ? theme.color(Token::text400)
                                          : theme.color(Token::text300));
    p.setFont(kitFont(12));
    const QRectF text(avatar.right() + 8, box.top(), box.right() - avatar.right() - 12, box.height());
    p.drawText(text, Qt::AlignVCenter | Qt::AlignLeft,
               p.fontMetrics().elidedText(name_, Qt::ElideRight, int(text.width())));
}

AuthenticatorEmptyView::AuthenticatorEmptyView(int maxWidth, QWidget* parent) : QWidget(parent) {
    setObjectName(QStringLiteral("authenticatorEmpty"));
    setMaximumWidth(maxWidth);
    auto* column = new QVBoxLayout(this);
    column->setSpacing(16);
    column->setAlignment(Qt::AlignCenter);
    auto* picture = new QLabel(this);
    picture->setPixmap(AssetManager::svg(QStringLiteral("relax.png"), 0, 96));
    picture->setAlignment(Qt::AlignCenter);
    column->addWidget(picture);
    auto* title = new QLabel(translate(QStringLiteral("lblSyncYourAuthenticatorCodesAcrossDevices")), this);
    title->setFont(kitFont(18, 600));
    title->setAlignment(Qt::AlignCenter);
    title->setWordWrap(true);
    column->addWidget(title);
    auto* text = new QLabel(translate(QStringLiteral("lblAuthenticatorEmptyMessage")), this);
    text->setProperty("kitRole", QStringLiteral("subtitle"));
    text->setAlignment(Qt::AlignCenter);
    text->setWordWrap(true);
    column->addWidget(text);
    auto* row = new QHBoxLayout;
    row->setSpacing(12);
    row->addStretch(1);
    QPushButton* sync =
        makeButton(QStringLiteral("lblSyncAuthenticatorCodes"), ButtonVariant::Filled, ButtonSize::Medium, this);
    QPushButton* add = makeButton(QStringLiteral("lblAddAnOtp"), ButtonVariant::Text, ButtonSize::Medium, this);
    row->addWidget(sync);
    row->addWidget(add);
    row->addStretch(1);
    column->addLayout(row);
    connect(sync, &QPushButton::clicked, this, &AuthenticatorEmptyView::sync);
    connect(add, &QPushButton::clicked, this, &AuthenticatorEmptyView::addOtp);
}

}  // namespace tessary::kit
