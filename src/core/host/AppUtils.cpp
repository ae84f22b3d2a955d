#include "core/host/AppUtils.h"

#include "core/host/StringHelper.h"

#include <QCryptographicHash>
#include <QDateTime>
#include <QRegularExpression>
#include <QVersionNumber>

#ifndef TESSARY_VERSION
#define TESSARY_VERSION "0.0.0"
#endif
#ifndef TESSARY_BUILD_NUMBER
#define TESSARY_BUILD_NUMBER "0"
#endif

namespace tessary {
namespace {

const QString kVersionKey = QStringLiteral("tessaryVersion");
const QString kOfflineKey = QStringLiteral("offlineOptions");
const QString kAutofillKey = QStringLiteral("autofillOptions");
const QString kDraevoSearchKey = QStringLiteral("draevoSearchOptions");
const QString kSearchParameterKey = QStringLiteral("searchParameter");
const QString kIgnorePwnKey = QStringLiteral("ignorePwnCheck");
const QString kLockingOptionsKey = QStringLiteral("lockingOptions");

struct SemanticVersion {
    QVersionNumber number;
    QString preRelease;
};

std::optional<SemanticVersion> parseSemantic(const QString& text) {
    static const QRegularExpression pattern(
        QStringLiteral("^(\\d+)\\.(\\d+)\\.(\\d+)(?:-([0-9A-Za-z.-]+))?(?:\\+[0-9A-Za-z.-]+)?$"));
    const auto match = pattern.match(text.trimmed());
    if (!match.hasMatch())
        return std::nullopt;
    return SemanticVersion{
        QVersionNumber(match.captured(1).toInt(), match.captured(2).toInt(), match.captured(3).toInt()),
        match.captured(4)};
}

// Orders as semantic versions: numbers first, then a pre-release sorts before the release itself.
int compare(const SemanticVersion& a, const SemanticVersion& b) {
    if (const int c = QVersionNumber::compare(a.number, b.number); c != 0)
        return c < 0 ? -1 : 1;
    if (a.preRelease == b.preRelease)
        return 0;
    if (a.preRelease.isEmpty())
        return 1;
    if (b.preRelease.isEmpty())
        return -1;
    return a.preRelease < b.preRelease ? -1 : 1;
}

template <typename Map>
Json mapToJson(const Map& map) {
    Json object = Json::object();
    for (auto it = map.begin(); it != map.end(); ++it)
        object[it.key().toStdString()] = it.value();
    return object;
}

Json listToJson(const QStringList& list) {
    Json array = Json::array();
    for (const QString& item : list)
        array.push_back(item.toStdString());
    return array;
}

QStringList listFromJson(const Json& json) {
    QStringList list;
    if (json.is_array())
        for (const auto& item : json)
            if (item.is_string())
                list.append(QString::fromStdString(item.get<std::string>()));
    return list;
}

std::optional<QMap<QString, bool>> boolMapFromJson(const Json& json) {
    if (!json.is_object())
        return std::nullopt;
    QMap<QString, bool> map;
    for (const auto& item : json.items())
        if (item.value().is_boolean())
            map.insert(QString::fromStdString(item.key()), item.value().get<bool>());
    return map;
}

}  // namespace

TESSARY_RECORD_DEFINE(OfflineOptions, TESSARY_OFFLINE_OPTIONS, RF::ExactKeys | RF::Tolerant)
TESSARY_RECORD_DEFINE(DraevoSearchOptions, TESSARY_DRAEVO_SEARCH_OPTIONS, RF::ExactKeys | RF::Tolerant)

QString AppUtils::getApplicationVersion(bool onlyMajorVersion, bool stripBuildNumber) {
    const QString version = QStringLiteral(TESSARY_VERSION);
    if (stripBuildNumber)
        return version;
    if (!onlyMajorVersion)
        return version + QStringLiteral(" build ") + QStringLiteral(TESSARY_BUILD_NUMBER);
    return version.section(QLatin1Char('.'), 0, 1);
}

std::optional<QString> AppUtils::kestrinHashOf(const QByteArray& companyKey) {
    if (companyKey.size() != 32)
        return std::nullopt;
    const QByteArray digest = QCryptographicHash::hash(companyKey, QCryptographicHash::Sha256);
    return QString::fromLatin1(digest.right(5).toBase64());
}

bool AppUtils::isOlderVersion(const QString& stored, const QString& current) {
    const auto a = parseSemantic(stored);
    const auto b = parseSemantic(current);
    return a && b && compare(*a, *b) < 0;
}

void AppUtils::saveCurrentTessaryVersion() {
    if (const auto version = parseSemantic(getApplicationVersion(false, true)))
        preferences_.setString(
            kVersionKey, version->number.toString() +
                             (version->preRelease.isEmpty() ? QString() : QLatin1Char('-') + version->preRelease));
}

void AppUtils::resetCurrentTessaryVersion() {
    preferences_.remove(kVersionKey);
}

bool AppUtils::shouldShowReleaseNoteBanner() const {
    const auto stored = preferences_.getString(kVersionKey);
    if (!stored)
        return true;
    return isOlderVersion(*stored, getApplicationVersion(false, true));
}

std::optional<Json> AppUtils::readJson(const QString& key) const {
    const auto text = preferences_.getString(key);
    if (!text)
        return std::nullopt;
    const auto decoded = StringHelper::jsonDecodeSafe(*text);
    if (!decoded || !decoded->is_object())
        return std::nullopt;
    return decoded;
}

bool AppUtils::setOfflineOptions(const OfflineOptions& options) {
    return preferences_.setString(kOfflineKey, StringHelper::jsonEncodeSafe(options.toJson()));
}

OfflineOptions AppUtils::getOfflineOptions() const {
    const auto json = readJson(kOfflineKey);
    return json ? OfflineOptions::fromJson(*json) : OfflineOptions{};
}

Json AppUtils::toJson(const AutofillOptions& options) {
    Json json = Json::object();
    json["autofillEnabled"] = options.autofillEnabled ? mapToJson(*options.autofillEnabled) : Json();
    json["autofillSyncing"] = options.autofillSyncing ? mapToJson(*options.autofillSyncing) : Json();
    json["vaultSyncing"] = listToJson(options.vaultSyncing);
    if (options.disabledVaultsId) {
        Json list = Json::array();
        for (const auto& map : *options.disabledVaultsId) {
            Json entry = Json::object();
            for (auto it = map.begin(); it != map.end(); ++it)
                entry[it.key().toStdString()] = listToJson(it.value());
            list.push_back(std::move(entry));
        }
        json["disabledVaultsId"] = std::move(list);
    } else {
        json["disabledVaultsId"] = nullptr;
    }
    return json;
}

AutofillOptions AppUtils::autofillOptionsFromJson(const Json& json) {
    AutofillOptions options;
    if (!json.is_object())
        return options;
    if (const auto it = json.find("autofillEnabled"); it != json.end())
        options.autofillEnabled = boolMapFromJson(*it);
    if (const auto it = json.find("autofillSyncing"); it != json.end())
        options.autofillSyncing = boolMapFromJson(*it);
    if (const auto it = json.find("vaultSyncing"); it != json.end())
        options.vaultSyncing = listFromJson(*it);
    if (const auto it = json.find("disabledVaultsId"); it != json.end() && it->is_array()) {
        QList<QMap<QString, QStringList>> list;
        for (const auto& entry : *it) {
            QMap<QString, QStringList> map;
            if (entry.is_object())
                for (const auto& item : entry.items())
                    map.insert(QString::fromStdString(item.key()), listFromJson(item.value()));
            list.append(map);
        }
        options.disabledVaultsId = list;
    }
    return options;
}

bool AppUtils::setAutofillOptions(const AutofillOptions& options) {
    return preferences_.setString(kAutofillKey, StringHelper::jsonEncodeSafe(toJson(options)));
}

AutofillOptions AppUtils::getAutofillOptions() const {
    const auto json = readJson(kAutofillKey);
    return json ? autofillOptionsFromJson(*json) : AutofillOptions{};
}

bool AppUtils::setDraevoSearchOptions(const DraevoSearchOptions& options) {
    return preferences_.setString(kDraevoSearchKey, StringHelper::jsonEncodeSafe(options.toJson()));
}

DraevoSearchOptions AppUtils::getDraevoSearchOptions() const {
    const auto json = readJson(kDraevoSearchKey);
    return json ? DraevoSearchOptions::fromJson(*json) : DraevoSearchOptions{};
}

void AppUtils::setSearchParameters(SearchParameter parameter) {
    preferences_.setString(kSearchParameterKey,
                           parameter == SearchParameter::AND ? QStringLiteral("AND") : QStringLiteral("OR"));
}

SearchParameter AppUtils::getSearchParameter() const {
    // Only "AND" selects AND; anything else (absent, empty, unknown) keeps the default OR.
    return preferences_.getString(kSearchParameterKey) == QStringLiteral("AND") ? SearchParameter::AND
                                                                                : SearchParameter::OR;
}

void AppUtils::setIgnorePwnCheck() {
    preferences_.setString(kIgnorePwnKey, QStringLiteral("true"));
}

bool AppUtils::getIgnorePwnCheck() const {
    return preferences_.getString(kIgnorePwnKey) == QStringLiteral("true");
}

LockingOptions AppUtils::getLockingOptions() const {
    const auto json = readJson(kLockingOptionsKey);
    return json ? LockingOptions::fromJson(*json) : LockingOptions{};
}

LockingOptions AppUtils::getUpdatedLockingOptions() {
    preferences_.reload();
    return getLockingOptions();
}

bool AppUtils::setLockingOptions(const LockingOptions& options) {
    return preferences_.setString(kLockingOptionsKey, StringHelper::jsonEncodeSafe(options.toJson()));
}

bool AppUtils::setSkipLocked(bool value) {
    LockingOptions options = getLockingOptions();
    options.skipLocked = value;
    return setLockingOptions(options);
}

bool AppUtils::timerCallback(const std::function<void()>& lockApp, const std::function<std::int64_t()>& now) {
    if (preferences_.getBool(QStringLiteral("disableAppLock")).value_or(false))
        return false;
    LockingOptions options = getUpdatedLockingOptions();
    if (!options.lockWhenInactive)
        return false;
    const std::int64_t current = now ? now() : QDateTime::currentMSecsSinceEpoch();
    if (options.lockWhenInactiveTimestamp >= current || options.appIsLocked) {
        options.lockWhenInactiveTimestamp = current;
        setLockingOptions(options);
        return false;
    }
    options.appIsLocked = true;
    // The write's result does not matter: the in-memory copy that the lock state reads holds the lock.
    setLockingOptions(options);
    if (lockApp)
        lockApp();
    return true;
}

}  // namespace tessary
