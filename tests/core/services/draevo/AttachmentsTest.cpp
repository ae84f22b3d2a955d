#include "core/services/draevo/DraevoAttachmentsService.h"
#include "core/services/draevo/DraevoHandbookPageService.h"
#include "support/Await.h"
#include "support/draevo/DraevoWorld.h"

#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QTemporaryDir>

#include <gtest/gtest.h>

#include <map>

using namespace tessary;
using namespace tessary::test;
using tessary::draevo::DraevoAttachmentsService;

namespace {

QByteArray answer(const Json& data, int result = 1) {
    return QByteArray::fromStdString(Json{{"result", result}, {"data", data}}.dump());
}

// A signed-in world whose stand-in keeps attachment records, their documents and a deleted-attachments
// history, answering as a Draevo server does.
struct Attached {
    Attached() : attachments(*world.environment, *world.requests) {
        world.signIn();
        auto& server = world.standIn.server;
        server.on("GET", QStringLiteral("/api/attachment/([^/]+)"), [this](const StandInRequest& request) {
            Json list = Json::array();
            for (const auto& [id, item] : items)
                if (item.value("ConnectionID", "") == request.match.captured(1).toStdString())
                    list.push_back(item);
            return StandInReply::json(answer(list));
        });
        server.on("GET", QStringLiteral("/api/attachment/byId/([^/]+)"), [this](const StandInRequest& request) {
            const auto found = items.find(request.match.captured(1));
            return found == items.end() ? StandInReply::withStatus(404) : StandInReply::json(answer(found->second));
        });
        server.on("POST", QStringLiteral("/api/attachment/save"), [this](const StandInRequest& request) {
            Json item = Json::parse(request.body.toStdString(), nullptr, false);
            if (!item.is_object())
                return StandInReply::withStatus(400);
            const std::string id = "att-" + std::to_string(items.size() + 1);
            item["id"] = id;
            items[QString::fromStdString(id)] = item;
            return StandInReply::json(answer(item));
        });
        server.on("*", QStringLiteral("/api/attachment/([^/]+)/document"), [this](const StandInRequest& request) {
            const QString id = request.match.captured(1);
            if (request.method == "POST") {
                documents[id] = request.body;
                return StandInReply::json(answer(true));
            }
            const auto found = documents.find(id);
            if (found == documents.end())
                return StandInReply::withStatus(404);
            StandInReply reply = StandInReply::json(found->second);
            reply.contentType = "application/octet-stream";
            return reply;
        });
        server.on("DELETE", QStringLiteral("/api/attachment/delete/([^/]+)"), [this](const StandInRequest& request) {
            return StandInReply::json(answer(nullptr, items.erase(request.match.captured(1)) ? 1 : 0));
        });
        server.on("GET", QStringLiteral("/api/attachment/history"),
                  [this](const StandInRequest&) { return StandInReply::json(answer(history)); });
        server.on("POST", QStringLiteral("/api/attachment/(resurrect|history/delete)"),
                  [](const StandInRequest& request) {
                      Json results = Json::array();
                      for (const Json& id : Json::parse(request.body.toStdString()))
                          results.push_back({{"attachmentId", id}, {"saveResult", id == "" ? 6 : 1}});
                      return StandInReply::json(answer(results));
                  });
        server.on("POST", QStringLiteral("/api/attachment/private"), [](const StandInRequest&) {
            return StandInReply::json(answer(Json::array({{{"id", "p-1"}, {"filename", "passport.png"}}})));
        });
    }
    StandInRequest last() const { return world.standIn.server.requests().last(); }

    DraevoWorld world;
    DraevoAttachmentsService attachments;
    std::map<QString, Json> items;
    std::map<QString, QByteArray> documents;
    Json history = Json::array();
};

}  // namespace

TEST(DraevoAttachments, SaveUploadListDownloadAndDelete) {
    Attached a;
    schema::AttachmentItem item;
    item.connectionID = QStringLiteral("e-1");
    item.filename = QStringLiteral("contrat signé.pdf");
    item.title = QStringLiteral("Contract");
    item.safePassword = QStringLiteral("sealed");
    const auto saved = await(a.attachments.saveAttachment(item));
    ASSERT_TRUE(saved && *saved);
    ASSERT_TRUE((*saved)->id);
    EXPECT_EQ(a.last().query.queryItemValue(QStringLiteral("useSensitiveMode")), QStringLiteral("true"));
    EXPECT_EQ(Json::parse(a.last().body.toStdString())["SafePassword"], "sealed");

    const QByteArray bytes("%PDF\x00\xff binary", 13);
    EXPECT_TRUE(*await(a.attachments.uploadAttachmentDocument(bytes, *(*saved)->id)));
    EXPECT_EQ(a.last().header("content-type"), "application/octet-stream");
    EXPECT_FALSE(*await(a.attachments.uploadAttachmentDocument(std::nullopt, *(*saved)->id)));

    const auto list = await(a.attachments.getAttachments(QStringLiteral("e-1")));
    ASSERT_TRUE(list);
    ASSERT_EQ(list->size(), 1);
    EXPECT_EQ((*list)[0].filename, QStringLiteral("contrat signé.pdf"));
    EXPECT_EQ((*list)[0].id, (*saved)->id);

    const auto one = await(a.attachments.getAttachment(*(*saved)->id));
    ASSERT_TRUE(one);
    EXPECT_EQ(one->title, QStringLiteral("Contract"));
    EXPECT_EQ(await(a.attachments.getAttachment(QStringLiteral("gone")))->toJson(), schema::AttachmentItem().toJson());

    EXPECT_EQ(*await(a.attachments.downloadAttachmentDocumentData(**saved)), bytes);
    EXPECT_EQ(a.last().query.toString(), QStringLiteral("offlineCacheSync=false&offlineCacheSync=false"));

    EXPECT_TRUE(*await(a.attachments.deleteAttachment(*(*saved)->id)));
    EXPECT_EQ(a.last().body, "\"\"");
    EXPECT_FALSE(*await(a.attachments.deleteAttachment(*(*saved)->id)));
}

