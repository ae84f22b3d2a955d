#include "core/services/business/BackgroundUtils.h"

#include "core/crypto/CryptoUtils.h"
#include "core/host/AppDatabase.h"
#include "core/host/LogHelper.h"
#include "core/net/BusinessRequests.h"
#include "core/net/HttpTransport.h"
#include "core/net/TokenHelper.h"
#include "core/services/base/SavedFiles.h"

namespace tessary::services {
namespace {

void showError(const FileSeams& seams) {
    seams.show(QStringLiteral("Error downloading file"), FileNotice::Error, 3000);
}

QString pathSegment(const QString& id) {
    return QString::fromLatin1(QUrl::toPercentEncoding(id));
}

}  // namespace

BackgroundUtils::BackgroundUtils(BusinessContext& context, FileSeams seams) : ctx_(context), seams_(std::move(seams)) {}

QFuture<bool> BackgroundUtils::downloadFile(const QString& fileName, const std::optional<QByteArray>& bytes,
                                            const std::optional<QString>& directory) {
    seams_.show(QStringLiteral("Download started.."), FileNotice::Started, 1000);
    auto folder = directory ? QtFuture::makeReadyFuture(directory)
                            : seams_.pickFolderSkippingLock(QStringLiteral("Select folder to save file"));
    FileSeams seams = seams_;
    return folder.then(ctx_.env.context, [seams, fileName, bytes](const std::optional<QString>& picked) {
        const bool written =
            picked && !picked->isEmpty() && SavedFiles::writeUnique(*picked, fileName, bytes).has_value();
        if (written)
            seams.show(QStringLiteral("lblDownloadCompleted"), FileNotice::Success, 2000);
        else
            showError(seams);
        return written;
    });
}

std::optional<QUrl> BackgroundUtils::getBaseUrl() const {
    const auto space = ctx_.env.registry.getBusinessApplication();
    if (!space || !space->url || space->url->isEmpty())
        return std::nullopt;
    // The same address every other request of the space goes to (its subdomain address included).
    return net::BusinessRequests::baseUrl(space);
}

QFuture<std::optional<QByteArray>> BackgroundUtils::downloadAttachment(const QString& vaultId, const QString& entryId,
                                                                       const models::DecryptedAttachment& attachment) {
    const auto space = ctx_.env.registry.getBusinessApplication();
    const auto base = getBaseUrl();
    if (!space || !space->id || !base) {
        LogHelper::writeInLog(QStringLiteral("Error in downloadAttachment: no current Kestrin Business space"));
        showError(seams_);
        return QtFuture::makeReadyFuture(std::optional<QByteArray>());
    }
    const auto companyKey = ctx_.companyKey(space->id);
    const auto dataKey = companyKey && attachment.metadata && attachment.metadata->dataKey
                             ? CryptoUtils::decryptBase64(*attachment.metadata->dataKey, *companyKey)
                             : std::nullopt;
    if (!dataKey) {
        LogHelper::writeInLog(QStringLiteral("Error in downloadAttachment: the data key does not decrypt"));
        showError(seams_);
        return QtFuture::makeReadyFuture(std::optional<QByteArray>());
    }
    const QUrl url(base->toString() + QStringLiteral("/vaults/") + pathSegment(vaultId) + QStringLiteral("/entries/") +
                   pathSegment(entryId) + QStringLiteral("/attachments/") +
                   pathSegment(attachment.id.value_or(QString())) + QStringLiteral("/file"));
    BusinessContext* ctx = &ctx_;
    FileSeams seams = seams_;
    const QByteArray key = *dataKey;
    return ctx_.env.tokens.getTokens(space->id, ApplicationType::PasswordKestrin)
        .then(ctx_.env.context,
              [ctx, seams, url, key](const std::optional<Json>& tokens) {
                  net::HttpHeaders headers;
                  // No token, no header: an empty bearer only earns a 401.
                  if (tokens && tokens->contains("accessToken") && (*tokens)["accessToken"].is_string()) {
                      const QByteArray token = QByteArray::fromStdString((*tokens)["accessToken"].get<std::string>());
                      if (!token.isEmpty())
                          headers.append(qMakePair(QByteArray("Authorization"), "Bearer " + token));
                  }
                  return BackgroundUtils(*ctx, seams).httpRequest(url, headers, key);
              })
        .unwrap();
}

QFuture<std::optional<QByteArray>> BackgroundUtils::httpRequest(const QUrl& url, const net::HttpHeaders& headers,
                                                                const QByteArray& dataKey) {
    FileSeams seams = seams_;
    return ctx_.env.transport.send("GET", url, headers)
        .then(ctx_.env.context, [seams, dataKey](const net::HttpResponse& response) -> std::optional<QByteArray> {
            if (!response.sent) {
                LogHelper::writeInLog(QStringLiteral("Error in httpRequest: ") + response.transportError);
                showError(seams);
                return std::nullopt;
            }
            if (response.ok()) {
                const auto plain = CryptoUtils::decrypt(response.body, dataKey);
                if (plain && !plain->isEmpty())
                    return plain;
            }
            showError(seams);
            return std::nullopt;
        });
}

}  // namespace tessary::services
