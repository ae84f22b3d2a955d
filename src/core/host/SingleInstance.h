#pragma once

#include <QLocalServer>
#include <QLockFile>
#include <QObject>
#include <QString>
#include <QStringList>

#include <memory>

namespace tessary {

// Keeps one running Tessary per user. The first process holds a lock file and listens on a local socket
// that only its user can reach; a later process hands its arguments over that socket and leaves.
class SingleInstance : public QObject {
    Q_OBJECT
public:
    // `name` identifies the application; the socket and the lock add the user id so two users of one
    // machine never meet.
    explicit SingleInstance(const QString& name = QStringLiteral("tessary"), QObject* parent = nullptr);
    ~SingleInstance() override;

    // True when this process is now the running instance. False when another one runs: the arguments
    // have then been handed to it (an empty list by default) and this process should exit with code 0.
    bool claim(const QStringList& arguments = {});

    QString socketName() const { return socketName_; }

Q_SIGNALS:
    // Another start handed over its arguments: bring the window to the front.
    void activationRequested(const QStringList& arguments);

private:
    bool handOver(const QStringList& arguments) const;
    void readHandOver(class QLocalSocket* socket);

    QString socketName_;
    std::unique_ptr<QLockFile> lock_;
    QLocalServer server_;
};

}  // namespace tessary