TEST(DraevoAttachments, IdsComeFromTheLowerCaseMemberOnly) {
    const auto withId = DraevoAttachmentsService::itemFrom({{"id", "x"}, {"Filename", "a"}});
    ASSERT_TRUE(withId);
    EXPECT_EQ(withId->id, QStringLiteral("x"));
    const auto pascalOnly = DraevoAttachmentsService::itemFrom({{"ID", "y"}});
    ASSERT_TRUE(pascalOnly);
    EXPECT_FALSE(pascalOnly->id);
}

TEST(DraevoAttachments, DeletedHistoryRestoreAndPermanentDelete) {
    Attached a;
    a.history = Json::array({{{"id", "h-1"}, {"attachmentID", "att-9"}, {"filename", "old.txt"}},
                             {{"id", "h-2"}, {"filename", "no attachment id"}}});
    const auto lines = await(a.attachments.getDeletedAttachmentsHistory(QStringLiteral("e-1")));
    ASSERT_TRUE(lines);
    ASSERT_EQ(lines->size(), 2);
    EXPECT_EQ(a.last().query.queryItemValue(QStringLiteral("historyType")), QStringLiteral("D"));
    EXPECT_EQ((*lines)[1].attachmentID, QString());
    EXPECT_EQ((*lines)[1].username, QString());

    const auto restored = await(a.attachments.restoreDeletedAttachments(*lines));
    ASSERT_TRUE(restored && *restored);
    EXPECT_EQ(a.last().body, R"(["att-9",""])");
    ASSERT_EQ((*restored)->size(), 2);
    EXPECT_TRUE((**restored)[0].succeeded());
    EXPECT_EQ((**restored)[1].saveResult, models::SaveResult::notFound);

    ASSERT_TRUE(*await(a.attachments.deleteDeletedAttachments(QStringLiteral("e-1"), *lines)));
    EXPECT_EQ(a.last().body, R"(["h-1","h-2"])");
    EXPECT_EQ(a.last().query.queryItemValue(QStringLiteral("connectionId")), QStringLiteral("e-1"));
    ASSERT_TRUE(*await(a.attachments.restoreDeletedAttachments({})));
    EXPECT_EQ(a.last().body, "[]");

    a.world.standIn.server.on("POST", QStringLiteral("/api/attachment/resurrect"),
                              [](const StandInRequest&) { return StandInReply::withStatus(500); });
    EXPECT_FALSE(*await(a.attachments.restoreDeletedAttachments(*lines)));
}

TEST(DraevoAttachments, PrivateDocumentsOfPersonalEntries) {
    Attached a;
    const auto before = a.world.standIn.server.requests().size();
    EXPECT_FALSE(*await(a.attachments.getPrivateAttachments(std::nullopt)));
    EXPECT_EQ(a.world.standIn.server.requests().size(), before);
    const auto privateList = await(a.attachments.getPrivateAttachments(QStringLiteral("e-1")));
    ASSERT_TRUE(privateList && *privateList);
    EXPECT_EQ((**privateList)[0]["filename"], "passport.png");
    EXPECT_EQ(Json::parse(a.last().body.toStdString())["privateSubType"], "");

    schema::AttachmentItem item;
    item.connectionID = QStringLiteral("e-1");
    item.filename = QStringLiteral("passport.png");
    item.size = 4;
    const auto saved = await(a.attachments.savePrivateAttachment(item));
    ASSERT_TRUE(saved && *saved);
    const Json sent = Json::parse(a.last().body.toStdString());
    EXPECT_EQ(sent.size(), 21u);
    EXPECT_FALSE(sent.contains("id"));  // a new record
    EXPECT_EQ(sent["isPrivate"], true);
    item.id = QString::fromStdString((**saved)["id"].get<std::string>());
    ASSERT_TRUE(*await(a.attachments.savePrivateAttachment(item, true)));
    EXPECT_EQ(Json::parse(a.last().body.toStdString()).size(), 6u);

    EXPECT_TRUE(*await(a.attachments.uploadPrivateDocument(*item.id, "png!", QStringLiteral("my \"pass\".png"))));
    EXPECT_EQ(a.last().header("content-disposition"), "inline; filename=\"my%20%22pass%22.png\"");
    EXPECT_TRUE(a.last().header("accept").isEmpty());
    EXPECT_TRUE(*await(a.attachments.uploadPrivateDocument(*item.id, "png!", std::nullopt)));
    EXPECT_EQ(a.last().header("content-disposition"), "inline; filename=\"file\"");
}

