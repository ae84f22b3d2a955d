#pragma once

#include "core/schema/Connection.h"

#include <QFuture>
#include <QString>

#include <chrono>
#include <functional>
#include <string>

namespace tessary::schema {

// The settings a secure send carries: both keys always written, in this order.
#define TESSARY_PAYLOAD_OPTIONS(X)                       \
    X(Flag, canDeleteNow, "canDeleteNow", F::None, void) \
    X(Integer, viewLimit, "viewLimit", F::None, void)

struct PayloadOptions {
    TESSARY_RECORD_MEMBERS(TESSARY_PAYLOAD_OPTIONS)
    TESSARY_RECORD(PayloadOptions)
};

// The clean (pruned) form of an entry's record, which is what the Kestrin Business entries service encrypts and
// stores, and small helpers beside it.
class MiscHelper {
public:
    // Members that survive pruning even when null (top level) or null or empty (inside a sub-record).
    static bool isKeptMember(std::string_view key);
    // The same as a rule for the record engine, each record kind's members marked once for the process.
    static const record::KeepRule& keptMembers();

    // The record written with null members removed (except the kept ones) and each sub-record pruned one level
    // down and placed after the other members: what both editions' save paths send.
    static std::string cleanConnection(const Connection& connection);
    // The same without the kept-member exceptions, as a map.
    static Json cleanConnectionJson(const Connection& connection);
    // The same pruning applied in place to a written record.
    static Json& cleanJson(Json& written);

    // n characters drawn uniformly from lower-case ASCII letters and digits by the system's secure generator.
    static QString randomString(int length);

    // Completes after `delay`, once `then` (when given) has run; waits on the event loop, never blocks it.
    static QFuture<void> sleep(std::chrono::milliseconds delay, std::function<void()> then = {});
};

}  // namespace tessary::schema
