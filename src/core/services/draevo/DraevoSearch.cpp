#include "core/services/draevo/DraevoSearch.h"

#include "core/host/LogHelper.h"
#include "core/record/RecordEngine.h"
#include "core/services/draevo/DraevoCall.h"

namespace tessary::draevo {

Json DraevoSearch::simpleCondition(int searchItemType, const QString& value) {
    Json condition = Json::object();
    condition["beginDate"] = nullptr;
    condition["boolValue"] = false;
    condition["caseSensitive"] = false;
    condition["customField"] = 0;
    condition["customFieldTitle"] = "";
    condition["dateFilter"] = 0;
    condition["endDate"] = nullptr;
    condition["expirationOptions"] = nullptr;
    condition["expressionLogicalOperator"] = Or;
    condition["expressionOption"] = 0;
    condition["freeSearch"] = false;
    condition["includeInherited"] = false;
    condition["includePamVaults"] = false;
    condition["searchItemType"] = searchItemType;
    condition["value"] = value.toStdString();
    return condition;
}

Json DraevoSearch::group(int logicalOperator, const Json& simple, const Json& subConditions) {
    Json result = Json::object();
    result["logicalOperator"] = logicalOperator;
    result["simpleCondition"] = simple;
    result["subConditions"] = subConditions;
    return result;
}

Json DraevoSearch::nameCondition(const QString& searchText) {
    return group(Or, nullptr,
                 Json::array({group(Or, simpleCondition(Name, searchText.trimmed().toLower()), Json::array())}));
}

Json DraevoSearch::autofillConditions() {
    const std::pair<int, const char*> conditions[] = {{ConnectionTypeItem, "WebBrowser"},
                                                      {ConnectionTypeItem, "Credential"},
                                                      {SubType, "CreditCard"},
                                                      {SubType, "EmailAccount"},
                                                      {SubType, "Web"}};
    Json groups = Json::array();
    for (const auto& [type, value] : conditions)
        groups.push_back(group(Or, simpleCondition(type, QString::fromLatin1(value)), Json::array()));
    return group(Or, nullptr, groups);
}

Json DraevoSearch::parameters(const QStringList& vaultIds, const Json& root) {
    Json body = Json::object();
    body["data"] = root;
    body["description"] = nullptr;
    body["exportType"] = nullptr;
    body["hideDuplicates"] = nullptr;
    body["includePamVaults"] = nullptr;
    body["includePrivateVault"] = true;
    body["includeSystemVault"] = nullptr;
    body["name"] = nullptr;
    Json ids = Json::array();
    for (const QString& id : vaultIds)
        ids.push_back(id.toStdString());
    body["repositoryIDs"] = ids;
    body["subConnectionMode"] = nullptr;
    return body;
}

DraevoSearch::Outcome DraevoSearch::readAnswer(const QString& answerText) {
    Outcome outcome;
    const QByteArray bytes = answerText.toUtf8();
    const Json answer = Json::parse(bytes.begin(), bytes.end(), nullptr, false);
    Json data = Json::array();
    Json logs = Json::array();
    if (answer.is_object()) {
        if (answer.contains("data") && answer["data"].is_array())
            data = answer["data"];
        if (answer.contains("profilerLogs") && answer["profilerLogs"].is_array())
            logs = answer["profilerLogs"];
    }
    if (data.empty()) {
        LogHelper::writeInLog(QStringLiteral("Data is empty"));
        return outcome;
    }
    for (const Json& item : data) {
        if (!item.is_object()) {
            const QString message = QStringLiteral("Invalid entry type: the item is not a JSON object");
            LogHelper::writeInLog(message);
            outcome.message = message;
            continue;
        }
        std::optional<record::RecordError> error;
        auto result = record::tryFromJson<models::SearchResultConnection>(item, &error);
        if (!result) {
            const QString name = item.contains("name") && item["name"].is_string()
                                     ? QString::fromStdString(item["name"].get<std::string>())
                                     : QStringLiteral("unknown");
            const QString message = QStringLiteral("Error while syncing entry: '") + name +
                                    QStringLiteral("'. Reason: ") +
                                    (error ? QString::fromUtf8(error->what()) : QStringLiteral("unreadable"));
            LogHelper::writeInLog(message);
            outcome.message = message;
            continue;
        }
        if (result->repositoryId.is_null())
            result->repositoryId = call::kZeroGuid;
        outcome.results.append(std::move(*result));
    }
    QStringList diagnostics;
    for (const Json& log : logs)
        diagnostics.append(QString::fromStdString(log.is_string() ? log.get<std::string>() : log.dump()));
    LogHelper::writeInLog(QStringLiteral("Finished syncing: [") + diagnostics.join(QStringLiteral(", ")) +
                          QStringLiteral("]. Entries: ") + QString::number(outcome.results.size()) +
                          QStringLiteral(". Success"));
    return outcome;
}

std::optional<models::SearchResultConnection> DraevoSearch::readSpaceResult(const Json& item) {
    if (!item.is_object())
        return std::nullopt;
    auto result = record::tryFromJson<models::SearchResultConnection>(item);
    if (!result) {
        LogHelper::writeInLog(QStringLiteral("Error searching by space: unreadable result"));
        return std::nullopt;
    }
    if (result->repositoryId.is_null())
        result->repositoryId = call::kZeroGuid;
    return result;
}

}  // namespace tessary::draevo
