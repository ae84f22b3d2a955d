#pragma once

#include "core/models/DecryptedEntry.h"
#include "core/services/business/AdminKeepAliveNotifier.h"
#include "core/services/draevo/PasswordConfiguration.h"

#include <QList>
#include <QMetaObject>
#include <QObject>
#include <QString>

#include <optional>

namespace tessary::store {
class EntryCacheNotifier;
}

namespace tessary::state {

// The entry of the window's entry cache with one id: nothing when the id is absent or not cached. Follows
// the cache and tells `changed()` when the entry it answers really changed.
class CachedEntry : public QObject {
    Q_OBJECT

public:
    CachedEntry(store::EntryCacheNotifier& cache, std::optional<QString> id, QObject* parent = nullptr);

    const std::optional<QString>& id() const { return id_; }
    const std::optional<models::DecryptedEntry>& value() const { return value_; }

Q_SIGNALS:
    void changed();

private:
    std::optional<models::DecryptedEntry> read() const;

    store::EntryCacheNotifier& cache_;
    std::optional<QString> id_;
    std::optional<models::DecryptedEntry> value_;
};

// The password-configuration templates of one Draevo space's server settings: empty until the space loads
// and hands them in.
class DraevoPasswordConfigurationNotifier : public QObject {
    Q_OBJECT

public:
    explicit DraevoPasswordConfigurationNotifier(QString spaceId, QObject* parent = nullptr);

    const QString& spaceId() const { return spaceId_; }
    const QList<draevo::PasswordConfiguration>& state() const { return state_; }
    // Replaces the templates (an empty list when the settings carry none).
    void setPasswordConfigurations(QList<draevo::PasswordConfiguration> configurations);

Q_SIGNALS:
    void changed();

private:
    QString spaceId_;
    QList<draevo::PasswordConfiguration> state_;
};

// Keeps one embedded session view's page alive while its tab is not shown: the view keeps its page while
// the handle stays the same; a renewed handle makes the next view load the page again.
class DesktopWebBasedSessionKeepAliveNotifier : public QObject {
    Q_OBJECT

public:
    explicit DesktopWebBasedSessionKeepAliveNotifier(QString viewKey, QObject* parent = nullptr);

    const QString& viewKey() const { return viewKey_; }
    const services::InAppWebViewKeepAlive& state() const { return state_; }
    // A fresh handle (the view was disposed).
    void renew();

Q_SIGNALS:
    void changed();

private:
    QString viewKey_;
    services::InAppWebViewKeepAlive state_;
};

}  // namespace tessary::state
