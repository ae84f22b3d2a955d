#include "core/net/TlsTrust.h"

#include <QSslCertificate>
#include <QSslConfiguration>

namespace tessary::net {

int TlsTrust::addCaCertificatesFromFile(const QString& pemFile) {
    const QList<QSslCertificate> certificates = QSslCertificate::fromPath(pemFile, QSsl::Pem);
    if (certificates.isEmpty())
        return 0;
    QSslConfiguration configuration = QSslConfiguration::defaultConfiguration();
    configuration.addCaCertificates(certificates);
    QSslConfiguration::setDefaultConfiguration(configuration);
    return static_cast<int>(certificates.size());
}

}  // namespace tessary::net
