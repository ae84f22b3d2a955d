#include "support/demo/DemoOptions.h"

#include <QCommandLineParser>

namespace tessary::demo {

namespace {

// One whole-number option and the range it must fall in.
struct NumberOption {
    const char* name;
    const char* help;
    qint64 lowest;
    qint64 highest;
    void (*store)(DemoOptions&, qint64);
};

const NumberOption kNumbers[] = {
    {"vaults", "Vaults on each server (1 to 50).", 1, 50,
     [](DemoOptions& o, qint64 v) { o.vaults = static_cast<int>(v); }},
    {"entries", "Entries in the largest vault (1 to 100000).", 1, DemoOptions::kMaxEntries,
     [](DemoOptions& o, qint64 v) { o.largestVault = static_cast<int>(v); }},
    {"seed", "Seed of the generated data.", 0, 0xFFFFFFFFLL,
     [](DemoOptions& o, qint64 v) { o.seed = static_cast<quint32>(v); }},
    {"approve-after", "Seconds before a device sign-in is approved; 0 approves only from the verification page.", 0,
     3600, [](DemoOptions& o, qint64 v) { o.approveAfterSeconds = static_cast<int>(v); }},
};

}  // namespace

std::optional<DemoOptions> DemoOptions::parse(const QStringList& arguments, QString* error) {
    QCommandLineParser parser;
    parser.setApplicationDescription(
        QStringLiteral("Sample identity, Kestrin Business and Draevo servers on 127.0.0.1."));
    parser.addHelpOption();
    for (const NumberOption& number : kNumbers)
        parser.addOption({QString::fromLatin1(number.name), QString::fromLatin1(number.help), QStringLiteral("n")});
    parser.addOption({QStringLiteral("force-prompt-login"),
                      QStringLiteral("The Kestrin instance demands a fresh sign-in each time its space is opened.")});
    parser.addOption({QStringLiteral("ca-file"), QStringLiteral("Where to write the authority certificate (PEM)."),
                      QStringLiteral("path")});
    parser.addOption({QStringLiteral("addresses-file"),
                      QStringLiteral("Where to write the servers' addresses as name=value lines."),
                      QStringLiteral("path")});
    const auto fail = [error](const QString& reason) {
        if (error)
            *error = reason;
        return std::nullopt;
    };
    if (!parser.parse(arguments))
        return fail(parser.errorText());
    if (parser.isSet(QStringLiteral("help")))
        return fail(parser.helpText());
    if (!parser.positionalArguments().isEmpty())
        return fail(QStringLiteral("Unexpected argument: ") + parser.positionalArguments().first());

    DemoOptions options;
    for (const NumberOption& number : kNumbers) {
        const QString name = QString::fromLatin1(number.name);
        if (!parser.isSet(name))
            continue;
        bool ok = false;
        const qint64 value = parser.value(name).toLongLong(&ok);
        if (!ok || value < number.lowest || value > number.highest)
            return fail(QStringLiteral("--%1 takes a whole number from %2 to %3")
                            .arg(name)
                            .arg(number.lowest)
                            .arg(number.highest));
        number.store(options, value);
    }
    options.forcePromptLogin = parser.isSet(QStringLiteral("force-prompt-login"));
    options.caFile = parser.value(QStringLiteral("ca-file"));
    options.addressesFile = parser.value(QStringLiteral("addresses-file"));
    return options;
}

}  // namespace tessary::demo
