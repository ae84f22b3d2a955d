#include "core/models/EnumText.h"

namespace tessary::models {

namespace {
QString latin1(std::string_view text) {
    return QString::fromLatin1(text.data(), static_cast<qsizetype>(text.size()));
}
// Members whose name is a C++ keyword carry a trailing underscore in code, not in their text form.
QString memberName(std::string_view name) {
    if (name.size() > 1 && name.back() == '_')
        name.remove_suffix(1);
    return latin1(name);
}
}  // namespace

QString enumName(const record::EnumTable& table, std::int64_t code) {
    const record::EnumEntry* entry = table.find(code);
    return entry ? memberName(entry->name) : QString();
}

QString enumText(const record::EnumTable& table, std::int64_t code) {
    const record::EnumEntry* entry = table.find(code);
    if (!entry)
        return QString();
    return latin1(table.name) + QLatin1Char('.') + memberName(entry->name);
}

std::optional<std::int64_t> enumFromText(const record::EnumTable& table, const QString& text) {
    QString name = text;
    const QString prefix = latin1(table.name) + QLatin1Char('.');
    if (name.startsWith(prefix))
        name = name.mid(prefix.size());
    for (const record::EnumEntry& e : table.entries) {
        if (memberName(e.name) == name)
            return e.code;
    }
    return std::nullopt;
}

}  // namespace tessary::models
