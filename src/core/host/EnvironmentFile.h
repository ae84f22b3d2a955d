#pragma once

#include <QMap>
#include <QString>

#include <optional>

namespace tessary {

// The environment file ".env" shipped with the application: KEY=VALUE lines ("#" starts a comment,
// values may be quoted). Holds feature flags ("FEATURE_FLAGS"), never secrets.
class EnvironmentFile {
public:
    static QMap<QString, QString> parse(const QString& text);
    // Loads the file shipped in the application's resources; nothing when it is missing or empty.
    static std::optional<QMap<QString, QString>> loadBundled();
};

}  // namespace tessary
