#include "support/Await.h"
#include "support/StandInServer.h"

#include <QNetworkAccessManager>
#include <QNetworkReply>
#include <QPromise>

#include <gtest/gtest.h>

using namespace tessary::test;

namespace {

struct Answer {
    int status = 0;
    QNetworkReply::NetworkError error = QNetworkReply::NoError;
    QByteArray body;
};

QFuture<Answer> send(QNetworkAccessManager& manager, QNetworkRequest request, const QByteArray& body = {}) {
    auto promise = std::make_shared<QPromise<Answer>>();
    promise->start();
    QNetworkReply* reply = body.isEmpty() ? manager.get(request) : manager.post(request, body);
    QObject::connect(reply, &QNetworkReply::finished, reply, [reply, promise] {
        promise->addResult(Answer{reply->attribute(QNetworkRequest::HttpStatusCodeAttribute).toInt(), reply->error(),
                                  reply->readAll()});
        promise->finish();
        reply->deleteLater();
    });
    return promise->future();
}

}  // namespace

TEST(StandInServer, AnswersOverTrustedHttpsAndRecordsRequests) {
    StandInServer server;
    server.on("POST", QStringLiteral("/api/items/(\\w+)"), [](const StandInRequest& request) {
        return StandInReply::json("{\"id\":\"" + request.match.captured(1).toUtf8() + "\",\"echo\":" + request.body +
                                  "}");
    });
    QNetworkAccessManager manager;
    QNetworkRequest request(server.baseUrl().resolved(QUrl(QStringLiteral("/api/items/a1?x=1"))));
    request.setRawHeader("Authorization", "Bearer t");
    request.setHeader(QNetworkRequest::ContentTypeHeader, QStringLiteral("application/json"));
    const auto answer = await(send(manager, request, "[1]"));
    ASSERT_TRUE(answer);
    EXPECT_EQ(answer->error, QNetworkReply::NoError);
    EXPECT_EQ(answer->status, 200);
    EXPECT_EQ(answer->body, QByteArray(R"({"id":"a1","echo":[1]})"));

    const auto seen = server.requests();
    ASSERT_EQ(seen.size(), 1);
    EXPECT_EQ(seen[0].method, "POST");
    EXPECT_EQ(seen[0].path, QStringLiteral("/api/items/a1"));
    EXPECT_EQ(seen[0].query.queryItemValue(QStringLiteral("x")), QStringLiteral("1"));
    EXPECT_EQ(seen[0].header("authorization"), "Bearer t");

    const auto missing =
        await(send(manager, QNetworkRequest(server.baseUrl().resolved(QUrl(QStringLiteral("/nope"))))));
    ASSERT_TRUE(missing);
    EXPECT_EQ(missing->status, 404);
}

TEST(StandInServer, ClientWithoutTheAuthorityRefusesTheServer) {
    StandInServer server;
    server.on("GET", QStringLiteral("/"), [](const StandInRequest&) { return StandInReply::json("{}"); });
    QNetworkAccessManager manager;
    QNetworkRequest request(server.baseUrl());
    QSslConfiguration systemOnly = QSslConfiguration::defaultConfiguration();
    systemOnly.setCaCertificates(QSslConfiguration::systemCaCertificates());
    request.setSslConfiguration(systemOnly);
    const auto answer = await(send(manager, request));
    ASSERT_TRUE(answer);
    EXPECT_NE(answer->error, QNetworkReply::NoError);
    EXPECT_TRUE(server.requests().isEmpty());
}

TEST(StandInServer, HeldAnswersLetClientsTimeOut) {
    StandInServer server;
    server.on("GET", QStringLiteral("/slow"), [](const StandInRequest&) {
        StandInReply reply;
        reply.never = true;
        return reply;
    });
    QNetworkAccessManager manager;
    QNetworkRequest request(server.baseUrl().resolved(QUrl(QStringLiteral("/slow"))));
    request.setTransferTimeout(200);
    const auto answer = await(send(manager, request));
    ASSERT_TRUE(answer);
    EXPECT_EQ(answer->error, QNetworkReply::OperationCanceledError);
}
