#include "core/store/state/SystemMessageHelper.h"

#include <QCryptographicHash>

namespace tessary::store {

namespace {

// The shared decision once personal spaces are out: updates the remembered hash and skip flag as the rules
// say and answers whether the message shows.
bool decide(const record::Text& message, record::Text& hashToHide, bool skipRequested,
            const std::function<void()>& clearSkip) {
    const QString hash = message ? SystemMessageHelper::encodeSystemMessage(*message) : QString();
    const bool hasMessage = message && !message->isEmpty();
    if (skipRequested) {
        if (!hasMessage || hashToHide == hash) {
            return false;
        }
        hashToHide = hash;
        clearSkip();
        return true;
    }
    if (hasMessage) {
        hashToHide = hash;
        return true;
    }
    return false;
}

}  // namespace

QString SystemMessageHelper::encodeSystemMessage(const QString& message) {
    return QString::fromLatin1(QCryptographicHash::hash(message.toUtf8(), QCryptographicHash::Md5).toHex());
}

BusinessApplication SystemMessageHelper::checkSystemMessageBusiness(BusinessApplication space,
                                                                    const models::SystemSettings& settings,
                                                                    AppDatabase& registry,
                                                                    BusinessMessagesNotifier& messages) {
    bool show = false;
    if (space.isPersonal != 1) {
        show = decide(settings.systemMessage, space.systemMessageHashToHide, space.skipSystemMessage == 1,
                      [&] { space.skipSystemMessage = 0; });
    }
    if (show) {
        registry.updateBusinessApplicationById(space.id.value_or(QString(QLatin1String(""))), space);
    }
    messages.setIsSystemMessageVisible(show);
    return space;
}

DraevoApplication SystemMessageHelper::checkSystemMessageDraevo(DraevoApplication space, AppDatabase& registry,
                                                                const std::function<void(bool)>& setVisible) {
    const bool show = decide(space.systemMessage, space.systemMessageHashToHide, space.skipSystemMessage == 1,
                             [&] { space.skipSystemMessage = 0; });
    if (show) {
        registry.updateDraevoApplication(space);
    }
    if (setVisible) {
        setVisible(show);
    }
    return space;
}

}  // namespace tessary::store
