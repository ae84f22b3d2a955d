#include "ui/desktop/emergency/DesktopFileSeams.h"

#include "core/i18n/Translate.h"
#include "ui/kit/AssetManager.h"
#include "ui/kit/Notices.h"
#include "ui/kit/TextStyles.h"
#include "ui/kit/Theme.h"

#include <QFileDialog>
#include <QPainter>
#include <QPointer>
#include <QPromise>
#include <QSvgRenderer>

#include <memory>

namespace tessary::ui {
namespace {

// One answer per picker, whichever of its signals comes first.
struct PickerAnswer {
    QPromise<std::optional<QString>> promise;
    bool done = false;

    void give(const std::optional<QString>& folder) {
        if (done)
            return;
        done = true;
        promise.addResult(folder);
        promise.finish();
    }
};

}  // namespace

services::FileSeams desktopFileSeams(QWidget* window, std::function<void(bool)> setSkipLocked) {
    services::FileSeams seams;
    QPointer<QWidget> owner(window);
    seams.pickFolder = [owner](const QString& titleKey) {
        auto answer = std::make_shared<PickerAnswer>();
        answer->promise.start();
        QFuture<std::optional<QString>> future = answer->promise.future();
        if (!owner) {
            answer->give(std::nullopt);
            return future;
        }
        auto* dialog = new QFileDialog(owner, translate(titleKey));
        dialog->setObjectName(QStringLiteral("folderPicker"));
        dialog->setFileMode(QFileDialog::Directory);
        dialog->setOption(QFileDialog::ShowDirsOnly);
        dialog->setAttribute(Qt::WA_DeleteOnClose);
        QObject::connect(dialog, &QFileDialog::fileSelected, dialog,
                         [answer](const QString& folder) { answer->give(folder); });
        QObject::connect(dialog, &QDialog::finished, dialog, [answer] { answer->give(std::nullopt); });
        QObject::connect(dialog, &QObject::destroyed, [answer] { answer->give(std::nullopt); });
        dialog->open();
        return future;
    };
    seams.notify = [owner](const QString& textKey, services::FileNotice kind, int durationMs) {
        if (!owner)
            return;
        const kit::Theme& theme = kit::Theme::of(owner);
        QColor color = theme.color(kit::Token::accentWarning400);
        if (kind == services::FileNotice::Success)
            color = theme.color(kit::Token::accentSuccess400);
        else if (kind == services::FileNotice::Error)
            color = theme.color(kit::Pair::getErrorColor);
        kit::NoticeOptions options;
        options.durationMs = durationMs;
        kit::Notices::show(owner, textKey, color, options);
    };
    seams.setSkipLocked = std::move(setSkipLocked);
    seams.temporaryFolder = [] { return services::FileSeams::defaultTemporaryFolder(); };
    return seams;
}

namespace {

// An edition logo for print, drawn large so it stays sharp: the picture's mark, then its word mark set in
// the application font (the picture's own text may run past its box when the font it names is missing).
QImage printedLogo(const QString& fileName, const QString& wordMark) {
    QSvgRenderer renderer(kit::AssetManager::path(fileName));
    if (!renderer.isValid())
        return {};
    constexpr int kScale = 4;
    const QRectF mark(0, 0, 66, 80);  // the mark's part of the picture
    renderer.setViewBox(mark);
    QFont font(kit::fontFamily());
    font.setPixelSize(30 * kScale);
    font.setWeight(QFont::Bold);
    const QFontMetrics metrics(font);
    const int markWidth = qRound(mark.width() * kScale);
    const QSize size(markWidth + metrics.horizontalAdvance(wordMark) + 12 * kScale, qRound(mark.height() * kScale));
    QImage image(size, QImage::Format_ARGB32_Premultiplied);
    image.fill(Qt::transparent);
    QPainter painter(&image);
    painter.setRenderHint(QPainter::Antialiasing);
    painter.setRenderHint(QPainter::TextAntialiasing);
    painter.setClipRect(QRect(0, 0, markWidth, size.height()));
    renderer.render(&painter, QRectF(0, 0, markWidth, size.height()));
    painter.setClipping(false);
    painter.setFont(font);
    painter.setPen(QColor(0x0D, 0x0D, 0x0D));
    painter.drawText(QRect(markWidth + 8 * kScale, 0, size.width() - markWidth, size.height()),
                     Qt::AlignLeft | Qt::AlignVCenter, wordMark);
    return image;
}

}  // namespace

services::EmergencyKitAssets emergencyKitAssets(const QString& supportEmail) {
    services::EmergencyKitAssets assets;
    assets.businessLogo =
        printedLogo(QStringLiteral("svg/logo_business_2025_light.svg"), QStringLiteral("Kestrin Business"));
    assets.personalLogo =
        printedLogo(QStringLiteral("svg/logo_personal_2025_light.svg"), QStringLiteral("Kestrin Personal"));
    assets.supportEmail = supportEmail;
    return assets;
}

}  // namespace tessary::ui
