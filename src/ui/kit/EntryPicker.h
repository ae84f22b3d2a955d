#pragma once

#include <QList>
#include <QString>
#include <QTreeWidget>

#include <optional>

namespace tessary::kit {

// What the contact picker reads of an entry.
struct PickableEntry {
    QString id;
    QString name;
    QString parentId;  // the folder holding it, empty at the vault's root
    bool isFolder = false;
    bool isContact = false;
    bool sharedTemplate = false;
    std::optional<QString> contactType;
};

struct PickerItem {
    PickableEntry entry;
    bool fromUserVault = false;
};

struct EntryPickerLogic {
    // The contacts (of the kind when one is given) and the folders above them found in the same list,
    // in list order.
    static QList<PickableEntry> contactsAndParents(const QList<PickableEntry>& entries,
                                                   const std::optional<QString>& contactType);
    // The picker's items: from the vault being edited its contacts and their folders (or every entry
    // when not contacts only), then from the user's own vault its contacts and their folders, where a
    // folder shows only when some entry of that vault lies in it. Shared templates are never offered.
    static QList<PickerItem> items(const QList<PickableEntry>& entries, const QList<PickableEntry>& userVaultEntries,
                                   bool contactsOnly, const std::optional<QString>& contactType);
};

// The contact picker: the items as a tree (folders holding their entries); activating an entry that is
// not a folder reports it.
class EntryPickerTree : public QTreeWidget {
    Q_OBJECT
public:
    EntryPickerTree(const QList<PickerItem>& items, QWidget* parent = nullptr);

Q_SIGNALS:
    void entrySelected(const QString& id);
};

}  // namespace tessary::kit
