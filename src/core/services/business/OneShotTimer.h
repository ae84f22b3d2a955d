#pragma once

#include <QObject>
#include <QTimer>

#include <chrono>
#include <functional>

namespace tessary::services {

// A single pending timer that fires once, on the thread that owns it. State holders take one so that tests
// can move time on by hand instead of waiting.
class OneShotTimer {
public:
    virtual ~OneShotTimer() = default;
    // Replaces any pending timer.
    virtual void start(std::chrono::milliseconds delay, std::function<void()> fire) = 0;
    virtual void cancel() = 0;
    virtual bool isActive() const = 0;
};

// The timer of the event loop.
class QtOneShotTimer : public OneShotTimer {
public:
    QtOneShotTimer() {
        timer_.setSingleShot(true);
        QObject::connect(&timer_, &QTimer::timeout, &timer_, [this] {
            if (auto fire = std::exchange(fire_, {}))
                fire();
        });
    }
    void start(std::chrono::milliseconds delay, std::function<void()> fire) override {
        fire_ = std::move(fire);
        timer_.start(delay);
    }
    void cancel() override {
        timer_.stop();
        fire_ = {};
    }
    bool isActive() const override { return timer_.isActive(); }

private:
    QTimer timer_;
    std::function<void()> fire_;
};

}  // namespace tessary::services
