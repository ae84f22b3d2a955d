#pragma once

#include "core/net/HttpResponse.h"
#include "core/services/draevo/DraevoCall.h"
#include "core/services/draevo/DraevoResponse.h"

#include <QFuture>
#include <QList>
#include <QPair>
#include <QString>
#include <QUrl>

#include <optional>

namespace tessary::draevo {

struct DraevoEnvironment;
class DraevoTokenService;

// A call's outcome: the complete answer (a time-out is the synthetic 504), or nothing when the server could
// not be reached at all.
using DraevoAnswer = std::optional<DraevoResponse>;
// A 200 answer whose body, decoded by its declared character set, has "result" 1.
inline bool answeredResultOne(const DraevoAnswer& answer) {
    return answer && answer->ok() && DraevoResponse::resultIsOne(answer->declaredJson());
}
// The object under "data" of a 200 envelope with "result" 1; nothing otherwise.
inline std::optional<Json> answeredObjectData(const DraevoAnswer& answer) {
    if (!answer || !answer->ok())
        return std::nullopt;
    auto data = answer->envelopeData();
    if (!data || !data->is_object())
        return std::nullopt;
    return data;
}
using DraevoForm = QList<QPair<QString, QString>>;

// The one file part of a multipart post.
struct DraevoFilePart {
    QByteArray fieldName;
    QString fileName;
    QByteArray contentType = "application/octet-stream";
    QByteArray content;
};

// One request as it is sent, and resent after a refresh.
struct DraevoRequest {
    QByteArray verb;
    QUrl url;
    net::HttpHeaders headers;
    QByteArray body;
    QString spaceId;  // the space whose token the request carries; empty: none
    int timeoutMs = 0;
};

// Every call to a Draevo server goes through here. Each call uses its own client, is bounded by a time-out
// that becomes a synthetic 504, and ends quietly with nothing when the server cannot be reached. An answer
// 401 refreshes the token of the space that sent the request, once, and sends the request once more to the
// same server; the resend's answer is final. HEAD and multipart posts hand a 401 back unchanged. Callers
// give the complete header map and read the status themselves; the layer adds only what the body encoding
// needs (a UTF-8 charset on text bodies, the form and multipart content types).
//
// The object must outlive the calls it starts.
class DraevoHttpRequests {
public:
    DraevoHttpRequests(DraevoEnvironment& environment, DraevoTokenService& tokens);

    QFuture<DraevoAnswer> get(const QUrl& url, const net::HttpHeaders& headers, const QString& spaceId = {});
    // By verb: GET and HEAD send no body; POST, PUT, PATCH and DELETE send theirs as text.
    QFuture<DraevoAnswer> send(const QByteArray& verb, const QUrl& url, const QByteArray& body,
                               const net::HttpHeaders& headers, const QString& spaceId = {});

    // A call carrying the space's current access token in the chosen header set. `extra` headers then replace
    // those of the set; an empty value removes the header. With the octet set a body goes out as bytes.
    QFuture<DraevoAnswer> sendSigned(const DraevoApplication& space, const QByteArray& verb, const QUrl& url,
                                     const QByteArray& body = {}, call::HeaderSet set = call::HeaderSet::Json,
                                     const net::HttpHeaders& extra = {});
    // The same to the path on the server of the space given, else of the current one; nothing without a space
    // or a usable address.
    QFuture<DraevoAnswer> sendToSpace(const std::optional<DraevoApplication>& space, const QByteArray& verb,
                                      const QString& path, const QByteArray& body = {},
                                      call::HeaderSet set = call::HeaderSet::Json, const net::HttpHeaders& extra = {});
    QFuture<DraevoAnswer> sendToCurrentSpace(const QByteArray& verb, const QString& path, const QByteArray& body = {},
                                             call::HeaderSet set = call::HeaderSet::Json,
                                             const net::HttpHeaders& extra = {});
    QFuture<DraevoAnswer> getSigned(const DraevoApplication& space, const QUrl& url,
                                    call::HeaderSet set = call::HeaderSet::Json);
    QFuture<DraevoAnswer> postSigned(const DraevoApplication& space, const QUrl& url, const QByteArray& body,
                                     call::HeaderSet set = call::HeaderSet::Json);
    QFuture<DraevoAnswer> head(const QUrl& url, const net::HttpHeaders& headers);
    QFuture<DraevoAnswer> post(const QUrl& url, const QByteArray& body, const net::HttpHeaders& headers,
                               const QString& spaceId = {}, bool fromAutofill = false);
    // POST of bytes that are no text (documents): the content type stays as the caller gives it.
    QFuture<DraevoAnswer> postBytes(const QUrl& url, const QByteArray& body, const net::HttpHeaders& headers,
                                    const QString& spaceId = {});
    // A form-encoded POST (the device sign-in).
    QFuture<DraevoAnswer> postWithObjectBody(const QUrl& url, const DraevoForm& form, const net::HttpHeaders& headers,
                                             const QString& spaceId = {});
    QFuture<DraevoAnswer> put(const QUrl& url, const QByteArray& body, const net::HttpHeaders& headers,
                              const QString& spaceId = {});
    QFuture<DraevoAnswer> putWithMapBody(const QUrl& url, const DraevoForm& form, const net::HttpHeaders& headers,
                                         const QString& spaceId = {});
    QFuture<DraevoAnswer> patch(const QUrl& url, const QByteArray& body, const net::HttpHeaders& headers,
                                const QString& spaceId = {});
    QFuture<DraevoAnswer> deleteRequest(const QUrl& url, const QByteArray& body, const net::HttpHeaders& headers,
                                        const QString& spaceId = {});
    // multipart/form-data: one part per field in order (a name may repeat), then the file when given.
    QFuture<DraevoAnswer> postMultipartRequest(const QUrl& url, const net::HttpHeaders& headers,
                                               const DraevoForm& fields,
                                               const std::optional<DraevoFilePart>& file = std::nullopt);

    // One refresh of the request's space and one resend with the new token; nothing when no refresh was
    // possible (the 401 then stands).
    QFuture<DraevoAnswer> onUnauthenticatedResponse(const DraevoRequest& request);

    // Sends once, with no 401 handling: a fresh client, the time-out (of the whole request, body included) as a
    // synthetic 504, nothing on a connection failure, also one that cuts the body short after the status
    // line. Other failures (TLS refusal, protocol errors) are logged without the request's headers and also
    // give nothing.
    static QFuture<DraevoAnswer> sendOnce(const DraevoRequest& request);

    // The base address, one "/" and the path; nothing when the result is no valid address.
    static std::optional<QUrl> getCleanUrl(const QString& base, const QString& path = {});

    static QByteArray encodeForm(const DraevoForm& form);
    static QByteArray multipartBody(const DraevoForm& fields, const std::optional<DraevoFilePart>& file,
                                    const QByteArray& boundary);

private:
    QFuture<DraevoAnswer> call(DraevoRequest request, bool refreshOn401);
    DraevoRequest make(const QByteArray& verb, const QUrl& url, net::HttpHeaders headers, const QByteArray& body,
                       const QString& spaceId, bool textBody) const;

    DraevoEnvironment& env_;
    DraevoTokenService& tokens_;
};

}  // namespace tessary::draevo
