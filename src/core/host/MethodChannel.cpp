#include "core/host/MethodChannel.h"

#include <QMap>
#include <QPointer>
#include <QPromise>

#include <memory>

namespace tessary {
namespace {

// Endpoints live on the GUI thread; the map is only touched there.
QMap<int, QPointer<MethodChannel>>& endpoints() {
    static QMap<int, QPointer<MethodChannel>> map;
    return map;
}

}  // namespace

MethodChannel::MethodChannel(int windowId, QObject* parent) : QObject(parent), windowId_(windowId) {
    endpoints().insert(windowId, this);
}

MethodChannel::~MethodChannel() {
    if (endpoints().value(windowId_) == this)
        endpoints().remove(windowId_);
}

QFuture<std::optional<Json>> MethodChannel::invoke(int targetWindowId, const QString& method, const Json& arguments) {
    auto promise = std::make_shared<QPromise<std::optional<Json>>>();
    promise->start();
    QPointer<MethodChannel> target = endpoints().value(targetWindowId);
    QMetaObject::invokeMethod(
        this,
        [promise, target, method, arguments] {
            std::optional<Json> answer;
            if (target && target->handler_)
                answer = target->handler_(method, arguments);
            promise->addResult(answer);
            promise->finish();
        },
        Qt::QueuedConnection);
    return promise->future();
}

QList<int> MethodChannel::subWindowIds() {
    QList<int> ids;
    for (auto it = endpoints().cbegin(); it != endpoints().cend(); ++it)
        if (it.key() != 0 && it.value())
            ids.append(it.key());
    return ids;
}

int MethodChannel::nextWindowId() {
    int id = 1;
    while (endpoints().contains(id))
        ++id;
    return id;
}

}  // namespace tessary
