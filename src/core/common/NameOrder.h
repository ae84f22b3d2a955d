#pragma once

#include <QString>

namespace tessary {

// The order of names in lists the user reads (vaults, users, groups): lower-cased, accented letters folded to
// their base letters (canonical decomposition without the combining marks), then code unit by code unit, so
// "Élan" sits between "eagle" and "elf" whatever the locale.
namespace NameOrder {

QString fold(const QString& name);
// Folded names compared code unit by code unit.
bool foldedLess(const QString& a, const QString& b);
// Lower-cased names compared code unit by code unit, accents kept.
bool plainLess(const QString& a, const QString& b);

}  // namespace NameOrder

}  // namespace tessary
