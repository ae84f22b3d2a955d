#include "core/schema/web/WebConnection.h"

namespace tessary::schema {

TESSARY_RECORD_DEFINE(WebCustomAutoFillHtmlItem, TESSARY_WEB_CUSTOM_AUTO_FILL_HTML_ITEM, RF::None)
TESSARY_RECORD_DEFINE(EquivalentUrlItem, TESSARY_EQUIVALENT_URL_ITEM, RF::None)
TESSARY_RECORD_DEFINE(WebConnection, TESSARY_WEB_CONNECTION, RF::None)
TESSARY_RECORD_DEFINE(TicketingConnection, TESSARY_TICKETING_CONNECTION, RF::None)
TESSARY_RECORD_DEFINE(WindowsAdminCenterConnection, TESSARY_WINDOWS_ADMIN_CENTER_CONNECTION, RF::None)

}  // namespace tessary::schema
