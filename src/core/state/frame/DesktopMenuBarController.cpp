#include "core/state/frame/DesktopMenuBarController.h"

#include "core/host/AppDatabase.h"
#include "core/host/AppUtils.h"

#include <algorithm>

namespace tessary::state {
namespace {

template <class Space>
QList<Space> toList(const std::vector<Space>& rows) {
    return QList<Space>(rows.begin(), rows.end());
}

// Replaces the first space with the same id; false when the list has none.
template <class Space>
bool replaceById(QList<Space>& list, const Space& space) {
    const auto found =
        std::find_if(list.begin(), list.end(), [&space](const Space& item) { return item.id == space.id; });
    if (found == list.end())
        return false;
    *found = space;
    return true;
}

template <class Space>
bool sameId(const DesktopMenuBarController::CurrentApplication& current, const Space& space) {
    const Space* held = std::get_if<Space>(&current);
    return held && held->id == space.id;
}

}  // namespace

DesktopMenuBarController::DesktopMenuBarController(AppDatabase& registry, SharedPreferences& preferences, Hooks hooks,
                                                   QObject* parent)
    : QObject(parent), registry_(registry), preferences_(preferences), hooks_(std::move(hooks)) {}

std::optional<QString> DesktopMenuBarController::currentSpaceId() const {
    return std::visit(
        [](const auto& space) -> std::optional<QString> {
            if constexpr (std::is_same_v<std::decay_t<decltype(space)>, std::monostate>)
                return std::nullopt;
            else
                return space.id;
        },
        current_);
}

void DesktopMenuBarController::loadSpaces() {
    const QList<DraevoApplication> draevo = toList(registry_.getAllDraevoApplications());
    const QList<BusinessApplication> personal = toList(registry_.getAllBusinessPersonalApplications());
    QList<BusinessApplication> business;
    for (const BusinessApplication& space : registry_.getAllBusinessApplications())
        if (space.isPersonal != 1)
            business.append(space);
    if (hooks_.addAppState)
        hooks_.addAppState(business + personal, draevo);
    draevo_ = draevo;
    personal_ = personal;
    business_ = business;
    Q_EMIT changed();
}

void DesktopMenuBarController::checkBiometrics() {
    const LockingOptions options = AppUtils(preferences_).getLockingOptions();
    lockAvailable_ = options.anyUnlockMethod();
    Q_EMIT changed();
}

void DesktopMenuBarController::setReconnectingPersonalApplication(std::optional<BusinessApplication> space) {
    reconnecting_ = std::move(space);
    Q_EMIT changed();
}

void DesktopMenuBarController::setCurrentApplication(CurrentApplication space) {
    if (const BusinessApplication* kestrin = currentKestrin(); kestrin && hooks_.leaveAdministration)
        hooks_.leaveAdministration(kestrin->id.value_or(QString()));
    current_ = std::move(space);
    Q_EMIT changed();
}

void DesktopMenuBarController::setCurrentApplicationType(ApplicationType type) {
    type_ = type;
    if (hooks_.loadView)
        hooks_.loadView(type);
    Q_EMIT changed();
}

void DesktopMenuBarController::setBusinessApp(const BusinessApplication& space) {
    if (space.isPersonal != 1) {
        if (replaceById(business_, space) && sameId(current_, space))
            current_ = space;
        return;
    }
    if (!replaceById(personal_, space))
        return;
    const bool current = sameId(current_, space);
    const bool reconnecting = reconnecting_ && reconnecting_->id == space.id;
    // A Personal space being signed in again is both the current space and the one reconnecting.
    if (current || reconnecting) {
        current_ = space;
        reconnecting_ = space;
    }
}

void DesktopMenuBarController::setDraevoApp(const DraevoApplication& space) {
    if (replaceById(draevo_, space) && sameId(current_, space))
        current_ = space;
}

void DesktopMenuBarController::setAuthenticatorApp(const AuthenticatorApplication& space) {
    if (sameId(current_, space))
        current_ = space;
}

QString DesktopMenuBarController::spaceVersion() const {
    // The instance's version follows the edition's name, except the version the product had before versions
    // were shown.
    const auto withVersion = [](const QString& name, const std::optional<QString>& version) -> QString {
        return name + QLatin1Char(' ') + (version == QStringLiteral("2020") ? QString() : version.value_or(QString()));
    };
    switch (type_) {
        case ApplicationType::Authenticator:
            return QStringLiteral("Authenticator");
        case ApplicationType::PasswordKestrin:
            if (const BusinessApplication* kestrin = currentKestrin())
                return withVersion(kestrin->isPersonal == 1 ? QStringLiteral("Quorvane Kestrin Personal")
                                                            : QStringLiteral("Quorvane Kestrin Business"),
                                   kestrin->version);
            return QStringLiteral("Quorvane Kestrin Business");
        case ApplicationType::Draevo:
            if (const DraevoApplication* draevo = currentDraevo())
                return QStringLiteral("Quorvane Server ") + draevo->serverVersion.value_or(QString());
            return QStringLiteral("Quorvane Server");
        case ApplicationType::Settings:
            return QStringLiteral("Settings");
        case ApplicationType::Tools:
            return QStringLiteral("Tools");
        case ApplicationType::DeprecatedPersonal:
        case ApplicationType::Startup:
            break;
    }
    return QStringLiteral("Tessary");
}

}  // namespace tessary::state
