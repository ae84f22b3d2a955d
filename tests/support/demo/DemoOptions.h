#pragma once

#include <QString>
#include <QStringList>

#include <optional>

namespace tessary::demo {

// What the demo program serves and where it writes its files, from its command line.
struct DemoOptions {
    static constexpr int kMaxEntries = 100000;

    int vaults = 4;                 // vaults on each server, the largest first
    int largestVault = 1000;        // entries in the largest vault (1 to kMaxEntries)
    quint32 seed = 17;              // the same seed gives the same names, kinds and passwords
    int approveAfterSeconds = 3;    // a device sign-in is approved this long after it starts; 0: only from its page
    bool forcePromptLogin = false;  // the Kestrin instance demands a fresh sign-in each time its space is opened
    QString caFile;                 // where the authority certificate is written (PEM)
    QString addressesFile;          // when set, "name=value" lines with the servers' addresses, written once all listen

    // The options of `arguments` (the program name first), or nothing with the reason in `error`.
    static std::optional<DemoOptions> parse(const QStringList& arguments, QString* error);
};

}  // namespace tessary::demo
