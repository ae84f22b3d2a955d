#pragma once

#include "core/common/Json.h"
#include "core/models/draevo/SearchResultConnection.h"

#include <QList>
#include <QString>
#include <QStringList>

#include <optional>

namespace tessary::draevo {

// The request body and the answer reading of the multi-vault search.
class DraevoSearch {
public:
    enum LogicalOperator { And = 0, Or = 1, Exclude = 2 };
    enum ItemType {
        ConnectionTypeItem = 1,
        Description = 5,
        Folder = 7,
        Host = 8,
        Tags = 10,
        Name = 12,
        Status = 18,
        UserName = 19,
        Url = 20,
        SubType = 25
    };

    struct Outcome {
        QList<models::SearchResultConnection> results;
        std::optional<QString> message;  // the last error met, nothing when all went well
    };

    // One simple condition with the values the built-in searches send.
    static Json simpleCondition(int searchItemType, const QString& value);
    // A condition group.
    static Json group(int logicalOperator, const Json& simple, const Json& subConditions);
    // The name condition: the text in lower case without surrounding white space.
    static Json nameCondition(const QString& searchText);
    // The five conditions of the entries the browser extension may fill in.
    static Json autofillConditions();
    // The body: the condition tree and the vaults to search.
    static Json parameters(const QStringList& vaultIds, const Json& root);

    // Reads an answer {"data": [...], "profilerLogs": [...]}: one result per readable object, bad items
    // skipped with a message, a result without vault getting the zero id.
    static Outcome readAnswer(const QString& answerText);
    // One item of a space search answer: nothing (logged when it is an object) unless it reads as a result; a
    // result without vault gets the zero id.
    static std::optional<models::SearchResultConnection> readSpaceResult(const Json& item);
};

}  // namespace tessary::draevo
