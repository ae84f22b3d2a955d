#include "core/state/frame/DesktopLoadingNotifier.h"

#include "core/state/lock/AppLockStateNotifier.h"

#include <QPromise>

#include <memory>

namespace tessary::state {
namespace {

QFuture<std::optional<LoadFailure>> passed() {
    return QtFuture::makeReadyFuture(std::optional<LoadFailure>());
}

}  // namespace

DesktopLoadingNotifier::DesktopLoadingNotifier(AppLockStateNotifier& lockState, Hooks hooks, QObject* parent)
    : QObject(parent), lockState_(lockState), hooks_(std::move(hooks)) {}

void DesktopLoadingNotifier::setState(DesktopLoading state) {
    if (state == state_)
        return;
    state_ = state;
    Q_EMIT changed();
}

QFuture<void> DesktopLoadingNotifier::waitUntilUnlocked() {
    if (!lockState_.isLocked())
        return QtFuture::makeReadyFuture();
    auto promise = std::make_shared<QPromise<void>>();
    promise->start();
    auto connection = std::make_shared<QMetaObject::Connection>();
    *connection = connect(&lockState_, &AppLockStateNotifier::lockedChanged, this, [promise, connection](bool locked) {
        if (locked)
            return;
        QObject::disconnect(*connection);
        promise->finish();
    });
    return promise->future();
}

BaseViewNotifier::Loader DesktopLoadingNotifier::loader() {
    return [this](ApplicationType type, const LoadOptions& options) { return showLoadingView(type, options); };
}

QFuture<LoadOutcome> DesktopLoadingNotifier::showLoadingView(ApplicationType type, const LoadOptions& options) {
    return waitUntilUnlocked()
        .then(
            this,
            [this, type, options] {
                if (type != ApplicationType::PasswordKestrin && type != ApplicationType::Draevo)
                    return QtFuture::makeReadyFuture(LoadOutcome{true, std::nullopt});
                const bool draevo = type == ApplicationType::Draevo;
                if (hooks_.setEditionFlags)
                    hooks_.setEditionFlags(draevo, !draevo && hooks_.currentIsPersonal && hooks_.currentIsPersonal());
                if (draevo)
                    skipForcePrompt_.setState(std::nullopt);
                setState({true, hooks_.isOffline && hooks_.isOffline()});
                return runSteps(draevo ? draevoSteps() : kestrinSteps(options)).then(this, [this](LoadOutcome outcome) {
                    setState({false, state_.isOffline});
                    return outcome;
                });
            })
        .unwrap();
}

QList<DesktopLoadingNotifier::Step> DesktopLoadingNotifier::kestrinSteps(const LoadOptions& options) {
    const KestrinSteps& steps = hooks_.kestrin;
    QList<Step> list{steps.status, steps.tokens};
    // A refusal the sign-in already met is shown without asking again.
    if (options.businessForbidReason) {
        const LoadFailure reason(*options.businessForbidReason);
        list.append([reason] { return QtFuture::makeReadyFuture(std::optional<LoadFailure>(reason)); });
    }
    list << steps.preLogin << steps.versionBounds << steps.lockPolicy;
    if (options.lockedSpaceReason) {
        const LoadFailure reason(*options.lockedSpaceReason);
        list.append([reason] { return QtFuture::makeReadyFuture(std::optional<LoadFailure>(reason)); });
    }
    // The forced sign-in: passed once for this space (a sign-in just succeeded), it is not asked again.
    const bool unlocked = options.forcePromptLoginUnlocked;
    list.append([this, unlocked]() -> QFuture<std::optional<LoadFailure>> {
        const std::optional<QString> space =
            hooks_.currentKestrinSpaceId ? hooks_.currentKestrinSpaceId() : std::nullopt;
        const bool skipFlag = hooks_.takeSkipFlag && hooks_.takeSkipFlag();
        // Offline nothing is asked, and the mark stays for when the instance can be reached again.
        const bool online = !(hooks_.isOffline && hooks_.isOffline());
        if (!space || !online)
            return passed();
        if (skipForcePrompt_.onlineLoad(*space, unlocked, skipFlag) || !hooks_.kestrin.forcesPromptLogin)
            return passed();
        return hooks_.kestrin.forcesPromptLogin().then([](bool forced) {
            return forced ? std::optional<LoadFailure>(models::LockedSpaceReason::ForcePromptLogin) : std::nullopt;
        });
    });
    list << steps.loadModels << steps.loadVaults;
    return list;
}

QList<DesktopLoadingNotifier::Step> DesktopLoadingNotifier::draevoSteps() {
    const DraevoSteps& steps = hooks_.draevo;
    QList<Step> list;
    list.append([this]() -> QFuture<std::optional<LoadFailure>> {
        if (!hooks_.draevo.reachable)
            return passed();
        return hooks_.draevo.reachable().then(this, [this](bool reachable) -> std::optional<LoadFailure> {
            // An unreachable server is worked with offline, from its cache.
            if (hooks_.setCurrentSpaceUnreachable)
                hooks_.setCurrentSpaceUnreachable(!reachable);
            return std::nullopt;
        });
    });
    list << steps.tokens << steps.lockPolicy << steps.refreshVaults;
    return list;
}

QFuture<LoadOutcome> DesktopLoadingNotifier::runSteps(QList<Step> steps) {
    while (!steps.isEmpty() && !steps.first())
        steps.removeFirst();
    if (steps.isEmpty())
        return QtFuture::makeReadyFuture(LoadOutcome{true, std::nullopt});
    const Step step = steps.takeFirst();
    return step()
        .then(this,
              [this, steps](std::optional<LoadFailure> failure) {
                  if (failure)
                      return QtFuture::makeReadyFuture(LoadOutcome{false, failure});
                  return runSteps(steps);
              })
        .unwrap();
}

}  // namespace tessary::state
