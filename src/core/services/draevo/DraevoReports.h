#pragma once

#include "core/models/draevo/ReportRecords.h"

#include <QFuture>
#include <QList>
#include <QString>

#include <optional>

namespace tessary::draevo {

struct DraevoEnvironment;
class DraevoHttpRequests;

// The filters of the login-attempt report; a filter left out is not sent.
struct LoginAttemptQuery {
    QString searchText;
    std::optional<int> dateFilter;  // 0 last week (not sent), 1 today ... 11 last 180 days
    std::optional<int> failType;
    int pageSize = 10;
    std::optional<int> platform;
    QString sortField;
    int sortOrder = -1;
    std::optional<int> source;
    int pageNumber = 1;

    // "?failType=..&platform=..&source=..&dateFilter=..&pageNumber=..&pageSize=..&sortOrder=..&sortField=..&filter=.."
    QString toQuery() const;
};

struct LoginAttemptPage {
    std::int64_t totalCount = 0;
    QList<models::LoginAttemptLogItem> items;
};

// The report queries of a Draevo server whose answers are lists of log lines: the privileged-account logs of
// the dashboard and the login attempts of the administration views. Stateless.
class DraevoReports {
public:
    DraevoReports(DraevoEnvironment& environment, DraevoHttpRequests& requests);

    // The ten newest log lines of a privileged-access vault, of one user (empty id: all users); empty on
    // failure.
    QFuture<QList<models::DraevoPrivilegedAccountLog>> getPamLogs(const QString& userId, const QString& pamVaultId);
    static QString pamLogsParameters(const QString& userId, const QString& pamVaultId);
    // One page of the report; nothing on failure. An unreadable page counts 0 attempts; an unreadable line
    // ends the list, keeping the lines before it.
    QFuture<std::optional<LoginAttemptPage>> getLoginAttempts(const LoginAttemptQuery& query);

private:
    DraevoEnvironment& env_;
    DraevoHttpRequests& requests_;
};

}  // namespace tessary::draevo
