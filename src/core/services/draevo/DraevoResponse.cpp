#include "core/services/draevo/DraevoResponse.h"

#include <QStringDecoder>

namespace tessary::draevo {
namespace {

Json parse(const QByteArray& bytes) {
    return Json::parse(bytes.begin(), bytes.end(), nullptr, false);
}

}  // namespace

QString DraevoResponse::declaredText() const {
    const QByteArray type = contentType.toLower();
    const int at = type.indexOf("charset=");
    if (at < 0) {
        // JSON has one encoding of its own: a JSON answer that names no character set is UTF-8.
        if (type.contains("application/json") || type.contains("+json"))
            return QString::fromUtf8(body);
        return QString::fromLatin1(body);
    }
    QByteArray name = contentType.mid(at + 8).trimmed();
    const int end = name.indexOf(';');
    if (end >= 0)
        name = name.left(end).trimmed();
    name.replace('"', "");
    QStringDecoder decoder(name.constData());
    if (!decoder.isValid())
        return QString::fromLatin1(body);
    return decoder.decode(body);
}

Json DraevoResponse::json() const {
    return parse(body);
}

Json DraevoResponse::declaredJson() const {
    return parse(declaredText().toUtf8());
}

bool DraevoResponse::envelopeSucceeded() const {
    return resultIsOne(json());
}

std::optional<Json> DraevoResponse::envelopeData() const {
    const Json answer = json();
    if (!resultIsOne(answer) || !answer.contains("data") || answer["data"].is_null())
        return std::nullopt;
    return answer["data"];
}

}  // namespace tessary::draevo
