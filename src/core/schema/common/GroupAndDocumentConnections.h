#pragma once

// Records of the entry schema: members in document order (see core/record/README.md).
#include "core/record/Record.h"
#include "core/schema/ConnectionEnums.h"
#include "core/schema/SchemaEnums.h"
#include "core/schema/SubConnectionClasses.h"

namespace tessary::schema {

// clang-format off
#define TESSARY_GROUP_CONNECTION(X)                                                                      \
    X(Unknown, unknownProperties, "UnknownProperties", F::None, void)                                    \
    X(Text, connectionString, "ConnectionString", F::Resolved | F::Secret, void)                         \
    X(Text, connectionStringAdvancedParameters, "ConnectionStringAdvancedParameters", F::Resolved, void) \
    X(Text, connectionSubType, "ConnectionSubType", F::Resolved, void)                                   \
    X(Enum, dataProviderType, "DataProviderType", F::None, ConnectionStringDataProviderType)             \
    X(Enum, dataSourceType, "DataSourceType", F::None, ConnectionStringDataSourceType)                   \
    X(Enum, defaultAction, "DefaultAction", F::None, DefaultEntryAction)                                 \
    X(Text, domain, "Domain", F::Resolved, void)                                                         \
    X(Enum, groupType, "GroupType", F::None, GroupConnectionType)                                        \
    X(Text, host, "Host", F::Resolved, void)                                                             \
    X(Text, ip, "IP", F::Resolved, void)                                                                 \
    X(Flag, isCredendialOnly, "IsCredendialOnly", F::None, void)                                         \
    X(Flag, isSessionToolOnly, "IsSessionToolOnly", F::None, void)                                       \
    X(Flag, isVirtual, "IsVirtual", F::None, void)                                                       \
    X(Text, password, "Password", F::Resolved | F::Secret, void)                                         \
    X(Text, safeConnectionString, "SafeConnectionString", F::Resolved | F::Safe, void)                   \
    X(Text, safePassword, "SafePassword", F::Resolved | F::Safe, void)                                   \
    X(Text, userName, "UserName", F::Resolved, void)                                                     \
    X(Flag, isEmpty, "IsEmpty", F::None, void)

#define TESSARY_DOCUMENT_CONNECTION(X)                                                         \
    X(Unknown, unknownProperties, "UnknownProperties", F::None, void)                          \
    X(Flag, allowExport, "AllowExport", F::None, void)                                         \
    X(Flag, allowPreview, "AllowPreview", F::None, void)                                       \
    X(Text, connectionSubType, "ConnectionSubType", F::Resolved, void)                         \
    X(Flag, customKeyboardLanguage, "CustomKeyboardLanguage", F::None, void)                   \
    X(Any, data, "Data", F::None, void)                                                        \
    X(Enum, documentDataMode, "DocumentDataMode", F::None, DocumentDataMode)                   \
    X(Enum, documentType, "DocumentType", F::None, DocumentConnectionType)                     \
    X(Flag, editOnOpen, "EditOnOpen", F::None, void)                                           \
    X(Any, embeddedData, "EmbeddedData", F::None, void)                                        \
    X(Text, embeddedDataID, "EmbeddedDataID", F::Resolved, void)                               \
    X(Text, filename, "Filename", F::Resolved, void)                                           \
    X(Text, keyboardLanguage, "KeyboardLanguage", F::Resolved, void)                           \
    X(Text, password, "Password", F::Resolved | F::Secret, void)                               \
    X(Enum, pdfViewer, "PDFViewer", F::None, PDFViewerType)                                    \
    X(Text, privateAttachmentConnectionID, "PrivateAttachmentConnectionID", F::Resolved, void) \
    X(Text, program, "Program", F::Resolved, void)                                             \
    X(Flag, readOnly, "ReadOnly", F::None, void)                                               \
    X(Flag, runAsAdministrator, "RunAsAdministrator", F::None, void)                           \
    X(Text, safePassword, "SafePassword", F::Resolved | F::Safe, void)                         \
    X(Integer, size, "Size", F::None, void)                                                    \
    X(Text, textDocumentFormat, "TextDocumentFormat", F::Resolved, void)                       \
    X(Text, title, "Title", F::Resolved, void)                                                 \
    X(Flag, useDefaultWorkingDirectory, "UseDefaultWorkingDirectory", F::None, void)           \
    X(Flag, useShellExecute, "UseShellExecute", F::None, void)                                 \
    X(Flag, useWebDefaultCredentials, "UseWebDefaultCredentials", F::None, void)               \
    X(Text, workingDirectory, "WorkingDirectory", F::Resolved, void)                           \
    X(Enum, xmlViewer, "XMLViewer", F::None, XMLViewerType)                                    \
    X(Flag, isEmpty, "IsEmpty", F::None, void)

#define TESSARY_ATTACHMENT_ITEM(X)                                                   \
    X(Any, attachmentData, "AttachmentData", F::None, void)                          \
    X(Text, connectionID, "ConnectionID", F::None, void)                             \
    X(Text, connectionIDString, "ConnectionIDString", F::None, void)                 \
    X(Text, createdBy, "CreatedBy", F::None, void)                                   \
    X(DateTime, creationDate, "CreationDate", F::None, void)                         \
    X(DateTime, creationDateTime, "CreationDateTime", F::None, void)                 \
    X(Text, description, "Description", F::None, void)                               \
    X(Enum, displayMode, "DisplayMode", F::None, ConnectionDisplayMode)              \
    X(Record, document, "Document", F::None, DocumentConnection)                     \
    X(Text, filename, "Filename", F::None, void)                                     \
    X(Text, formattedLocalCreationDate, "FormattedLocalCreationDate", F::None, void) \
    X(Text, formattedSize, "FormattedSize", F::None, void)                           \
    X(Text, groupName, "GroupName", F::None, void)                                   \
    X(Text, historyID, "HistoryID", F::None, void)                                   \
    X(Text, id, "ID", F::None, void)                                                 \
    X(Text, idString, "IDString", F::None, void)                                     \
    X(Flag, isPrivate, "IsPrivate", F::None, void)                                   \
    X(DateTime, localCreationDate, "LocalCreationDate", F::None, void)               \
    X(DateTime, localModifiedDate, "LocalModifiedDate", F::None, void)               \
    X(DateTime, modifiedDate, "ModifiedDate", F::None, void)                         \
    X(Text, modifiedLoggedUsername, "ModifiedLoggedUsername", F::None, void)         \
    X(Text, modifiedUsername, "ModifiedUsername", F::None, void)                     \
    X(Text, privateSubType, "PrivateSubType", F::None, void)                         \
    X(Text, safePassword, "SafePassword", F::Safe, void)                             \
    X(Integer, size, "Size", F::None, void)                                          \
    X(Text, title, "Title", F::None, void)                                           \
    X(Unknown, unknownProperties, "UnknownProperties", F::None, void)

#define TESSARY_CONNECTION_HANDBOOK_PAGE(X)                                                    \
    X(Flag, changed, "Changed", F::None, void)                                                 \
    X(Text, connectionID, "ConnectionID", F::None, void)                                       \
    X(DateTime, creationDate, "CreationDate", F::None, void)                                   \
    X(Text, creationLoggedUsername, "CreationLoggedUsername", F::None, void)                   \
    X(Text, creationUsername, "CreationUsername", F::None, void)                               \
    X(Text, data, "Data", F::None, void)                                                       \
    X(Flag, default_, "Default", F::None, void)                                                \
    X(Text, displayName, "DisplayName", F::None, void)                                         \
    X(Text, displayNameWithDefaultIndicator, "DisplayNameWithDefaultIndicator", F::None, void) \
    X(Enum, documentationType, "DocumentationType", F::None, DocumentationType)                \
    X(Text, id, "ID", F::None, void)                                                           \
    X(Text, idString, "IDString", F::None, void)                                               \
    X(DateTime, modifiedDate, "ModifiedDate", F::None, void)                                   \
    X(Text, modifiedLoggedUsername, "ModifiedLoggedUsername", F::None, void)                   \
    X(Text, modifiedUsername, "ModifiedUsername", F::None, void)                               \
    X(Text, name, "Name", F::None, void)                                                       \
    X(Integer, sortPriority, "SortPriority", F::None, void)                                    \
    X(Unknown, unknownProperties, "UnknownProperties", F::None, void)

// clang-format on

struct GroupConnection {
    TESSARY_RECORD_MEMBERS(TESSARY_GROUP_CONNECTION)
    TESSARY_RECORD(GroupConnection)
};

struct DocumentConnection {
    TESSARY_RECORD_MEMBERS(TESSARY_DOCUMENT_CONNECTION)
    TESSARY_RECORD(DocumentConnection)
};

struct AttachmentItem {
    TESSARY_RECORD_MEMBERS(TESSARY_ATTACHMENT_ITEM)
    TESSARY_RECORD(AttachmentItem)
};

struct ConnectionHandbookPage {
    TESSARY_RECORD_MEMBERS(TESSARY_CONNECTION_HANDBOOK_PAGE)
    TESSARY_RECORD(ConnectionHandbookPage)
};

}  // namespace tessary::schema
