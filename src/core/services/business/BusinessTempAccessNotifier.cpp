#include "core/services/business/BusinessTempAccessNotifier.h"

#include "core/services/business/BusinessEntriesService.h"

namespace tessary::services {

BusinessTempAccessNotifier::BusinessTempAccessNotifier(BusinessContext& context, QString entryId, QObject* parent)
    : QObject(parent), ctx_(context), entryId_(std::move(entryId)) {}

bool BusinessTempAccessNotifier::concernsUser(const models::TemporaryAccessRequest& request,
                                              const models::AuthenticatedUser& user) {
    if (user.isAdministrator == true)
        return true;
    if (!user.id)
        return false;
    return request.requestFor == user.id || request.approverId == user.id;
}

QFuture<void> BusinessTempAccessNotifier::load(const std::optional<QString>& vaultId,
                                               const std::optional<models::AuthenticatedUser>& user) {
    const quint64 generation = ++generation_;
    if (!loading_) {
        loading_ = true;
        Q_EMIT changed();
    }
    BusinessEntriesService service(ctx_);
    return service.getTemporaryAccess(vaultId.value_or(QString()), entryId_)
        .then(this, [this, generation, user](const QList<models::TemporaryAccessRequest>& all) {
            if (generation != generation_)
                return;
            QList<models::TemporaryAccessRequest> kept;
            if (user)
                for (const auto& request : all)
                    if (concernsUser(request, *user))
                        kept.append(request);
            loading_ = false;
            requests_ = kept;
            Q_EMIT changed();
        });
}

}  // namespace tessary::services
