#pragma once

#include "core/common/Json.h"
#include "core/record/RecordEngine.h"

#include <QByteArray>
#include <QList>

#include <optional>

namespace tessary::services {

// Reading the JSON body of a Kestrin answer into records. Nothing here raises: a body that is no JSON, or no
// record of the kind asked, gives nothing.
struct AnswerBody {
    static std::optional<Json> parse(const QByteArray& body) { return tryParseJson(body); }

    template <class T>
    static std::optional<T> one(const QByteArray& body) {
        const auto json = parse(body);
        return json ? record::tryFromJson<T>(*json) : std::nullopt;
    }

    // The elements of a JSON list that read as records, the others left out; empty when the body is no list.
    template <class T>
    static QList<T> readableItems(const QByteArray& body) {
        QList<T> out;
        const auto json = parse(body);
        if (!json || !json->is_array())
            return out;
        for (const Json& item : *json)
            if (auto record = record::tryFromJson<T>(item))
                out.append(std::move(*record));
        return out;
    }

    // Every element of a JSON list as a record; nothing when the body is no list or one element is no record.
    template <class T>
    static std::optional<QList<T>> wholeList(const QByteArray& body) {
        const auto json = parse(body);
        if (!json || !json->is_array())
            return std::nullopt;
        QList<T> out;
        for (const Json& item : *json) {
            auto record = record::tryFromJson<T>(item);
            if (!record)
                return std::nullopt;
            out.append(std::move(*record));
        }
        return out;
    }
};

}  // namespace tessary::services
