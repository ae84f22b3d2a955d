#pragma once

#include <QString>

namespace tessary::net {

// Extra certificate authorities the client trusts besides the system's, for companies whose servers carry
// certificates of a private authority. Certificates are added to the process-wide default TLS
// configuration, so every request of every service uses them. Verification stays on.
class TlsTrust {
public:
    // The preference naming a PEM file of extra authorities.
    static QString preferenceKey() { return QStringLiteral("caCertificatesFile"); }

    // Adds the certificates of a PEM file; returns how many were added (0 when the file is missing or
    // holds none).
    static int addCaCertificatesFromFile(const QString& pemFile);
};

}  // namespace tessary::net
