#include "core/services/business/EmergencyKitDocument.h"

#include "core/i18n/Translate.h"

#include <QAbstractTextDocumentLayout>
#include <QBuffer>
#include <QFont>
#include <QPageLayout>
#include <QPageSize>
#include <QPainter>
#include <QPdfWriter>
#include <QTextDocument>
#include <QUrl>
#include <QtMath>

#include <functional>

namespace tessary::services {
namespace {

constexpr const char* kBlue = "#0068C3";
constexpr const char* kCodeBackground = "#E1EFFB";
constexpr double kHeaderHeight = 100;
constexpr double kFooterHeight = 35;
constexpr double kGap = 12;

QString escaped(const QString& text) {
    return text.toHtmlEscaped();
}

QString editionName(bool isPersonal) {
    return translate(isPersonal ? QStringLiteral("Quorvane Kestrin Personal")
                                : QStringLiteral("Quorvane Kestrin Business"));
}

QString paragraph(const QString& text, int size, const QString& style = {}) {
    return QStringLiteral("<p style=\"font-size:%1pt;%2\">%3</p>").arg(size).arg(style, text);
}

QString link(const QString& href, const QString& text, int size) {
    return QStringLiteral(
               "<p style=\"font-size:%1pt;\"><a href=\"%2\" style=\"color:%3;text-decoration:underline;\">%4</a></p>")
        .arg(size)
        .arg(escaped(href), QString::fromLatin1(kBlue), escaped(text));
}

void drawImage(QPainter& painter, const QImage& image, const QRectF& box) {
    if (image.isNull())
        return;
    QSizeF size = image.size();
    size.scale(box.size(), Qt::KeepAspectRatio);
    const QRectF target(box.center().x() - size.width() / 2, box.center().y() - size.height() / 2, size.width(),
                        size.height());
    painter.drawImage(target, image);
}

void drawHeader(QPainter& painter, const EmergencyKitContent& content, const EmergencyKitAssets& assets,
                const QRectF& area) {
    const QImage& logo = content.isPersonal ? assets.personalLogo : assets.businessLogo;
    const QRectF box(area.center().x() - 75, area.top(), 150, kHeaderHeight);
    if (!logo.isNull()) {
        drawImage(painter, logo, box);
        return;
    }
    QFont font(QStringLiteral("Open Sans"));
    font.setPointSizeF(16);
    font.setBold(true);
    painter.setFont(font);
    painter.setPen(QColor(QString::fromLatin1(kBlue)));
    painter.drawText(QRectF(area.left(), area.top(), area.width(), kHeaderHeight), Qt::AlignCenter,
                     editionName(content.isPersonal));
}

void drawFooter(QPainter& painter, const EmergencyKitAssets& assets, const QRectF& area) {
    const QRectF footer(area.left(), area.bottom() - kFooterHeight, area.width(), kFooterHeight);
    if (!assets.supportEmail.isEmpty()) {
        // Laid out as rich text so the address is a mailto link in the PDF.
        QTextDocument text;
        text.documentLayout()->setPaintDevice(painter.device());
        text.setDocumentMargin(0);
        text.setDefaultFont(QFont(QStringLiteral("Open Sans")));
        text.setHtml(
            QStringLiteral("<a href=\"mailto:%1\" style=\"color:%2;text-decoration:underline;font-size:10pt;\">%3</a>")
                .arg(escaped(assets.supportEmail), QString::fromLatin1(kBlue), escaped(assets.supportEmail)));
        painter.save();
        painter.translate(footer.left(), footer.center().y() - text.size().height() / 2);
        text.drawContents(&painter);
        painter.restore();
    }
    drawImage(painter, assets.makerLogo, QRectF(footer.right() - 80, footer.top(), 80, kFooterHeight));
}

}  // namespace

QString EmergencyKitDocument::fileName(const QString& spaceUrl) {
    return QStringLiteral("EmergencyKit_") + spaceUrl + QStringLiteral(".pdf");
}

QString EmergencyKitDocument::bodyHtml(const EmergencyKitContent& content, bool withMascot) {
    const QString blue = QStringLiteral("color:") + QString::fromLatin1(kBlue) + QStringLiteral(";");
    QString html = QStringLiteral("<html><body style=\"font-family:'Open Sans';\">");
    html += paragraph(escaped(translate(QStringLiteral("lblEmergencyKit"))), 32, blue);
    html += paragraph(escaped(translate(QStringLiteral("lblKeepItInASafePlace"))), 18, blue);
    html += QStringLiteral("<p style=\"margin-bottom:14pt;\">&nbsp;</p>");
    const QString message = QStringLiteral("<p align=\"justify\" style=\"font-size:16pt;\">") +
                            escaped(translate(QStringLiteral("lblKeepItMessage"))) + QStringLiteral("</p>");
    if (withMascot)
        html += QStringLiteral(
                    "<table width=\"100%\" cellspacing=\"0\" cellpadding=\"0\"><tr>"
                    "<td valign=\"middle\"><img src=\"kit://mascot\"/></td>"
                    "<td width=\"250\" valign=\"middle\">") +
                message + QStringLiteral("</td></tr></table>");
    else
        html += message;
    const QString version = QString::number(content.version.value_or(1));
    const QString gap = QStringLiteral("<p style=\"font-size:8pt;\">&nbsp;</p>");
    html += gap;
    html += QStringLiteral(
                "<table width=\"100%\" cellspacing=\"0\" cellpadding=\"12\" "
                "style=\"margin-top:12pt;margin-bottom:12pt;\"><tr><td bgcolor=\"") +
            QString::fromLatin1(kCodeBackground) + QStringLiteral("\">");
    html +=
        paragraph(escaped(translate(QStringLiteral("lblEmergencyCode")) + QStringLiteral(" Version ") + version), 16);
    html += QStringLiteral(
                "<p align=\"justify\" style=\"font-size:16pt;font-weight:normal;font-family:'DejaVu Sans Mono';\">") +
            escaped(content.emergencyKey) + QStringLiteral("</p></td></tr></table>");
    html += gap;
    html += paragraph(escaped(editionName(content.isPersonal)), 14);
    const QString address = QStringLiteral("https://") + content.spaceUrl;
    html += link(address, address, 14);
    html += paragraph(escaped(translate(QStringLiteral("lblQuorvaneAccount"))), 14);
    html += link(content.email, content.email, 14);
    html += QStringLiteral("</body></html>");
    return html;
}

namespace {

// Lays the body out for the device and paints every page (or only `onlyPage`): header, footer and the
// body's slice. `newPage` starts the next page of the device. Gives the number of pages.
int paintPages(QPainter& painter, QPaintDevice* device, const EmergencyKitContent& content,
               const EmergencyKitAssets& assets, const std::function<void()>& newPage, int onlyPage = -1) {
    const QRectF page(EmergencyKitDocument::kMargin, EmergencyKitDocument::kMargin,
                      EmergencyKitDocument::kPageWidth - 2 * EmergencyKitDocument::kMargin,
                      EmergencyKitDocument::kPageHeight - 2 * EmergencyKitDocument::kMargin);
    const double bodyTop = page.top() + kHeaderHeight + kGap;
    const double bodyHeight = page.height() - kHeaderHeight - kFooterHeight - 2 * kGap;

    QTextDocument document;
    document.documentLayout()->setPaintDevice(device);
    QImage mascot = assets.mascot;
    if (!mascot.isNull() && (mascot.width() > 200 || mascot.height() > 250))
        mascot = mascot.scaled(200, 250, Qt::KeepAspectRatio, Qt::SmoothTransformation);
    if (!mascot.isNull())
        document.addResource(QTextDocument::ImageResource, QUrl(QStringLiteral("kit://mascot")), mascot);
    document.setDefaultFont(QFont(QStringLiteral("Open Sans")));
    document.setHtml(EmergencyKitDocument::bodyHtml(content, !mascot.isNull()));
    document.setPageSize(QSizeF(page.width(), bodyHeight));

    const int pages = std::max(1, document.pageCount());
    for (int index = 0; index < pages; ++index) {
        if (onlyPage >= 0 && index != onlyPage)
            continue;
        if (index > 0 && newPage)
            newPage();
        drawHeader(painter, content, assets, page);
        drawFooter(painter, assets, page);
        painter.save();
        painter.translate(page.left(), bodyTop - index * bodyHeight);
        document.drawContents(&painter, QRectF(0, index * bodyHeight, page.width(), bodyHeight));
        painter.restore();
    }
    return pages;
}

}  // namespace

QByteArray EmergencyKitDocument::render(const EmergencyKitContent& content, const EmergencyKitAssets& assets) {
    QByteArray bytes;
    QBuffer buffer(&bytes);
    if (!buffer.open(QIODevice::WriteOnly))
        return {};
    {
        QPdfWriter writer(&buffer);
        writer.setResolution(72);  // one device unit is one point
        writer.setPageLayout(
            QPageLayout(QPageSize(QPageSize::A4), QPageLayout::Portrait, QMarginsF(0, 0, 0, 0), QPageLayout::Point));
        writer.setTitle(translate(QStringLiteral("lblEmergencyKit")));
        writer.setCreator(QStringLiteral("Tessary"));
        QPainter painter;
        if (!painter.begin(&writer))
            return {};
        paintPages(painter, &writer, content, assets, [&writer] { writer.newPage(); });
        painter.end();
    }
    buffer.close();
    return bytes;
}

QList<QImage> EmergencyKitDocument::renderImages(const EmergencyKitContent& content, const EmergencyKitAssets& assets,
                                                 qreal scale) {
    auto blankPage = [scale] {
        QImage image(QSize(qCeil(kPageWidth * scale), qCeil(kPageHeight * scale)), QImage::Format_ARGB32_Premultiplied);
        image.setDevicePixelRatio(scale);
        // 72 dots per inch: one logical unit is one point, as on the PDF page.
        image.setDotsPerMeterX(qRound(72 / 0.0254));
        image.setDotsPerMeterY(qRound(72 / 0.0254));
        image.fill(Qt::white);
        return image;
    };
    QList<QImage> images{blankPage()};
    int pages = 1;
    {
        QPainter painter(&images.first());
        painter.setRenderHint(QPainter::Antialiasing);
        pages = paintPages(painter, &images.first(), content, assets, {}, 0);
    }
    for (int index = 1; index < pages; ++index) {
        images.append(blankPage());
        QPainter painter(&images.last());
        painter.setRenderHint(QPainter::Antialiasing);
        paintPages(painter, &images.last(), content, assets, {}, index);
    }
    return images;
}

}  // namespace tessary::services
