#include "core/services/draevo/DraevoReports.h"

#include "core/record/RecordEngine.h"
#include "core/services/draevo/DraevoCall.h"
#include "core/services/draevo/DraevoEnvironment.h"
#include "core/services/draevo/DraevoHttpRequests.h"

namespace tessary::draevo {

QString LoginAttemptQuery::toQuery() const {
    QString query = QStringLiteral("?");
    if (failType)
        query += QStringLiteral("failType=") + QString::number(*failType);
    if (platform)
        query += QStringLiteral("&platform=") + QString::number(*platform);
    if (source)
        query += QStringLiteral("&source=") + QString::number(*source);
    if (dateFilter && *dateFilter > 0)
        query += QStringLiteral("&dateFilter=") + QString::number(*dateFilter);
    query += QStringLiteral("&pageNumber=") + QString::number(pageNumber);
    query += QStringLiteral("&pageSize=") + QString::number(pageSize);
    query += QStringLiteral("&sortOrder=") + QString::number(sortOrder);
    query += QStringLiteral("&sortField=") + call::component(sortField);
    if (!searchText.isEmpty())
        query += QStringLiteral("&filter=") + call::component(searchText);
    return query;
}

DraevoReports::DraevoReports(DraevoEnvironment& environment, DraevoHttpRequests& requests)
    : env_(environment), requests_(requests) {}

QString DraevoReports::pamLogsParameters(const QString& userId, const QString& pamVaultId) {
    Json parameters = Json::object();
    parameters["userID"] = userId.toStdString();
    parameters["firstRow"] = 0;
    parameters["rowCount"] = 10;
    parameters["orderField"] = "DateTime";
    parameters["messageType"] = Json::array();
    parameters["asc"] = false;
    parameters["pamVaultId"] = pamVaultId.toStdString();
    parameters["includeCredentialImage"] = true;
    return QString::fromStdString(parameters.dump());
}

QFuture<QList<models::DraevoPrivilegedAccountLog>> DraevoReports::getPamLogs(const QString& userId,
                                                                             const QString& pamVaultId) {
    using Logs = QList<models::DraevoPrivilegedAccountLog>;
    const auto space = env_.currentSpace();
    const auto url = space ? call::url(*space, QStringLiteral("api/pam/logs?parametersString=") +
                                                   call::component(pamLogsParameters(userId, pamVaultId)))
                           : std::nullopt;
    if (!url)
        return QtFuture::makeReadyFuture(Logs());
    return requests_.getSigned(*space, *url, call::HeaderSet::JsonAnyAccept)
        .then(env_.context, [](DraevoAnswer answer) {
            Logs logs;
            if (!answer || answer->status != 200)
                return logs;
            const Json body = answer->declaredJson();
            if (!body.is_object() || !body.contains("logEntries") || !body["logEntries"].is_array())
                return logs;
            for (const Json& item : body["logEntries"]) {
                auto log =
                    item.is_object() ? record::tryFromJson<models::DraevoPrivilegedAccountLog>(item) : std::nullopt;
                if (!log)
                    return Logs();
                logs.append(std::move(*log));
            }
            return logs;
        });
}

QFuture<std::optional<LoginAttemptPage>> DraevoReports::getLoginAttempts(const LoginAttemptQuery& query) {
    using Result = std::optional<LoginAttemptPage>;
    const auto space = env_.currentSpace();
    const auto url =
        space ? call::url(*space, QStringLiteral("api/v3/reports/login-attempts") + query.toQuery()) : std::nullopt;
    if (!url)
        return QtFuture::makeReadyFuture(Result());
    return requests_.getSigned(*space, *url, call::HeaderSet::JsonAnyAccept)
        .then(env_.context, [](DraevoAnswer answer) -> Result {
            if (!answer || answer->status != 200)
                return std::nullopt;
            LoginAttemptPage page;
            const Json body = answer->json();
            if (!body.is_object() || !body.contains("data") || !body["data"].is_array())
                return page;
            if (body.contains("totalCount") && body["totalCount"].is_number())
                page.totalCount = static_cast<std::int64_t>(body["totalCount"].get<double>());
            for (const Json& item : body["data"]) {
                auto attempt = item.is_object() ? record::tryFromJson<models::LoginAttemptLogItem>(item) : std::nullopt;
                if (!attempt)
                    break;
                page.items.append(std::move(*attempt));
            }
            return page;
        });
}

}  // namespace tessary::draevo