TEST(DraevoHandbook, CreateUpdateAndDeletePages) {
    DraevoWorld world;
    world.signIn();
    draevo::DraevoHandbookPageService pages(*world.environment, *world.requests);
    std::map<std::string, Json> stored;
    world.standIn.server.on("*", QStringLiteral("/api/handbook/pages(/[^/]+)?"), [&](const StandInRequest& request) {
        if (request.method == "DELETE")
            return StandInReply::withStatus(stored.erase(request.match.captured(1).mid(1).toStdString()) ? 200 : 404);
        Json page = Json::parse(request.body.toStdString());
        if (request.method == "PUT" && !stored.count(page["id"]))
            return StandInReply::withStatus(404);
        page["audit"] = {{"createdBy", "ada"}};
        page["version"] = 7;
        stored[page["id"]] = page;
        return StandInReply::json(answer(page));
    });

    Json page =
        draevo::DraevoHandbookPageService::newHandbookPage(QStringLiteral("Runbook"), QStringLiteral("# Étapes"));
    EXPECT_EQ(page["version"], 1);
    const auto created = await(pages.createHandbookPage(QStringLiteral("e-1"), page));
    ASSERT_TRUE(created && *created);
    EXPECT_EQ((**created)["version"], 7);
    EXPECT_EQ((**created)["audit"]["createdBy"], "ada");
    EXPECT_EQ((**created)["data"], "# Étapes");
    EXPECT_EQ(Json::parse(world.standIn.server.requests().last().body.toStdString())["connectionID"], "e-1");

    page.erase("data");
    const auto updated = await(pages.updateHandbookPage(QStringLiteral("e-1"), page));
    ASSERT_TRUE(updated && *updated);
    EXPECT_EQ(**updated, page);
    EXPECT_TRUE(Json::parse(world.standIn.server.requests().last().body.toStdString())["data"].is_null());

    const QString id = QString::fromStdString(page["id"].get<std::string>());
    EXPECT_TRUE(*await(pages.deleteHandbookPage(id)));
    EXPECT_TRUE(world.standIn.server.requests().last().body.isEmpty());
    EXPECT_FALSE(*await(pages.deleteHandbookPage(id)));
    EXPECT_FALSE(*await(pages.updateHandbookPage(QStringLiteral("e-1"), page)));
}

TEST(DraevoAttachments, EntryDocumentsGoWhereTheUserChose) {
    Attached a;
    a.world.standIn.server.on("GET", QStringLiteral("/api/connections/([^/]+)/document"),
                              [](const StandInRequest& request) {
                                  if (request.match.captured(1) != QLatin1String("doc-1"))
                                      return StandInReply::withStatus(404);
                                  StandInReply reply = StandInReply::json("%PDF-1.7");
                                  reply.contentType = "application/pdf";
                                  return reply;
                              });
    QTemporaryDir chosen;
    QTemporaryDir configured;
    const auto read = [](const QString& path) {
        QFile file(path);
        return file.open(QIODevice::ReadOnly) ? file.readAll() : QByteArray();
    };
    const QString id = QStringLiteral("doc-1");

    // Cancelled: nothing written, also with a configured location.
    EXPECT_FALSE(*await(a.attachments.getEntryDocument(id, QStringLiteral("a.pdf"), std::nullopt, configured.path())));
    EXPECT_TRUE(QDir(configured.path()).isEmpty());
    // The configured location wins over the chosen folder; without it the chosen folder's "Tessary" folder.
    EXPECT_TRUE(*await(a.attachments.getEntryDocument(id, QStringLiteral("a.pdf"), chosen.path(), configured.path())));
    EXPECT_EQ(read(configured.filePath(QStringLiteral("a.pdf"))), "%PDF-1.7");
    EXPECT_TRUE(*await(a.attachments.getEntryDocument(id, QStringLiteral("../../b.pdf"), chosen.path(), std::nullopt)));
    EXPECT_EQ(read(chosen.filePath(QStringLiteral("Tessary/b.pdf"))), "%PDF-1.7");
    EXPECT_FALSE(*await(
        a.attachments.getEntryDocument(QStringLiteral("gone"), QStringLiteral("c.pdf"), chosen.path(), std::nullopt)));

    const auto copy = await(a.attachments.getEntryFileFromAttachment(id, QStringLiteral("send me.pdf")));
    ASSERT_TRUE(copy && *copy);
    EXPECT_EQ(QFileInfo(**copy).dir(), QDir(QDir::tempPath()));
    EXPECT_EQ(read(**copy), "%PDF-1.7");
    QFile::remove(**copy);
    EXPECT_FALSE(DraevoAttachmentsService::documentPath(chosen.path(), QStringLiteral("..")));
}
