#include "core/services/business/BusinessFavoritesService.h"

#include "core/crypto/CryptoUtils.h"
#include "core/host/AppDatabase.h"
#include "core/host/LogHelper.h"
#include "core/host/StringHelper.h"
#include "core/models/business/Entry.h"
#include "core/services/business/UserServiceV3.h"

#include <QUuid>

namespace tessary::services {
namespace {

constexpr const char* kFavoritesPath = "/favorites";
constexpr std::int64_t kCreatedOnDesktop = 10;

std::optional<QString> exactText(const Json& object, const char* key) {
    const auto found = object.find(key);
    if (found == object.end() || !found->is_string())
        return std::nullopt;
    return QString::fromStdString(found->get<std::string>());
}

Json foldersJson(const QList<FavoriteFolder>& folders) {
    Json list = Json::array();
    for (const auto& folder : folders)
        list.push_back(folder.toJson());
    return list;
}

}  // namespace

BusinessFavoritesService::BusinessFavoritesService(BusinessContext& context)
    : net::BusinessRequests(context.env, QStringLiteral("/vaults")), ctx_(context) {}

QByteArray BusinessFavoritesService::writeDocument(const QList<FavoriteFolder>& folders, const QString& cacheId) {
    FavoriteFolderContainer container;
    container.cacheID = cacheId;
    for (const auto& folder : folders)
        container.folders.append(folder);
    return QByteArray::fromStdString(container.toJson().dump());
}

QList<FavoriteFolder> BusinessFavoritesService::readFolders(const QString& document) {
    QList<FavoriteFolder> folders;
    try {
        const Json json = Json::parse(document.toStdString());
        const auto list = json.is_object() ? json.find("Folders") : json.end();
        if (!json.is_object() || list == json.end() || !list->is_array())
            return folders;
        for (const Json& item : *list) {
            if (!item.is_object())
                continue;
            FavoriteFolder folder;
            folder.iDList = exactText(item, "IDList");
            folder.name = exactText(item, "Name").value_or(QString());
            folder.payloads.items.emplace();
            const auto payloads = item.find("Payloads");
            if (payloads != item.end() && payloads->is_array()) {
                for (const Json& element : *payloads) {
                    FavoriteItemPayload payload = FavoriteItemPayload::fromJson(element);
                    // These three are read again by their exact keys: a key in another case does not count.
                    const bool isObject = element.is_object();
                    payload.id = isObject ? exactText(element, "ID") : std::nullopt;
                    payload.name = isObject ? exactText(element, "Name") : std::nullopt;
                    payload.subType = isObject ? exactText(element, "SubType") : std::nullopt;
                    folder.payloads.append(std::move(payload));
                }
            }
            folders.append(std::move(folder));
        }
    } catch (const std::exception& error) {
        LogHelper::log(QStringLiteral("Error decrypt/decode favorites. : ") + QString::fromUtf8(error.what()));
    }
    return folders;
}

QList<FavoriteFolder> BusinessFavoritesService::readAnswer(const QByteArray& body,
                                                           const std::optional<QByteArray>& key) {
    if (body.isEmpty())
        return {};
    const Json envelope = Json::parse(body.begin(), body.end(), nullptr, false);
    if (envelope.is_discarded()) {
        LogHelper::log(QStringLiteral("Error decrypt/decode favorites. : the answer is not JSON"));
        return {};
    }
    if (envelope.is_null())
        return {};
    const auto data = envelope.is_object() ? exactText(envelope, "data") : std::nullopt;
    const auto plain = data && key ? CryptoUtils::decryptBase64(*data, *key) : std::nullopt;
    if (!plain) {
        LogHelper::log(QStringLiteral("Error decrypt/decode favorites. : the document does not decrypt"));
        return {};
    }
    const QString text = StringHelper::utf8Decode(QString::fromLatin1(*plain));
    if (text.isEmpty())
        return {};
    return readFolders(text);
}

QFuture<QList<FavoriteFolder>> BusinessFavoritesService::getFavorites() {
    const auto space = resolveSpace();
    const auto key = ctx_.companyKey(space ? space->id : std::nullopt);
    const QString base = path();
    return send("GET", QLatin1String(kFavoritesPath), {}, space)
        .then(ctx_.env.context, [key, base](const net::HttpResponse& response) {
            if (!response.ok()) {
                LogHelper::log(QStringLiteral("Error getting favorites. (") + base + QLatin1String(kFavoritesPath) +
                               QLatin1Char(')'));
                return QList<FavoriteFolder>();
            }
            return readAnswer(response.body, key);
        });
}

QFuture<bool> BusinessFavoritesService::saveFavorite(const QList<FavoriteFolder>& folders, bool isPersonal) {
    const QString cacheId = QUuid::createUuid().toString(QUuid::WithoutBraces);
    const auto space = resolveSpace();
    // A Personal space's document is under the selected Kestrin space's key; a Business one under the key
    // of the space the request goes to.
    const auto keySpace = isPersonal ? ctx_.env.registry.getBusinessApplication() : space;
    const auto key = ctx_.companyKey(keySpace ? keySpace->id : std::nullopt);
    const auto data = key ? CryptoUtils::encryptToBase64(writeDocument(folders, cacheId), *key) : std::nullopt;
    const QString failure = QStringLiteral("Error saving favorite: ") +
                            QString::fromStdString(foldersJson(folders).dump()) + QStringLiteral(". (") + path() +
                            QLatin1String(kFavoritesPath) + QLatin1Char(')');
    if (!data) {
        LogHelper::log(failure);
        return QtFuture::makeReadyFuture(false);
    }
    net::BusinessEnvironment& env = environment();
    // The request's continuations never touch the object that sent it, so a short-lived one is enough.
    auto put = [&env, space, failure](const Json& body) {
        return net::BusinessRequests(env)
            .send("PUT", QLatin1String(kFavoritesPath), QByteArray::fromStdString(body.dump()), space)
            .then(env.context, [failure](const net::HttpResponse& response) {
                if (response.ok())
                    return true;
                LogHelper::log(failure);
                return false;
            });
    };
    if (isPersonal) {
        Json body = Json::object();
        body["id"] = cacheId.toStdString();
        body["data"] = data->toStdString();
        return put(body);
    }
    const QString encrypted = *data;
    return UserServiceV3(ctx_)
        .getCurrentUser(space)
        .then(ctx_.env.context,
              [encrypted, put](const std::optional<models::AuthenticatedUser>& user) {
                  UserFavorites envelope;
                  auto& audit = envelope.audit.ensure();
                  const QString userId = user && user->id ? *user->id : QString();
                  const auto now = models::nowLocal();
                  audit.createdBy = userId;
                  audit.modifiedBy = userId;
                  audit.createdDate = now;
                  audit.modifiedDate = now;
                  audit.createdOn = kCreatedOnDesktop;
                  audit.modifiedOn = kCreatedOnDesktop;
                  envelope.data = encrypted;
                  return put(envelope.toJson());
              })
        .unwrap();
}

}  // namespace tessary::services
