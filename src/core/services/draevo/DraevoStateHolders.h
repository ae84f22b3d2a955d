#pragma once

#include "core/models/draevo/PartialConnectionModel.h"

#include <QByteArray>
#include <QFuture>
#include <QMap>
#include <QObject>
#include <QSet>
#include <QString>
#include <QStringList>

#include <functional>
#include <memory>
#include <optional>

namespace tessary::draevo {

class DraevoEntriesService;

// A holder of one immutable state: every change publishes a new state to the listener.
template <typename State>
class StateHolder {
public:
    const State& state() const { return state_; }
    void setListener(std::function<void(const State&)> listener) { listener_ = std::move(listener); }

protected:
    void publish(State state) {
        state_ = std::move(state);
        if (listener_)
            listener_(state_);
    }

private:
    State state_{};
    std::function<void(const State&)> listener_;
};

// The custom vault images of a space, by vault id.
struct DraevoVaultsCustomImageBytesState {
    std::optional<QMap<QString, QByteArray>> imagesBytes;

    // The same vault ids with the same bytes, byte by byte.
    bool operator==(const DraevoVaultsCustomImageBytesState&) const = default;
};

class DraevoVaultsCustomImageBytesNotifier : public StateHolder<DraevoVaultsCustomImageBytesState> {
public:
    // A new map with the earlier images and this one (replacing an earlier image of the vault).
    void addImageBytes(const QString& vaultId, const QByteArray& bytes);
};

// The intent that opened the application from a notification, and which of its parts were used.
struct DraevoLaunchIntent {
    QString appId;
    std::optional<QString> entryId;
    std::optional<QString> vaultId;
    bool openNotifications = false;
};

struct LaunchIntentState {
    DraevoLaunchIntent intent;
    QSet<QString> consumedKeys;

    LaunchIntentState markConsumed(const QString& key) const;
    bool isConsumed(const QStringList& keys) const;
};

class AppLaunchIntentController : public StateHolder<std::optional<LaunchIntentState>> {
public:
    void emitIntent(const DraevoLaunchIntent& intent) { publish(LaunchIntentState{intent, {}}); }
    // Marks the key used and clears the intent once every required key was used; the value is handed back.
    template <typename T>
    std::optional<T> consumeValue(const QString& key, const std::optional<T>& value, const QStringList& requiredKeys) {
        if (!value)
            return value;
        consume(key, requiredKeys);
        return value;
    }
    void clear() { publish(std::nullopt); }

private:
    void consume(const QString& key, const QStringList& requiredKeys);
};

// Which tree node is being checked out, and whether its credential's policy requires a checkout.
struct DraevoCheckoutState {
    std::shared_ptr<const models::PartialConnectionModel> partialConnection;
    std::optional<bool> pamCheckoutModeRequiresCheckout;

    bool operator==(const DraevoCheckoutState& other) const;
};

class DraevoCheckoutNotifier : public StateHolder<DraevoCheckoutState> {
public:
    // A new state with this node (or none), the policy flag kept.
    void setCheckoutPartial(std::shared_ptr<const models::PartialConnectionModel> node);
    // The flag from the credential's resolved checkout policy: whether its mode is mandatory (nothing when
    // no mode is given, which requires a checkout too).
    void initPamCheckoutMode(std::optional<bool> policyModeIsMandatory);
    // Reads the node's resolved variables and publishes the flag of its checkout policy; offline, or when
    // the node cannot be read, a checkout is required.
    QFuture<void> initPamCheckoutModeOf(DraevoEntriesService& entries, const QString& nodeId, QObject* context);
    // Whether the policy in a node's resolved "data" makes the checkout mandatory: nothing unless
    // "checkoutPolicy"."policy"."checkoutMode" is given; a mode the client does not know counts as mandatory.
    static std::optional<bool> mandatoryOf(const Json& data);
};

}  // namespace tessary::draevo
