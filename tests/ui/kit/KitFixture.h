#pragma once

#include "core/i18n/Translate.h"
#include "ui/kit/Debouncer.h"
#include "ui/kit/Theme.h"

#include <QWidget>

#include <gtest/gtest.h>

#include <map>
#include <memory>

namespace tessary::kit::test {

// A fake clock for debouncers and tile fields: actions run only when the test advances the time.
class FakeScheduler : public Scheduler {
public:
    int schedule(int delayMs, std::function<void()> action) override {
        const int id = next_++;
        tasks_[id] = {now_ + delayMs, std::move(action)};
        return id;
    }
    void cancel(int id) override { tasks_.erase(id); }
    void advance(int ms) {
        now_ += ms;
        for (bool ran = true; ran;) {
            ran = false;
            for (auto it = tasks_.begin(); it != tasks_.end(); ++it) {
                if (it->second.first <= now_) {
                    auto action = std::move(it->second.second);
                    tasks_.erase(it);
                    action();
                    ran = true;
                    break;
                }
            }
        }
    }
    std::size_t pending() const { return tasks_.size(); }

private:
    std::map<int, std::pair<long, std::function<void()>>> tasks_;
    long now_ = 0;
    int next_ = 1;
};

// A themed top-level window of a fixed size with the English texts active.
class KitFixture : public testing::Test {
protected:
    void SetUp() override {
        auto english = std::make_shared<i18n::Localizations>();
        english->load(QStringLiteral("en"), QStringLiteral("US"));
        i18n::setActiveLocalizations(english);
        window = std::make_unique<QWidget>();
        window->resize(1200, 850);
        theme = std::make_unique<Theme>(ThemeMode::Light);
        theme->applyTo(window.get());
        window->show();
    }
    void TearDown() override {
        window.reset();
        i18n::setActiveLocalizations(nullptr);
    }

    std::unique_ptr<Theme> theme;
    std::unique_ptr<QWidget> window;
};

}  // namespace tessary::kit::test
