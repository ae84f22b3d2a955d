#pragma once

#include "core/host/AppDatabase.h"
#include "core/models/business/SystemSettings.h"
#include "core/store/state/BusinessMessagesNotifier.h"

#include <functional>

namespace tessary::store {

// Decides at each load of a space whether the administrator's system message is shown, and remembers in the
// registry of spaces which message the user chose to stop seeing: a hidden message stays hidden only while its
// text stays the same.
class SystemMessageHelper {
public:
    // The MD5 digest of the message's UTF-8 bytes as 32 lower-case hex digits: only to recognise a message seen.
    static QString encodeSystemMessage(const QString& message);

    // Kestrin Personal spaces never show it. The row is written (by id) when the message is to be shown; the
    // decision goes to `messages`. Returns the space with what changed.
    static BusinessApplication checkSystemMessageBusiness(BusinessApplication space,
                                                          const models::SystemSettings& settings, AppDatabase& registry,
                                                          BusinessMessagesNotifier& messages);
    // The space's `systemMessage` holds the server's current message; the row is written (by server and user)
    // when it is to be shown, and the decision goes to `setVisible`.
    static DraevoApplication checkSystemMessageDraevo(DraevoApplication space, AppDatabase& registry,
                                                      const std::function<void(bool)>& setVisible);
};

}  // namespace tessary::store
