#pragma once

#include <QSslCertificate>
#include <QSslKey>
#include <QString>

namespace tessary::test {

// A self-signed certificate for 127.0.0.1 and localhost, made once per test program with OpenSSL. It is
// its own authority: clients trust it by adding certificateFile() as a CA certificate, the same way a
// company adds its private authority.
struct TestCertificate {
    QSslCertificate certificate;
    QSslKey privateKey;
    QString certificateFile;  // PEM of the certificate

    static const TestCertificate& instance();
};

}  // namespace tessary::test
