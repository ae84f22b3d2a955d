#pragma once

#include "core/common/Json.h"
#include "core/services/draevo/DraevoCall.h"

#include <QByteArray>
#include <QFuture>
#include <QMap>
#include <QString>

#include <optional>

namespace tessary::draevo {

struct DraevoEnvironment;
class DraevoHttpRequests;

// The plain Draevo operations (privileged-access credentials, checkouts, counts, logs and reports, access requests,
// gateways, dashboards, favourites, custom images, sealing, issue reports, multi-factor resets, locked users, roles,
// permission sets, cultures, web settings, generated passwords): one table row each (verb, path with "{name}"
// placeholders, header set, success test) and one engine that sends the row and tests its answer. Callers read the
// records they need from the answer; nothing here keeps state.
class DraevoOperations {
public:
    using Headers = call::HeaderSet;
    // Status200: the status alone; ResultOne: 200 and "result" 1; DataArray: 200 and a "data" array;
    // JsonObject: 200 and a JSON object; Created: 201 with a body; Filled: 200 with a body.
    enum class Success { Status200, ResultOne, DataArray, JsonObject, Created, Filled };

    struct Operation {
        const char* name;
        const char* verb;
        const char* path;
        Headers headers;
        Success success;
        bool refusedOffline;
    };

    // The outcome: whether the row's success test held, the decoded answer and its "data".
    struct Outcome {
        bool ok = false;
        Json answer;  // the body read in the character set the answer declares
        Json data;
        QByteArray body;  // the body as it came (for the calls that read it as UTF-8)

        // The body read as UTF-8 JSON; a discarded value when it is not JSON.
        Json utf8() const { return Json::parse(body.begin(), body.end(), nullptr, false); }
    };

    static const Operation* find(const QString& name);

    DraevoOperations(DraevoEnvironment& environment, DraevoHttpRequests& requests);

    // Runs the named operation with its placeholders filled (percent-encoded) and the body; a failed test,
    // an unknown name, a missing space or an offline refusal give `ok` false (the last two without request).
    QFuture<Outcome> run(const QString& name, const QMap<QString, QString>& arguments = {},
                         const QByteArray& body = {});

private:
    DraevoEnvironment& env_;
    DraevoHttpRequests& requests_;
};

}  // namespace tessary::draevo
