#include "KitFixture.h"
#include "KitShots.h"

#include "support/Screenshots.h"
#include "ui/kit/ToggleSwitch.h"
#include "ui/kit/WidgetShowcase.h"

#include <QCheckBox>
#include <QCoreApplication>
#include <QPushButton>
#include <QScrollArea>
#include <QVBoxLayout>

using namespace tessary;
using namespace tessary::kit;

namespace {

class ShowcaseTest : public kit::test::KitFixture {};

TEST_F(ShowcaseTest, SharedCheckboxSwitchAndToggleState) {
    auto* layout = new QVBoxLayout(window.get());
    auto* showcase = new WidgetShowcase(window.get());
    layout->addWidget(showcase);
    const QList<QCheckBox*> boxes = showcase->findChildren<QCheckBox*>();
    ASSERT_GE(boxes.size(), 6);
    boxes.first()->click();
    EXPECT_TRUE(showcase->checkboxValue());
    for (QCheckBox* box : boxes) {
        if (box->property("kitShared").toBool()) {
            EXPECT_TRUE(box->isChecked()) << box->accessibleName().toStdString();
        }
    }
    const QList<ToggleSwitch*> switches = showcase->findChildren<ToggleSwitch*>();
    ASSERT_EQ(switches.size(), 3);
    switches.at(1)->click();
    for (ToggleSwitch* s : switches)
        EXPECT_TRUE(s->isChecked());
    showcase->findChild<QPushButton*>(QStringLiteral("toggle_0"))->click();
    showcase->findChild<QPushButton*>(QStringLiteral("toggle_2"))->click();
    EXPECT_EQ(showcase->toggles(), (std::array<bool, 3>{true, false, true}));
}

TEST_F(ShowcaseTest, DisabledButtonsAreDrawnDisabledInEveryFamily) {
    auto* showcase = new WidgetShowcase(window.get());
    int disabled = 0;
    for (QPushButton* button : showcase->findChildren<QPushButton*>()) {
        if (button->text().startsWith(QStringLiteral("Disabled"))) {
            EXPECT_FALSE(button->isEnabled());
            ++disabled;
        }
    }
    EXPECT_EQ(disabled, 10);  // two per family of the five families
}

TEST_F(ShowcaseTest, EveryInteractiveWidgetHasAnAccessibleName) {
    auto* showcase = new WidgetShowcase(window.get());
    for (QAbstractButton* button : showcase->findChildren<QAbstractButton*>()) {
        if (QString::fromLatin1(button->metaObject()->className()).startsWith(QStringLiteral("QTable")))
            continue;  // the table's own corner button
        const bool named = !button->accessibleName().isEmpty() || !button->text().isEmpty();
        EXPECT_TRUE(named) << button->metaObject()->className();
    }
}

TEST_F(ShowcaseTest, OpensInAWindowOfItsOwnInTheCallersTheme) {
    QWidget* opened = openWidgetShowcase(window.get());
    EXPECT_TRUE(opened->isWindow());
    EXPECT_NE(opened->findChild<WidgetShowcase*>(), nullptr);
    EXPECT_EQ(&Theme::of(opened), theme.get());
    opened->close();
}

TEST_F(ShowcaseTest, ScreenshotsInLightAndDark) {
    for (const ThemeMode mode : {ThemeMode::Light, ThemeMode::Dark}) {
        QWidget page;
        Theme pageTheme(mode);
        pageTheme.applyTo(&page);
        auto* layout = new QVBoxLayout(&page);
        layout->setContentsMargins(0, 0, 0, 0);
        auto* showcase = new WidgetShowcase(&page);
        layout->addWidget(showcase);
        page.resize(1500, 900);
        page.show();
        page.resize(1500, showcase->heightForWidth(1500) > 0 ? showcase->layout()->heightForWidth(1500) : 2000);
        QCoreApplication::processEvents();
        EXPECT_GT(page.height(), 600);
        tessary::test::saveScreenshot(
            page, mode == ThemeMode::Light ? QStringLiteral("showcase_light") : QStringLiteral("showcase_dark"));
    }
}

}  // namespace
