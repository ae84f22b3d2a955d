#pragma once

#include "core/common/Json.h"

#include <QByteArray>
#include <QString>

#include <optional>

namespace tessary::draevo {

// One complete answer of a Draevo server, or the synthetic 504 of a time-out (empty body, no headers).
struct DraevoResponse {
    static constexpr int kTimedOut = 504;

    int status = 0;
    QByteArray body;
    QByteArray contentType;

    static DraevoResponse timedOut() { return {kTimedOut, {}, {}}; }

    bool ok() const { return status == 200; }
    // The body as UTF-8.
    QString text() const { return QString::fromUtf8(body); }
    // The body in the character set the content type names; when it names none, UTF-8 for JSON answers and
    // Latin-1 for the others.
    QString declaredText() const;
    // The body as JSON; a discarded value when it is not JSON.
    Json json() const;
    // The JSON of the body decoded by its declared character set.
    Json declaredJson() const;
    // The body is an envelope {"result": 1, "data": ...}: its "data", else nothing.
    std::optional<Json> envelopeData() const;
    bool envelopeSucceeded() const;
    // Whether a JSON answer is an object whose "result" is the number 1, the servers' mark of success.
    static bool resultIsOne(const Json& body) {
        if (!body.is_object())
            return false;
        const auto it = body.find("result");
        return it != body.end() && it->is_number() && it->get<double>() == 1;
    }

    // The array under "data" of a list answer ({"data": [...]}), or null when the body has none.
    static const Json* dataArray(const Json& body) {
        if (!body.is_object())
            return nullptr;
        const auto it = body.find("data");
        return it != body.end() && it->is_array() ? &*it : nullptr;
    }
};

}  // namespace tessary::draevo
