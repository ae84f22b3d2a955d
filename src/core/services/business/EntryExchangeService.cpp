#include "core/services/business/EntryExchangeService.h"

#include "core/crypto/CryptoUtils.h"
#include "core/crypto/NativeCrypto.h"
#include "core/record/RecordEngine.h"
#include "core/services/business/AnswerBody.h"

namespace tessary::services {
namespace {

using net::HttpResponse;

}  // namespace

EntryExchangeService::EntryExchangeService(BusinessContext& context)
    : net::BusinessRequests(context.env, QStringLiteral("/vaults")), ctx_(context) {}

QFuture<std::optional<models::PortableEntry>> EntryExchangeService::getEntryForExport(const QString& vaultId,
                                                                                      const QString& entryId) {
    return send("GET",
                path() + QLatin1Char('/') + vaultId + QStringLiteral("/entries/") + entryId + QStringLiteral("/export"))
        .then(ctx_.env.context, [](const HttpResponse& response) -> std::optional<models::PortableEntry> {
            if (!response.ok())
                return std::nullopt;
            return AnswerBody::one<models::PortableEntry>(response.body);
        });
}

QFuture<std::optional<QList<models::Entry>>> EntryExchangeService::importEntry(
    const QString& vaultId, const QString& sourceEntryId, const QString& messageId,
    const QList<models::PortableEntry>& entries) {
    using Result = std::optional<QList<models::Entry>>;
    Json body = Json::array();
    for (const auto& entry : entries)
        body.push_back(record::toJson(entry));
    return send("POST",
                path() + QLatin1Char('/') + vaultId + QStringLiteral("/entries/") + sourceEntryId +
                    QStringLiteral("/import-from-message/") + messageId,
                QByteArray::fromStdString(body.dump()))
        .then(ctx_.env.context, [](const HttpResponse& response) -> Result {
            if (!response.ok())
                return std::nullopt;
            return AnswerBody::wholeList<models::Entry>(response.body);
        });
}

QFuture<QList<models::PassphraseDictionary>> EntryExchangeService::getDictionaries() {
    return send("GET", QStringLiteral("/passphrase-dictionary"))
        .then(ctx_.env.context, [](const HttpResponse& response) {
            if (!response.ok())
                return QList<models::PassphraseDictionary>();
            return AnswerBody::readableItems<models::PassphraseDictionary>(response.body);
        });
}

QStringList EntryExchangeService::dictionaryWords(const QByteArray& body, bool isSystemDictionary,
                                                  const std::optional<QByteArray>& companyKey) {
    if (body.isEmpty())
        return {};
    std::optional<QString> text;
    if (!isSystemDictionary && companyKey && !companyKey->isEmpty()) {
        // An organisation's dictionary is normally a base64 ciphertext (raw ciphertext bytes are read too); a
        // plain word list is neither, so it falls through to the plain reading below.
        const auto cipher = CryptoUtils::fromBase64(QString::fromLatin1(body.trimmed()));
        auto plain = cipher && !cipher->isEmpty() ? CryptoUtils::decrypt(*cipher, *companyKey) : std::nullopt;
        if (!plain && body.size() > 8 &&
            body.startsWith(QByteArrayView(reinterpret_cast<const char*>(NativeCrypto::kSymmetricHeader), 8)))
            plain = CryptoUtils::decrypt(body, *companyKey);
        if (plain)
            text = QString::fromUtf8(*plain);
    }
    if (!text)
        text = QString::fromUtf8(body);
    return text->split(QLatin1Char('\n'));
}

QFuture<QStringList> EntryExchangeService::getDictionaryFile(const QString& dictionaryId, bool isSystemDictionary) {
    const auto space = resolveSpace();
    const auto key = isSystemDictionary ? std::nullopt : ctx_.companyKey(space ? space->id : std::nullopt);
    return send("GET", QStringLiteral("/passphrase-dictionary/") + dictionaryId + QStringLiteral("/file"), {}, space)
        .then(ctx_.env.context, [isSystemDictionary, key](const HttpResponse& response) {
            if (!response.ok())
                return QStringList();
            return dictionaryWords(response.body, isSystemDictionary, key);
        });
}

}  // namespace tessary::services
