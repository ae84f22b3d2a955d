#pragma once

#include <QByteArray>
#include <QImage>
#include <QList>
#include <QString>

#include <cstdint>
#include <optional>

namespace tessary::services {

// The pictures and the support address the kit shows; the application hands them over from its assets
// and settings. A missing picture leaves its place to a text (the edition's name) or empty.
struct EmergencyKitAssets {
    QImage businessLogo;
    QImage personalLogo;
    QImage makerLogo;
    QImage mascot;
    QString supportEmail;  // the maker's support address in the footer; no footer link when empty
};

// What one kit shows.
struct EmergencyKitContent {
    QString spaceUrl;  // the instance address, without scheme
    QString email;     // the user's account
    QString emergencyKey;
    bool isPersonal = false;
    std::optional<std::int64_t> version;  // 1 when absent
};

// The emergency kit: an A4 PDF the user keeps, with the emergency key, the space's address and the account.
// Texts are translated text keys; values from the registry are escaped, never read as markup.
class EmergencyKitDocument {
public:
    static constexpr double kPageWidth = 595.28;
    static constexpr double kPageHeight = 841.89;
    static constexpr double kMargin = 56.69;

    // "EmergencyKit_" + address + ".pdf".
    static QString fileName(const QString& spaceUrl);
    // The body as rich text (what the PDF flows over its pages between header and footer); the message
    // stands beside the mascot when there is one.
    static QString bodyHtml(const EmergencyKitContent& content, bool withMascot = false);
    // The PDF bytes; empty when the document could not be written.
    static QByteArray render(const EmergencyKitContent& content, const EmergencyKitAssets& assets = {});
    // The same pages as pictures on white (a preview), `scale` pixels per point.
    static QList<QImage> renderImages(const EmergencyKitContent& content, const EmergencyKitAssets& assets = {},
                                      qreal scale = 1.0);
};

}  // namespace tessary::services
