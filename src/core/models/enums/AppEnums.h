#pragma once

// Enumerations of the shell, the trees, the tabs and the phone routes.
// The text form of a value is "Type.Member" (EnumText.h). Never include X11 headers here.
#include "core/record/Record.h"

namespace tessary::models {

// clang-format off
#define TESSARY_MENU_INDEX(X)                                                                         \
    X(empty) X(vaults) X(userVault) X(systemVault) X(administration) X(reports) X(noVaultsAccessible) \
    X(pamVaults)
TESSARY_ENUM_POSITIONAL(MenuIndex, TESSARY_MENU_INDEX)

namespace kestrin {
#define TESSARY_KESTRIN_TREE_TYPE(X)                                                            \
    X(Vaults) X(UserVault) X(SystemVault) X(Favorites) X(CopyMove) X(Contact) X(PersonalLegacy) \
    X(PersonalLegacyFavorites) X(AddFavorites) X(TempAccessRequest)
TESSARY_ENUM_POSITIONAL(TreeType, TESSARY_KESTRIN_TREE_TYPE)
}  // namespace kestrin

namespace draevo {
#define TESSARY_DRAEVO_TREE_TYPE(X) X(Entries) X(MultiVault) X(PromptConnection)
TESSARY_ENUM_POSITIONAL(TreeType, TESSARY_DRAEVO_TREE_TYPE)
}  // namespace draevo

#define TESSARY_NAVIGATION_RESULT(X) X(success) X(entryNotFound) X(vaultNotFound) X(accessDenied) X(error)
TESSARY_ENUM_POSITIONAL(NavigationResult, TESSARY_NAVIGATION_RESULT)

#define TESSARY_TAB_TYPE(X) X(VaultView) X(Attachment) X(Session)
TESSARY_ENUM_POSITIONAL(TabType, TESSARY_TAB_TYPE)

#define TESSARY_TOOLS_TYPE(X) X(Send) X(PassGenerator) X(CustomInstaller) X(ReleaseNotes) X(WhatsNew)
TESSARY_ENUM_POSITIONAL(ToolsType, TESSARY_TOOLS_TYPE)

#define TESSARY_TRAY_VIEW(X) X(Empty) X(Quick_access) X(Password_generator) X(Locked)
TESSARY_ENUM_POSITIONAL(TrayView, TESSARY_TRAY_VIEW)

#define TESSARY_SETTING_SECTION(X)                                                               \
    X(General) X(Security) X(UserPreferences) X(Entries) X(StorageAndCache) X(Logs) X(Developer) \
    X(Authenticator) X(Notifications)
TESSARY_ENUM_POSITIONAL(SettingSection, TESSARY_SETTING_SECTION)

#define TESSARY_CHANGE_HISTORY_MODE(X) X(ReleaseNotes) X(WhatsNew) X(ProductInsights)
TESSARY_ENUM_POSITIONAL(ChangeHistoryMode, TESSARY_CHANGE_HISTORY_MODE)

#define TESSARY_PRODUCT_ICON_TYPE(X)                                                                   \
    X(Neutral) X(Business) X(BusinessFree) X(Personal) X(Draevo) X(Tessary) X(Authenticator) X(QRCode)
TESSARY_ENUM_POSITIONAL(ProductIconType, TESSARY_PRODUCT_ICON_TYPE)

#define TESSARY_SEARCH_VIEW_TYPE(X) X(RecentlyViewed) X(SearchResult)
TESSARY_ENUM_POSITIONAL(SearchViewType, TESSARY_SEARCH_VIEW_TYPE)

#define TESSARY_SEARCH_VIEW_MODE(X) X(RecentlyViewed) X(SearchInVaults)
TESSARY_ENUM_POSITIONAL(SearchViewMode, TESSARY_SEARCH_VIEW_MODE)

#define TESSARY_SELECTED_VAULT_LIST(X) X(Favorites) X(AllVaults)
TESSARY_ENUM_POSITIONAL(SelectedVaultList, TESSARY_SELECTED_VAULT_LIST)

#define TESSARY_ENTRY_SELECTOR_SECTION(X)                                           \
    X(All) X(Popular) X(Sessions) X(Credentials) X(Information) X(VPN) X(Templates)
TESSARY_ENUM_POSITIONAL(EntrySelectorSection, TESSARY_ENTRY_SELECTOR_SECTION)

#define TESSARY_ENTRY_SOURCE(X) X(Locale) X(Remote)
TESSARY_ENUM_POSITIONAL(EntrySource, TESSARY_ENTRY_SOURCE)

#define TESSARY_FOLDER_OPERATION_TYPE(X) X(COPY) X(MOVE) X(DELETE)
TESSARY_ENUM_POSITIONAL(FolderOperationType, TESSARY_FOLDER_OPERATION_TYPE)

#define TESSARY_REFRESH(X) X(Entry) X(TempAccess) X(Edit)
TESSARY_ENUM_POSITIONAL(Refresh, TESSARY_REFRESH)

#define TESSARY_DOCUMENTATION_PAGE_INTENT(X) X(view) X(edit) X(add)
TESSARY_ENUM_POSITIONAL(DocumentationPageIntent, TESSARY_DOCUMENTATION_PAGE_INTENT)

#define TESSARY_BUSINESS_ENTRY_ROUTES(X)                                                            \
    X(entryView) X(rawData) X(health) X(permissions) X(history) X(logs) X(documents) X(attachments)
TESSARY_ENUM_POSITIONAL(BusinessEntryRoutes, TESSARY_BUSINESS_ENTRY_ROUTES)

#define TESSARY_DRAEVO_ENTRY_ROUTES(X) X(entryView) X(attachments) X(documentation_pages) X(documentation_page)
TESSARY_ENUM_POSITIONAL(DraevoEntryRoutes, TESSARY_DRAEVO_ENTRY_ROUTES)

namespace overview {
#define TESSARY_OVERVIEW_ENTRY_TYPE(X) X(linked) X(userVault) X(inherited)
TESSARY_ENUM_POSITIONAL(EntryType, TESSARY_OVERVIEW_ENTRY_TYPE)
}  // namespace overview

namespace kinds {
#define TESSARY_KINDS_ENTRY_TYPE(X) X(Basic, 0) X(Root, 4)
TESSARY_ENUM(EntryType, TESSARY_KINDS_ENTRY_TYPE)
}  // namespace kinds
// clang-format on

}  // namespace tessary::models
