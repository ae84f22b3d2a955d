#include "core/services/business/GatewayToken.h"

#include <openssl/bio.h>
#include <openssl/evp.h>
#include <openssl/pem.h>

#include <memory>

namespace tessary::services {
namespace {

Json textOrNull(const std::optional<QString>& text) {
    return text ? Json(text->toStdString()) : Json();
}

}  // namespace

QByteArray GatewayToken::base64Url(const QByteArray& bytes) {
    return bytes.toBase64(QByteArray::Base64UrlEncoding | QByteArray::OmitTrailingEquals);
}

Json GatewayToken::header(const std::optional<QString>& publicKeyId) {
    Json json = Json::object();
    json["kid"] = textOrNull(publicKeyId);
    json["cty"] = "ASSOCIATION";
    json["alg"] = "RS256";
    json["typ"] = "JWT";
    return json;
}

Json GatewayToken::claims(const models::QuorvaneGatewaySession& session, qint64 nowSeconds, const QString& tokenId) {
    Json json = Json::object();
    json["iat"] = nowSeconds;
    json["nbf"] = nowSeconds;
    json["exp"] = nowSeconds + kLifetimeSeconds;
    json["jet_aid"] = textOrNull(session.iD);
    json["jti"] = tokenId.toStdString();
    json["jet_ap"] = textOrNull(session.protocol);
    json["jet_gw_id"] = textOrNull(session.gatewayID);
    if (session.host) {
        QString destination = QStringLiteral("tcp://") + *session.host;
        if (session.port)
            destination += QLatin1Char(':') + QString::number(*session.port);
        json["dst_hst"] = destination.toStdString();
    } else {
        json["dst_hst"] = nullptr;
    }
    json["jet_cm"] = "fwd";
    Json alternates = Json::array();
    if (session.alternateHosts)
        for (const auto& host : *session.alternateHosts)
            alternates.push_back(textOrNull(host));
    json["dst_alt"] = alternates;
    return json;
}

std::optional<QString> GatewayToken::sign(const Json& header, const Json& claims, const QByteArray& privateKeyPem) {
    if (privateKeyPem.isEmpty())
        return std::nullopt;
    const QByteArray input =
        base64Url(QByteArray::fromStdString(header.dump())) + '.' + base64Url(QByteArray::fromStdString(claims.dump()));
    std::unique_ptr<BIO, decltype(&BIO_free)> bio(
        BIO_new_mem_buf(privateKeyPem.constData(), static_cast<int>(privateKeyPem.size())), &BIO_free);
    if (!bio)
        return std::nullopt;
    // No pass phrase callback: an encrypted PEM must fail here rather than prompt on a terminal.
    std::unique_ptr<EVP_PKEY, decltype(&EVP_PKEY_free)> key(
        PEM_read_bio_PrivateKey(
            bio.get(), nullptr, [](char*, int, int, void*) { return 0; }, nullptr),
        &EVP_PKEY_free);
    if (!key || EVP_PKEY_get_base_id(key.get()) != EVP_PKEY_RSA)
        return std::nullopt;
    std::unique_ptr<EVP_MD_CTX, decltype(&EVP_MD_CTX_free)> context(EVP_MD_CTX_new(), &EVP_MD_CTX_free);
    if (!context || EVP_DigestSignInit(context.get(), nullptr, EVP_sha256(), nullptr, key.get()) != 1)
        return std::nullopt;
    std::size_t length = 0;
    const auto* data = reinterpret_cast<const unsigned char*>(input.constData());
    if (EVP_DigestSign(context.get(), nullptr, &length, data, static_cast<std::size_t>(input.size())) != 1)
        return std::nullopt;
    QByteArray signature(static_cast<qsizetype>(length), '\0');
    if (EVP_DigestSign(context.get(), reinterpret_cast<unsigned char*>(signature.data()), &length, data,
                       static_cast<std::size_t>(input.size())) != 1)
        return std::nullopt;
    signature.truncate(static_cast<qsizetype>(length));
    return QString::fromLatin1(input + '.' + base64Url(signature));
}

}  // namespace tessary::services
