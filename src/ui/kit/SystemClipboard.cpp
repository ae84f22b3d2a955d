#include "ui/kit/SystemClipboard.h"

#include <QClipboard>
#include <QGuiApplication>
#include <QMimeData>

namespace tessary::kit {

void SystemClipboard::setText(const QString& text, bool secret) {
    auto* data = new QMimeData;
    data->setText(text);
    if (secret)
        data->setData(QString::fromLatin1(kPasswordManagerHint), QByteArray(kSecret));
    QGuiApplication::clipboard()->setMimeData(data);
}

QString SystemClipboard::text() const {
    return QGuiApplication::clipboard()->text();
}

void SystemClipboard::clear() {
    QGuiApplication::clipboard()->clear();
}

}  // namespace tessary::kit
