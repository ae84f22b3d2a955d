#include "core/host/SingleInstance.h"

#include "core/common/Json.h"

#include <QDir>
#include <QLocalSocket>
#include <QStandardPaths>

#include <unistd.h>

namespace tessary {
namespace {

QByteArray encodeArguments(const QStringList& arguments) {
    Json list = Json::array();
    for (const QString& argument : arguments)
        list.push_back(argument.toStdString());
    return QByteArray::fromStdString(list.dump()) + '\n';
}

}  // namespace

SingleInstance::SingleInstance(const QString& name, QObject* parent) : QObject(parent) {
    // Both the socket and the lock live in the user's runtime folder (private to the user) when there is
    // one; the user id in the name keeps users apart where the temporary folder is shared.
    QString folder = QStandardPaths::writableLocation(QStandardPaths::RuntimeLocation);
    if (folder.isEmpty())
        folder = QDir::tempPath();
    const QString base = folder + QStringLiteral("/%1-%2").arg(name).arg(::getuid());
    socketName_ = base + QStringLiteral(".sock");
    lock_ = std::make_unique<QLockFile>(base + QStringLiteral(".lock"));
    lock_->setStaleLockTime(0);
    server_.setSocketOptions(QLocalServer::UserAccessOption);
    connect(&server_, &QLocalServer::newConnection, this, [this] {
        while (QLocalSocket* socket = server_.nextPendingConnection()) {
            connect(socket, &QLocalSocket::readyRead, this, [this, socket] { readHandOver(socket); });
            connect(socket, &QLocalSocket::disconnected, socket, &QObject::deleteLater);
        }
    });
}

SingleInstance::~SingleInstance() {
    server_.close();
    lock_->unlock();
}

bool SingleInstance::claim(const QStringList& arguments) {
    if (!lock_->tryLock(100)) {
        handOver(arguments);
        return false;
    }
    // We hold the lock: any socket left by a crashed instance is stale.
    QLocalServer::removeServer(socketName_);
    return server_.listen(socketName_);
}

bool SingleInstance::handOver(const QStringList& arguments) const {
    QLocalSocket socket;
    socket.connectToServer(socketName_);
    if (!socket.waitForConnected(2000))
        return false;
    socket.write(encodeArguments(arguments));
    socket.waitForBytesWritten(2000);
    socket.disconnectFromServer();
    return true;
}

void SingleInstance::readHandOver(QLocalSocket* socket) {
    while (socket->canReadLine()) {
        const QByteArray line = socket->readLine();
        const Json parsed = Json::parse(line.constData(), line.constData() + line.size(), nullptr, false);
        QStringList arguments;
        if (parsed.is_array())
            for (const auto& item : parsed)
                if (item.is_string())
                    arguments.append(QString::fromStdString(item.get<std::string>()));
        Q_EMIT activationRequested(arguments);
    }
}

}  // namespace tessary
