#include "core/services/draevo/DraevoHandbookPageService.h"
#include "support/Await.h"
#include "support/draevo/DraevoWorld.h"

#include <QFile>
#include <QFileInfo>
#include <QTemporaryDir>

#include <gtest/gtest.h>

using namespace tessary;
using namespace tessary::test;
using tessary::draevo::DraevoHandbookPageService;

TEST(DraevoHandbook, PagesAreOwnListsAndFailuresClearTheKeptOne) {
    DraevoWorld world;
    world.signIn();
    DraevoHandbookPageService pages(*world.environment, *world.requests);
    bool fail = false;
    world.standIn.server.on("GET", QStringLiteral("/api/handbook/([^/]+)"), [&](const StandInRequest&) {
        if (fail)
            return StandInReply::withStatus(500);
        return StandInReply::json(
            R"({"data":[{"id":"p1","name":"Runbook","data":"# Steps","version":2,"isTrusted":true,"audit":null}]})");
    });
    const auto first = await(pages.getHandbookPages(QStringLiteral("e-1")));
    ASSERT_TRUE(first);
    ASSERT_EQ(first->size(), 1);
    EXPECT_EQ((*first)[0]["name"], "Runbook");
    EXPECT_FALSE((*first)[0].contains("isTrusted"));
    EXPECT_EQ(pages.keptPages().size(), 1);

    fail = true;
    const auto second = await(pages.getHandbookPages(QStringLiteral("e-1")));
    ASSERT_TRUE(second);
    EXPECT_TRUE(second->isEmpty());
    EXPECT_TRUE(pages.keptPages().isEmpty());
    EXPECT_EQ(first->size(), 1);  // an earlier caller's list is its own
}

TEST(DraevoHandbook, AttachmentsAndDownloads) {
    DraevoWorld world;
    world.signIn();
    DraevoHandbookPageService pages(*world.environment, *world.requests);
    world.standIn.server.on("POST", QStringLiteral("/api/attachment/private"), [](const StandInRequest& request) {
        const Json body = Json::parse(request.body.toStdString());
        if (body.value("privateSubType", "") != "Handbook")
            return StandInReply::withStatus(400);
        return StandInReply::json(R"({"data":[{"id":"a1","filename":"notes.v2.txt"}]})");
    });
    world.standIn.server.on("GET", QStringLiteral("/api/attachment/([^/]+)/document"),
                            [](const StandInRequest& request) {
                                if (request.header("accept") != "application/octet-stream")
                                    return StandInReply::withStatus(406);
                                StandInReply reply{200, "file bytes"};
                                reply.contentType = "application/octet-stream";
                                return reply;
                            });
    const auto attachments = await(pages.getAttachments(QStringLiteral("e-1")));
    ASSERT_TRUE(attachments);
    ASSERT_EQ(attachments->size(), 1);

    QTemporaryDir folder;
    const auto path = await(pages.downloadAttachmentDocumentFile((*attachments)[0], folder.path()));
    ASSERT_TRUE(path && *path);
    EXPECT_TRUE((*path)->endsWith(QStringLiteral(".txt")));
    QFile file(**path);
    ASSERT_TRUE(file.open(QIODevice::ReadOnly));
    EXPECT_EQ(file.readAll(), "file bytes");

    // The server's file name never steers the path.
    const struct {
        std::optional<QString> name;
        const char* extension;
    } names[] = {
        {QStringLiteral("a.b.pdf"), ".pdf"}, {std::nullopt, ".null"}, {QStringLiteral("x./../../etc"), ".etc"}};
    for (const auto& n : names) {
        const QString name = DraevoHandbookPageService::downloadFileName(n.name);
        EXPECT_TRUE(name.endsWith(QString::fromLatin1(n.extension))) << name.toStdString();
        EXPECT_FALSE(name.contains(QLatin1Char('/')));
    }
}
