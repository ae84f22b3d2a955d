#include "core/services/business/MenuIndexes.h"

#include "core/services/business/AdminKeepAliveNotifier.h"

namespace tessary::services {

MenuIndexes::MenuIndexes(AdminKeepAliveFamily& keepAlive, std::function<std::optional<QString>()> currentSpaceId,
                         QObject* parent)
    : QObject(parent), keepAlive_(keepAlive), currentSpaceId_(std::move(currentSpaceId)) {}

void MenuIndexes::setMenuIndex(models::MenuIndex index) {
    if (state_ == models::MenuIndex::administration) {
        const auto space = currentSpaceId_ ? currentSpaceId_() : std::nullopt;
        keepAlive_.notifier(space.value_or(QString())).onDesktopAdminDisposed();
    }
    if (state_ == index)
        return;
    state_ = index;
    Q_EMIT changed();
}

}  // namespace tessary::services
