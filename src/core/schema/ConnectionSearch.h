#pragma once

#include "core/schema/Connection.h"

#include <QString>

namespace tessary::schema {

// Whether the query occurs in one of the record's searched members (a fixed list, in a fixed order): the first
// member whose text form contains the query ignoring case, or whose text form with its accents removed does,
// ends the search. Absent members never match; the query is used as typed (not trimmed, accents kept).
bool searchInProperties(const Connection& connection, const QString& query);

// Whether one value's text form matches the query by the same rule.
bool searchInProperty(const QString& textForm, const QString& query);

// The text with accented Latin letters replaced by their base letters ("É" gives "E", "ß" gives "ss").
QString withoutDiacritics(const QString& text);

}  // namespace tessary::schema
