#include "core/services/draevo/DraevoLookups.h"

#include "core/record/RecordEngine.h"
#include "core/services/draevo/DraevoEnvironment.h"
#include "core/services/draevo/DraevoOperations.h"

namespace tessary::draevo {
namespace {

using Outcome = DraevoOperations::Outcome;

// Each element of a "data" array read as T; nothing when one cannot be read.
template <typename T>
std::optional<QList<T>> listOf(const Json& data) {
    if (!data.is_array())
        return std::nullopt;
    QList<T> items;
    for (const Json& item : data) {
        auto read = item.is_object() ? record::tryFromJson<T>(item) : std::nullopt;
        if (!read)
            return std::nullopt;
        items.append(std::move(*read));
    }
    return items;
}

}  // namespace

DraevoLookups::DraevoLookups(DraevoEnvironment& environment, DraevoHttpRequests& requests)
    : env_(environment), requests_(requests) {}

QFuture<std::optional<QList<models::DraevoUserListItem>>> DraevoLookups::getRolesList() {
    using Result = std::optional<QList<models::DraevoUserListItem>>;
    if (env_.isOffline() || !env_.currentSpace())
        return QtFuture::makeReadyFuture(Result(QList<models::DraevoUserListItem>()));
    DraevoOperations operations(env_, requests_);
    return operations.run(QStringLiteral("getRolesList")).then(env_.context, [](const Outcome& outcome) -> Result {
        return outcome.ok ? listOf<models::DraevoUserListItem>(outcome.data) : Result();
    });
}

QFuture<std::optional<QList<models::PermissionSet>>> DraevoLookups::getPermissionSetsByType() {
    using Result = std::optional<QList<models::PermissionSet>>;
    DraevoOperations operations(env_, requests_);
    return operations.run(QStringLiteral("getPermissionSetsByType")).then(env_.context, [](const Outcome& outcome) {
        return outcome.ok ? listOf<models::PermissionSet>(outcome.data) : Result();
    });
}

QFuture<std::optional<Json>> DraevoLookups::getAllCultures() {
    DraevoOperations operations(env_, requests_);
    return operations.run(QStringLiteral("getAllCultures")).then(env_.context, [](const Outcome& outcome) {
        return outcome.ok ? std::optional<Json>(outcome.answer) : std::nullopt;
    });
}

QFuture<bool> DraevoLookups::updateUserWebSettings(const Json& settings) {
    DraevoOperations operations(env_, requests_);
    return operations.run(QStringLiteral("updateUserWebSettings"), {}, QByteArray::fromStdString(settings.dump()))
        .then(env_.context, [](const Outcome& outcome) { return outcome.ok; });
}

QFuture<QList<models::GeneratedPassword>> DraevoLookups::getSpecifiedPasswords(
    const PasswordConfiguration& configuration) {
    DraevoOperations operations(env_, requests_);
    return operations
        .run(QStringLiteral("getSpecifiedPasswords"), {}, QByteArray::fromStdString(configuration.toJson().dump()))
        .then(env_.context, [](const Outcome& outcome) {
            return outcome.ok
                       ? listOf<models::GeneratedPassword>(outcome.data).value_or(QList<models::GeneratedPassword>())
                       : QList<models::GeneratedPassword>();
        });
}

}  // namespace tessary::draevo
