#include "ui/kit/EntryPicker.h"

#include "core/i18n/Translate.h"
#include "ui/kit/Icons.h"
#include "ui/kit/Theme.h"

#include <QHash>
#include <QHeaderView>
#include <QSet>

namespace tessary::kit {

QList<PickableEntry> EntryPickerLogic::contactsAndParents(const QList<PickableEntry>& entries,
                                                          const std::optional<QString>& contactType) {
    QHash<QString, const PickableEntry*> byId;
    for (const PickableEntry& entry : entries)
        byId.insert(entry.id, &entry);
    QSet<QString> keep;
    for (const PickableEntry& entry : entries) {
        if (!entry.isContact || (contactType && entry.contactType != contactType))
            continue;
        keep.insert(entry.id);
        QString parent = entry.parentId;
        QSet<QString> seen;  // a broken parent chain must not loop
        while (!parent.isEmpty() && byId.contains(parent) && !seen.contains(parent)) {
            seen.insert(parent);
            keep.insert(parent);
            parent = byId.value(parent)->parentId;
        }
    }
    QList<PickableEntry> result;
    for (const PickableEntry& entry : entries) {
        if (keep.contains(entry.id))
            result.append(entry);
    }
    return result;
}

QList<PickerItem> EntryPickerLogic::items(const QList<PickableEntry>& entries,
                                          const QList<PickableEntry>& userVaultEntries, bool contactsOnly,
                                          const std::optional<QString>& contactType) {
    QList<PickerItem> result;
    const QList<PickableEntry> vault = contactsOnly ? contactsAndParents(entries, contactType) : entries;
    for (const PickableEntry& entry : vault) {
        if (!entry.sharedTemplate)
            result.append({entry, false});
    }
    QSet<QString> usedFolders;
    for (const PickableEntry& entry : userVaultEntries)
        usedFolders.insert(entry.parentId);
    for (const PickableEntry& entry : contactsAndParents(userVaultEntries, contactType)) {
        if (entry.sharedTemplate || (entry.isFolder && !usedFolders.contains(entry.id)))
            continue;
        result.append({entry, true});
    }
    return result;
}

EntryPickerTree::EntryPickerTree(const QList<PickerItem>& items, QWidget* parent) : QTreeWidget(parent) {
    setObjectName(QStringLiteral("entryPickerTree"));
    setAccessibleName(translate(QStringLiteral("lblEntries")));
    setHeaderHidden(true);
    setColumnCount(1);
    const Theme& theme = Theme::of(parent);
    QHash<QString, QTreeWidgetItem*> nodes;
    for (const PickerItem& item : items) {
        auto* node = new QTreeWidgetItem({item.entry.name});
        node->setData(0, Qt::UserRole, item.entry.id);
        node->setIcon(0, Icons::icon(item.entry.isFolder ? materialIcon(0xE2C7) : materialIcon(0xE7FD), 16,
                                     item.entry.isFolder ? QColor::fromRgba(0xFFEBB450) : theme.color(Token::icon300)));
        if (item.entry.isFolder)
            node->setFlags(node->flags() & ~Qt::ItemIsSelectable);
        nodes.insert(item.entry.id, node);
    }
    for (const PickerItem& item : items) {
        QTreeWidgetItem* node = nodes.value(item.entry.id);
        if (QTreeWidgetItem* parentNode = nodes.value(item.entry.parentId); parentNode && parentNode != node)
            parentNode->addChild(node);
        else
            addTopLevelItem(node);
    }
    expandAll();
    connect(this, &QTreeWidget::itemActivated, this, [this](QTreeWidgetItem* node) {
        if (node->flags().testFlag(Qt::ItemIsSelectable))
            Q_EMIT entrySelected(node->data(0, Qt::UserRole).toString());
    });
    connect(this, &QTreeWidget::itemClicked, this, [this](QTreeWidgetItem* node) {
        if (node->flags().testFlag(Qt::ItemIsSelectable))
            Q_EMIT entrySelected(node->data(0, Qt::UserRole).toString());
    });
}

}  // namespace tessary::kit
