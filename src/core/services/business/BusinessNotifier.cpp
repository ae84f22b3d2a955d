#include "core/services/business/BusinessNotifier.h"

#include "core/services/business/MenuIndexes.h"

namespace tessary::services {

BusinessNotifier::BusinessNotifier(MenuIndexes& menuIndexes, std::function<void(models::MenuIndex)> recordMenuIndex,
                                   QObject* parent)
    : QObject(parent), menuIndexes_(menuIndexes), recordMenuIndex_(std::move(recordMenuIndex)) {}

void BusinessNotifier::navigateToMenuIndex(models::MenuIndex index, bool setAppState) {
    menuIndex_ = index;
    menuIndexes_.setMenuIndex(index);
    if (setAppState && recordMenuIndex_)
        recordMenuIndex_(index);
    Q_EMIT changed();
}

void BusinessNotifier::changeSettings(const models::SystemSettings& settings) {
    settings_ = settings;
    Q_EMIT changed();
}

void BusinessNotifier::clearNotifier() {
    settings_.reset();
}

void BusinessNotifier::setTotalSecondsForLaunch(int seconds) {
    totalSecondsForLaunch_ = seconds;
    Q_EMIT changed();
}

}  // namespace tessary::services
