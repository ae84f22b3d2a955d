#pragma once

#include "core/common/Json.h"
#include "core/models/draevo/pam/DraevoPamCheckout.h"
#include "core/services/draevo/DraevoHttpRequests.h"

#include <QFuture>
#include <QList>
#include <QString>

#include <optional>

namespace tessary::draevo {

struct DraevoEnvironment;
class DraevoHttpRequests;

// The checkouts of the privileged-access views: whether the list could be read, the checkouts, and the
// message to show when the server could not be reached.
struct DraevoCheckoutList {
    bool success = true;
    QList<models::DraevoPamCheckout> checkouts;
    std::optional<QString> message;
};

// The read-only queries of the Draevo dashboard and privileged-access views, each shaping its answer as the
// views read it. Stateless.
class DraevoPamQueries {
public:
    DraevoPamQueries(DraevoEnvironment& environment, DraevoHttpRequests& requests);

    // The number of privileged accounts of a vault; 0 without a space or on any failure. The answer may be a
    // number or a text holding one.
    QFuture<std::int64_t> getPamAccountCount(const QString& pamVaultId);
    static std::int64_t countOf(const QByteArray& body);
    // The checkouts of the user in a vault ("data"; "result" is not looked at); nothing on failure.
    QFuture<std::optional<Json>> getCheckouts(const QString& userId, const QString& vaultId);
    // Without a space: a success with no checkouts. No answer: a failure with a message to show.
    QFuture<DraevoCheckoutList> getCheckoutsList();
    // The pending vault access requests; asked only from servers 2023.2.0.0 on (nothing otherwise).
    QFuture<std::optional<Json>> getVaultAccessRequestsData();
    // The pending access requests of the user: "data" of an envelope, else the whole paged answer.
    QFuture<std::optional<Json>> getAccessRequestsData(const QString& userId);
    QFuture<std::optional<Json>> getAccessRequestCount();
    QFuture<std::optional<Json>> getPasswordStrengthReport(const QString& vaultId);
    // Nothing offline, without a request.
    QFuture<std::optional<Json>> getFavorites();

private:
    QFuture<DraevoAnswer> send(const QByteArray& verb, const QString& path, bool bearerOnly,
                               const QByteArray& body = {});

    DraevoEnvironment& env_;
    DraevoHttpRequests& requests_;
};

}  // namespace tessary::draevo
