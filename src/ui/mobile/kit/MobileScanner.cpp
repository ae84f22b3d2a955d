#include "ui/mobile/kit/MobileScanner.h"

#include "core/i18n/Translate.h"
#include "ui/kit/Buttons.h"
#include "ui/kit/Theme.h"
#include "ui/mobile/kit/QrImageReader.h"

#include <QLabel>
#include <QPushButton>
#include <QStackedLayout>
#include <QVBoxLayout>

namespace tessary::mobile {

using namespace tessary::kit;

MobileScanner::MobileScanner(CameraPermissions* permissions, ImageSource imageSource, QWidget* parent)
    : QWidget(parent), permissions_(permissions), imageSource_(std::move(imageSource)) {
    setObjectName(QStringLiteral("mobileScanner"));
    stack_ = new QStackedLayout(this);

    auto* scanning = new QWidget(this);
    auto* scanColumn = new QVBoxLayout(scanning);
    scanColumn->addStretch(1);
    QPushButton* scanButton =
        makeButton(QStringLiteral("lblScanQrCode"), ButtonVariant::Filled, ButtonSize::Large, scanning);
    scanColumn->addWidget(scanButton, 0, Qt::AlignHCenter);
    scanColumn->addStretch(1);
    connect(scanButton, &QPushButton::clicked, this, &MobileScanner::scan);

    auto* explanation = new QWidget(this);
    explanation->setObjectName(QStringLiteral("permissionExplanation"));
    explanation->setStyleSheet(QStringLiteral("#permissionExplanation { background: %1; }")
                                   .arg(Theme::of(parent).color(Token::fillPanel).name()));
    auto* column = new QVBoxLayout(explanation);
    column->addStretch(1);
    auto* text = new QLabel(
        translate(QStringLiteral("PleaseEnableCameraPermissionInYourPhoneSettingsToUseThisFeature")), explanation);
    text->setWordWrap(true);
    text->setAlignment(Qt::AlignCenter);
    column->addWidget(text);
    column->addSpacing(10);
    QPushButton* settings =
        makeButton(QStringLiteral("lblGoToSettings"), ButtonVariant::Text, ButtonSize::Medium, explanation);
    column->addWidget(settings, 0, Qt::AlignHCenter);
    column->addStretch(1);
    connect(settings, &QPushButton::clicked, this, [this] {
        if (permissions_)
            permissions_->openSettings();
    });

    stack_->addWidget(scanning);
    stack_->addWidget(explanation);
    checkPermission();
}

void MobileScanner::checkPermission() {
    CameraPermission status = permissions_ ? permissions_->status() : CameraPermission::Unavailable;
    if (status == CameraPermission::Denied && permissions_)
        status = permissions_->request();
    // Without a camera the scanner reads pictures, which needs no permission.
    granted_ = status == CameraPermission::Granted || status == CameraPermission::Unavailable;
    stack_->setCurrentIndex(granted_ ? 0 : 1);
}

void MobileScanner::scan() {
    if (!granted_ || !imageSource_)
        return;
    const QStringList codes = QrImageReader::decode(imageSource_());
    if (!codes.isEmpty())
        Q_EMIT detected(codes);
}

}  // namespace tessary::mobile
