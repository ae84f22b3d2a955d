#pragma once

#include "core/common/Json.h"
#include "support/StandInServer.h"

#include <QByteArray>
#include <QList>
#include <QMap>
#include <QString>

namespace tessary::test {

// The secure-send service: it takes payloads (answering a fresh id), knows the public keys of some users,
// and takes the encrypted file of a payload.
class SendStandIn : public StandInServer {
public:
    SendStandIn();

    // "https://127.0.0.1:<port>", the send service address.
    QString address() const;

    QMap<QString, QString> recipients;  // user name -> public key (base64url)
    QList<Json> payloads;
    QMap<QString, QByteArray> files;  // payload id -> uploaded body
    int payloadStatus = 200;
    bool answerWithoutId = false;

private:
    int next_ = 0;
};

}  // namespace tessary::test
