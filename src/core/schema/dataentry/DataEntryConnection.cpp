#include "core/schema/dataentry/DataEntryConnection.h"

#include <QDate>

namespace tessary::schema {

TESSARY_RECORD_DEFINE(DataEntryConnection, TESSARY_DATA_ENTRY_CONNECTION, RF::None)

namespace {

std::optional<int> wholeNumber(const std::optional<QString>& text) {
    if (!text || text->trimmed().isEmpty())
        return std::nullopt;
    bool ok = false;
    const int n = text->trimmed().toInt(&ok);
    return ok ? std::optional<int>(n) : std::nullopt;
}

}  // namespace

std::optional<tessary::DateTime> DataEntryConnection::creditCardExpiry() const {
    if (creditCardExpirationDate)
        return creditCardExpirationDate;
    const auto month = wholeNumber(creditCardExpirationMonth);
    const auto year = wholeNumber(creditCardExpirationYear);
    if (!month || !year || !QDate::isValid(*year, *month, 1))
        return std::nullopt;
    return tessary::DateTime::fromParts(*year, *month, 1);
}

}  // namespace tessary::schema
