#include "ui/kit/FileDropTile.h"

#include "core/i18n/Translate.h"
#include "ui/kit/ColorMath.h"
#include "ui/kit/IconButton.h"
#include "ui/kit/TapTile.h"
#include "ui/kit/TextStyles.h"
#include "ui/kit/Theme.h"
#include "ui/kit/TileTitle.h"

#include <QDragEnterEvent>
#include <QHBoxLayout>
#include <QLabel>
#include <QMimeData>
#include <QMouseEvent>
#include <QPainter>
#include <QPainterPath>
#include <QVBoxLayout>

#include <cmath>

namespace tessary::kit {

QString formatFileSize(qint64 bytes) {
    if (bytes < 1)
        return QStringLiteral("0 Byte");
    static const char* const units[] = {"Bytes", "KB", "MB", "GB", "TB"};
    int unit = 0;
    double value = double(bytes);
    while (value >= 1024 && unit < 4) {
        value /= 1024;
        ++unit;
    }
    QString number = QString::number(value, 'f', 2);
    while (number.contains(QLatin1Char('.')) &&
           (number.endsWith(QLatin1Char('0')) || number.endsWith(QLatin1Char('.'))))
        number.chop(1);
    return number + QLatin1Char(' ') + QString::fromLatin1(units[unit]);
}

std::optional<QString> droppedLocalFile(const QMimeData* data) {
    if (!data || !data->hasUrls())
        return std::nullopt;
    for (const QUrl& url : data->urls()) {
        if (url.isLocalFile())
            return url.toLocalFile();
    }
    return std::nullopt;
}

namespace {

// The drop zone: a rounded box with a dashed frame (dashes 8, gaps 4) inset by half the stroke.
class DropZone : public TapTile {
public:
    DropZone(FileDropTile* tile, bool clickable, std::function<void()> onClick)
        : TapTile(translate(QStringLiteral("lblUploadFile")), tile), tile_(tile), onClick_(std::move(onClick)) {
        setObjectName(QStringLiteral("dropZone"));
        setMinimumHeight(120);
        setTapEnabled(clickable && onClick_);
    }

protected:
    void activate() override { onClick_(); }
    void paintEvent(QPaintEvent*) override {
        const Theme& theme = Theme::of(this);
        const bool dragging = tile_->isDragging();
        QPainter p(this);
        p.setRenderHint(QPainter::Antialiasing);
        QColor fill = theme.color(Token::accentInformation200);
        fill.setAlpha(dragging || isHovered() || hasFocus() ? 120 : 80);
        const double stroke = dragging ? 3 : 2;
        const QRectF box = QRectF(rect()).adjusted(stroke / 2, stroke / 2, -stroke / 2, -stroke / 2);
        QPainterPath outline;
        outline.addRoundedRect(box, 8, 8);
        p.fillPath(outline, fill);
        QColor frame = theme.color(Token::borderBrand);
        if (dragging)
            frame.setAlpha(255);
        QPen pen(frame, stroke);
        pen.setDashPattern({8 / stroke, 4 / stroke});
        p.setPen(pen);
        p.drawPath(outline);
        const QColor iconColor = theme.color(Token::accentBrand400);
        const int iconSize = dragging ? 38 : 35;
        p.drawPixmap(QPointF((width() - iconSize) / 2.0, 16),
                     Icons::pixmap(qIcon(dragging ? 60770 : 60755), iconSize, iconColor, devicePixelRatioF()));
        p.setPen(theme.color(Token::text400));
        p.setFont(kitFont(14, dragging ? 600 : 400));
        p.drawText(QRectF(0, 16 + 35 + 12, width(), 20), Qt::AlignHCenter,
                   dragging ? QStringLiteral("Drop file here") : translate(QStringLiteral("lblUploadFile")));
        p.setPen(theme.color(Token::text200));
        p.setFont(kitFont(12));
        p.drawText(
            QRectF(0, 16 + 35 + 12 + 28, width(), 18), Qt::AlignHCenter,
            dragging ? QStringLiteral("Release to upload file") : translate(QStringLiteral("lblDragAndDropOrClick")));
        drawFocusRing(p, this, rect(), 8);
    }

private:
    FileDropTile* tile_;
    std::function<void()> onClick_;
};

}  // namespace

FileDropTile::FileDropTile(const QString& filePath, Options options, QWidget* parent)
    : QWidget(parent), path_(filePath), options_(std::move(options)) {
    setObjectName(QStringLiteral("fileDropTile"));
    setAcceptDrops(true);
    auto* column = new QVBoxLayout(this);
    column->setContentsMargins(20, 0, 20, 10);
    column->setSpacing(0);
    const QString name = QFileInfo(path_).fileName();
    if (!options_.canEdit || (!path_.isNull() && path_.isEmpty())) {
        column->addWidget(new TileTitle(options_.label, options_.required, nullptr, this));
        auto* frame = new QLabel(name, this);
        frame->setObjectName(QStringLiteral("readOnlyFile"));
        frame->setAlignment(Qt::AlignCenter);
        frame->setWordWrap(true);
        frame->setFixedHeight(125);
        frame->setStyleSheet(QStringLiteral("#readOnlyFile { border: 1px solid #FF4CAF50; border-radius: 5px; }"));
        column->addWidget(frame);
        return;
    }
    column->addWidget(new TileTitle(QStringLiteral("lblUploadFile"), options_.required, nullptr, this));
    if (path_.isNull()) {
        zone_ = new DropZone(this, static_cast<bool>(options_.onPickFile), options_.onPickFile);
        column->addWidget(zone_);
        return;
    }
    auto* box = new QFrame(this);
    box->setProperty("kitRole", QStringLiteral("fileBox"));
    auto* row = new QHBoxLayout(box);
    row->setContentsMargins(12, 12, 12, 12);
    auto* icon = new QLabel(box);
    Theme::follow(icon, [icon](const Theme& theme) {
        icon->setPixmap(Icons::pixmap(qIcon(59766), 24, theme.color(Token::accentBrand400), icon->devicePixelRatioF()));
    });
    row->addWidget(icon);
    auto* texts = new QVBoxLayout;
    auto* fileName = new QLabel(name, box);
    fileName->setObjectName(QStringLiteral("fileName"));
    texts->addWidget(fileName);
    auto* size = new QLabel(sizeText(), box);
    size->setObjectName(QStringLiteral("fileSize"));
    size->setStyleSheet(QStringLiteral("font-size: 10px;"));
    size->setProperty("kitRole", QStringLiteral("subtitle"));
    texts->addWidget(size);
    row->addLayout(texts, 1);
    auto* remove = new IconButton(qIcon(59729), translate(QStringLiteral("lblClose")), box, 16);
    remove->setObjectName(QStringLiteral("removeFile"));
    connect(remove, &QPushButton::clicked, this, [this] {
        if (options_.onRemove)
            options_.onRemove();
    });
    row->addWidget(remove);
    column->addWidget(box);
}

QString FileDropTile::sizeText() const {
    if (options_.fileSize)
        return formatFileSize(*options_.fileSize);
    return formatFileSize(path_.isEmpty() ? 0 : QFileInfo(path_).size());
}

void FileDropTile::setDragging(bool dragging) {
    dragging_ = dragging;
    if (zone_)
        zone_->update();
}

void FileDropTile::dragEnterEvent(QDragEnterEvent* event) {
    if (!accepts()) {
        event->ignore();
        return;
    }
    setDragging(true);
    // The zone shows its dragging look for any drag (so it also hears the drag leave), but only a file
    // can be dropped.
    event->accept();
    event->setDropAction(droppedLocalFile(event->mimeData()) ? Qt::CopyAction : Qt::IgnoreAction);
}

void FileDropTile::dragMoveEvent(QDragMoveEvent* event) {
    if (accepts() && droppedLocalFile(event->mimeData()))
        event->acceptProposedAction();
    else
        event->ignore();
}

void FileDropTile::dragLeaveEvent(QDragLeaveEvent*) {
    setDragging(false);
}

void FileDropTile::dropEvent(QDropEvent* event) {
    setDragging(false);
    if (!accepts())
        return;
    if (const auto file = droppedLocalFile(event->mimeData())) {
        event->acceptProposedAction();
        options_.onFileDropped(*file);
    }
}

}  // namespace tessary::kit
