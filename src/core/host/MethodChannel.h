#pragma once

#include "core/common/Json.h"

#include <QFuture>
#include <QList>
#include <QObject>
#include <QString>

#include <functional>
#include <optional>

namespace tessary {

// The only way the main window and the quick-access window talk: a method name and JSON arguments,
// delivered queued to the endpoint of the target window, answered with JSON. The windows share no state
// beyond this. Window 0 is the main window; created windows are numbered from 1.
class MethodChannel : public QObject {
    Q_OBJECT
public:
    using Handler = std::function<Json(const QString& method, const Json& arguments)>;

    explicit MethodChannel(int windowId, QObject* parent = nullptr);
    ~MethodChannel() override;

    int windowId() const { return windowId_; }
    void setHandler(Handler handler) { handler_ = std::move(handler); }

    // Calls `method` on the target window after the current event is done. The answer is nothing when
    // the window does not exist or has no handler.
    QFuture<std::optional<Json>> invoke(int targetWindowId, const QString& method, const Json& arguments = {});

    // The ids of the open windows other than the main window.
    static QList<int> subWindowIds();
    // The next id a new window gets.
    static int nextWindowId();

private:
    int windowId_;
    Handler handler_;
};

}  // namespace tessary
