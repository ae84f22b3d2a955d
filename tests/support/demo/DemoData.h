#pragma once

#include "core/common/Json.h"

#include <QList>
#include <QString>

#include <random>
#include <vector>

namespace tessary::demo {

enum class DemoEntryKind { Folder, Credential, WebSite, Rdp, Ssh };

// One generated entry: its connection document without secrets, and the password that belongs in it.
struct DemoEntry {
    DemoEntryKind kind = DemoEntryKind::Folder;
    Json document;
    QString password;       // empty for folders
    const char* section{};  // the document's member holding the user name and "SafePassword"; null for folders
};

// Deterministic sample data for the demo servers and the benchmarks: vault names and sizes, folders in two
// levels, and a mix of credential, web-site, remote desktop and SSH entries with user names and passwords.
// The same seed always gives the same data.
class DemoData {
public:
    explicit DemoData(quint32 seed);

    // Entry counts of `vaults` vaults: the largest first, each next one a quarter of the one before, at least
    // one entry each.
    static QList<int> vaultSizes(int vaults, int largest);
    // Names of the vaults in order ("Operations", "Finance"...; numbered past the list).
    static QString vaultName(int index);

    // `count` entries: about one folder for 25 entries (folders come first, so the tree finds them before
    // their items), the rest a weighted mix of the four item kinds filed in those folders.
    std::vector<DemoEntry> entries(int count);

private:
    quint32 next(quint32 bound);
    QString password();

    std::mt19937 random_;
    int serial_ = 0;
};

}  // namespace tessary::demo
