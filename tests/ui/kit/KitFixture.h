#pragma once

#include "core/i18n/Translate.h"
#include "support/FakeScheduler.h"
#include "ui/kit/Debouncer.h"
#include "ui/kit/Theme.h"

#include <QWidget>

#include <gtest/gtest.h>

#include <map>
#include <memory>

namespace tessary::kit::test {

// The shared fake clock, under the name the kit tests use.
using FakeScheduler = tessary::test::FakeScheduler;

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
