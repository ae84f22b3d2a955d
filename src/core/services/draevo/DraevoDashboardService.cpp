#include "core/services/draevo/DraevoDashboardService.h"

#include "core/record/RecordEngine.h"
#include "core/services/draevo/DraevoCall.h"
#include "core/services/draevo/DraevoEnvironment.h"
#include "core/services/draevo/DraevoHttpRequests.h"
#include "core/services/draevo/DraevoOperations.h"

namespace tessary::draevo {
namespace {

std::optional<std::int64_t> integer(const Json& object, const char* key) {
    if (!object.is_object() || !object.contains(key) || !object[key].is_number())
        return std::nullopt;
    return static_cast<std::int64_t>(object[key].get<double>());
}

}  // namespace

DraevoDashboardService::DraevoDashboardService(DraevoEnvironment& environment, DraevoHttpRequests& requests)
    : env_(environment), requests_(requests) {}

QFuture<std::optional<models::SummaryModel>> DraevoDashboardService::getDashboardSummary(const QString& vaultId) {
    DraevoOperations operations(env_, requests_);
    return operations.run(QStringLiteral("getDashboardSummary"), {{QStringLiteral("vaultId"), vaultId}})
        .then(env_.context, [](const DraevoOperations::Outcome& outcome) -> std::optional<models::SummaryModel> {
            if (!outcome.ok || !outcome.data.is_object() || !outcome.data.contains("summary"))
                return std::nullopt;
            const Json& summary = outcome.data["summary"];
            return summary.is_object() ? record::tryFromJson<models::SummaryModel>(summary) : std::nullopt;
        });
}

QFuture<std::optional<models::DashboardWidgetVaultLayout>> DraevoDashboardService::getDashboardLayout(
    const QString& userId, const QString& vaultId) {
    DraevoOperations operations(env_, requests_);
    return operations
        .run(QStringLiteral("getDashboardLayout"),
             {{QStringLiteral("userId"), userId}, {QStringLiteral("vaultId"), vaultId}})
        .then(env_.context,
              [](const DraevoOperations::Outcome& outcome) -> std::optional<models::DashboardWidgetVaultLayout> {
                  if (!outcome.ok || !outcome.data.is_object())
                      return std::nullopt;
                  return models::DashboardWidgetVaultLayout::fromServer(outcome.data);
              });
}

QFuture<bool> DraevoDashboardService::updateDashboardLayout(const QString& userId,
                                                            const models::DashboardWidgetVaultLayout& layout) {
    DraevoOperations operations(env_, requests_);
    return operations
        .run(QStringLiteral("updateDashboardLayout"), {{QStringLiteral("userId"), userId}},
             QByteArray::fromStdString(layout.toJson().dump()))
        .then(env_.context, [](const DraevoOperations::Outcome& outcome) { return outcome.ok; });
}

QFuture<std::optional<DraevoCustomImagePage>> DraevoDashboardService::getCustomImages(
    int pageNumber, int pageSize, const std::optional<QString>& imageId) {
    DraevoOperations operations(env_, requests_);
    QMap<QString, QString> arguments{{QStringLiteral("page"), QString::number(pageNumber)},
                                     {QStringLiteral("size"), QString::number(pageSize)}};
    if (imageId)
        arguments.insert(QStringLiteral("imageId"), *imageId);
    return operations
        .run(imageId ? QStringLiteral("getCustomImagesWithImage") : QStringLiteral("getCustomImages"), arguments)
        .then(env_.context, [](const DraevoOperations::Outcome& outcome) -> std::optional<DraevoCustomImagePage> {
            if (!outcome.ok || !outcome.data.is_array())
                return std::nullopt;
            DraevoCustomImagePage page;
            page.totalCount = integer(outcome.answer, "totalCount");
            page.totalPage = integer(outcome.answer, "totalPage");
            page.currentPage = integer(outcome.answer, "currentPage");
            for (const Json& item : outcome.data) {
                auto image = item.is_object() ? record::tryFromJson<models::DraevoCustomImage>(item) : std::nullopt;
                if (!image)
                    return std::nullopt;
                page.images.append(std::move(*image));
            }
            return page;
        });
}

QByteArray DraevoDashboardService::sealBody(const QString& entryId) {
    const std::string inner = "{\"id\": " + entryId.toStdString() + "}";
    return QByteArray::fromStdString(Json(inner).dump());
}

QFuture<bool> DraevoDashboardService::sealEntry(const QString& entryId, const DraevoApplication& space) {
    const auto url = call::url(space, QStringLiteral("api/connection/seal/") + call::component(entryId));
    if (!url)
        return QtFuture::makeReadyFuture(false);
    const QByteArray body = sealBody(entryId);
    return requests_.postSigned(space, *url, body).then(env_.context, [](DraevoAnswer answer) {
        return answer && answer->status == 200;
    });
}

QFuture<bool> DraevoDashboardService::reportAnIssue(const Json& issue) {
    DraevoOperations operations(env_, requests_);
    return operations.run(QStringLiteral("reportAnIssue"), {}, QByteArray::fromStdString(issue.dump()))
        .then(env_.context, [](const DraevoOperations::Outcome& outcome) { return outcome.ok; });
}

}  // namespace tessary::draevo
