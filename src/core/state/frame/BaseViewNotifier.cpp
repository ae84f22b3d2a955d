#include "core/state/frame/BaseViewNotifier.h"

#include "core/host/AppDatabase.h"
#include "core/state/frame/DesktopMenuBarController.h"
#include "core/state/frame/LandingPageUtils.h"
#include "core/state/lock/AppLockStateNotifier.h"

#include <exception>

namespace tessary::state {

BaseViewNotifier::BaseViewNotifier(AppLockStateNotifier& lockState, Loader loader, QObject* parent)
    : QObject(parent), loader_(std::move(loader)) {
    // A load running when the app locks is dropped; the lock screen starts a new one after unlocking.
    connect(&lockState, &AppLockStateNotifier::lockedChanged, this, [this](bool locked) {
        if (locked)
            cancelRunning();
    });
}

void BaseViewNotifier::build(SharedPreferences& preferences, AppDatabase& registry, DesktopMenuBarController& menuBar) {
    LandingPageUtils landing(preferences);
    const auto startPage = [this] { publish({Phase::Data, ApplicationType::Startup, std::nullopt}); };
    switch (landing.getStartupLandingPageType()) {
        case StartupLandingPageType::StartupPage:
            startPage();
            return;
        case StartupLandingPageType::LastUsed: {
            const auto selected = registry.getSelectedApplicationContext();
            if (!selected || !selected->type || *selected->type < 0 || *selected->type > 6) {
                startPage();
                return;
            }
            publish({Phase::Data, std::nullopt, std::nullopt});
            const auto type = static_cast<ApplicationType>(*selected->type);
            if (type == ApplicationType::PasswordKestrin) {
                if (auto space = registry.getBusinessApplication())
                    menuBar.setCurrentApplication(*space);
            } else if (type == ApplicationType::Draevo) {
                if (auto space = registry.getDraevoApplication())
                    menuBar.setCurrentApplication(*space);
            }
            menuBar.setCurrentApplicationType(type);
            return;
        }
        case StartupLandingPageType::DataSource: {
            const QString id = landing.rawValue().value_or(QString());
            if (auto kestrin = registry.getBusinessApplication(id)) {
                publish({Phase::Data, std::nullopt, std::nullopt});
                registry.setSelectedApplicationContext(kestrin->id, kestrin->url, kestrin->userId,
                                                       static_cast<std::int64_t>(ApplicationType::PasswordKestrin));
                menuBar.setCurrentApplication(*kestrin);
                menuBar.setCurrentApplicationType(ApplicationType::PasswordKestrin);
            } else if (auto draevo = registry.getDraevoApplication(id)) {
                publish({Phase::Data, std::nullopt, std::nullopt});
                registry.setSelectedApplicationContext(draevo->id, draevo->serverUrl, draevo->userID,
                                                       static_cast<std::int64_t>(ApplicationType::Draevo));
                menuBar.setCurrentApplication(*draevo);
                menuBar.setCurrentApplicationType(ApplicationType::Draevo);
            } else {
                startPage();
            }
            return;
        }
    }
}

QFuture<void> BaseViewNotifier::loadView(ApplicationType type, LoadOptions options) {
    requestedType_ = type;
    cancelRunning();
    const std::uint64_t generation = generation_;
    publish({Phase::Loading, std::nullopt, std::nullopt});
    QFuture<LoadOutcome> load =
        loader_ ? loader_(type, options) : QtFuture::makeReadyFuture(LoadOutcome{true, std::nullopt});
    return load.then(this, [this, type, generation](QFuture<LoadOutcome> done) {
        Value value;
        try {
            const LoadOutcome outcome = done.result();
            if (outcome.success)
                value = {Phase::Data, type, std::nullopt};
            else
                value = {Phase::Error, std::nullopt, outcome.reason.value_or(LoadFailure(failureWithoutReason()))};
        } catch (const std::exception& error) {
            value = {Phase::Error, std::nullopt, LoadFailure(QString::fromUtf8(error.what()))};
        } catch (...) {
            value = {Phase::Error, std::nullopt, LoadFailure(failureWithoutReason())};
        }
        // Cancelled by a newer load or by a lock: nothing is published.
        if (generation != generation_ || requestedType_ != type)
            return;
        publish(std::move(value));
    });
}

void BaseViewNotifier::publish(Value value) {
    value_ = std::move(value);
    ++publication_;
    Q_EMIT changed();
}

}  // namespace tessary::state
