#include "support/Await.h"
#include "ui/kit/DialogHost.h"
#include "ui/kit/IconButton.h"
#include "ui/kit/Theme.h"
#include "ui/mobile/kit/MobileScanner.h"
#include "ui/mobile/kit/MobileTiles.h"
#include "ui/mobile/kit/QrImageReader.h"

#include <QComboBox>
#include <QLabel>
#include <QLineEdit>
#include <QPainter>
#include <QTest>

#include <gtest/gtest.h>
#include <qrencode.h>

#include <map>

using namespace tessary;
using namespace tessary::mobile;

namespace {

// A QR code drawn the way a screen shows one: black modules on white with a quiet zone.
QImage qrImage(const QByteArray& text) {
    QRcode* code = QRcode_encodeString(text.constData(), 0, QR_ECLEVEL_M, QR_MODE_8, 1);
    const int scale = 6;
    const int border = 4;
    QImage image((code->width + 2 * border) * scale, (code->width + 2 * border) * scale, QImage::Format_RGB32);
    image.fill(Qt::white);
    QPainter painter(&image);
    for (int y = 0; y < code->width; ++y) {
        for (int x = 0; x < code->width; ++x) {
            if (code->data[y * code->width + x] & 1)
                painter.fillRect((x + border) * scale, (y + border) * scale, scale, scale, Qt::black);
        }
    }
    painter.end();
    QRcode_free(code);
    return image;
}

TEST(QrImageReader, ReadsTheCodesOfAPicture) {
    EXPECT_EQ(QrImageReader::decode(qrImage("tessary-channel,c2VjcmV0a2V5")),
              QStringList{QStringLiteral("tessary-channel,c2VjcmV0a2V5")});
    EXPECT_EQ(QrImageReader::decode(qrImage("otpauth://totp/Acme:ada?secret=JBSWY3DPEHPK3PXP")).value(0),
              QStringLiteral("otpauth://totp/Acme:ada?secret=JBSWY3DPEHPK3PXP"));
    QImage blank(200, 200, QImage::Format_RGB32);
    blank.fill(Qt::white);
    EXPECT_TRUE(QrImageReader::decode(blank).isEmpty());
    EXPECT_TRUE(QrImageReader::decode(QImage()).isEmpty());
}

class FakePermissions : public CameraPermissions {
public:
    explicit FakePermissions(CameraPermission status, CameraPermission answer = CameraPermission::Granted)
        : status_(status), answer_(answer) {}
    CameraPermission status() override { return status_; }
    CameraPermission request() override {
        ++requests;
        status_ = answer_;
        return answer_;
    }
    void openSettings() override { ++settingsOpened; }
    void allowInSettings() { status_ = CameraPermission::Granted; }
    int requests = 0;
    int settingsOpened = 0;

private:
    CameraPermission status_;
    CameraPermission answer_;
};

TEST(MobileScanner, PermissionFlows) {
    FakePermissions granted(CameraPermission::Granted);
    MobileScanner direct(&granted, {});
    EXPECT_TRUE(direct.granted());
    EXPECT_EQ(granted.requests, 0);

    FakePermissions blocked(CameraPermission::PermanentlyDenied);
    MobileScanner explained(&blocked, {});
    EXPECT_FALSE(explained.granted());
    EXPECT_EQ(blocked.requests, 0);
    explained.findChild<QPushButton*>(QStringLiteral("button_lblGoToSettings"))->click();
    EXPECT_EQ(blocked.settingsOpened, 1);
    blocked.allowInSettings();
    explained.checkPermission();
    EXPECT_TRUE(explained.granted());

    FakePermissions ask(CameraPermission::Denied, CameraPermission::Denied);
    MobileScanner asked(&ask, {});
    EXPECT_EQ(ask.requests, 1);
    EXPECT_FALSE(asked.granted());
}

TEST(MobileScanner, ScansTheSuppliedPicture) {
    FakePermissions none(CameraPermission::Unavailable);
    MobileScanner scanner(&none, [] { return qrImage("connect-from-qr"); });
    QStringList seen;
    QObject::connect(&scanner, &MobileScanner::detected, [&seen](const QStringList& codes) { seen = codes; });
    scanner.scan();
    EXPECT_EQ(seen, QStringList{QStringLiteral("connect-from-qr")});
}

TEST(MobileTiles, SpinStaysInBounds) {
    EXPECT_DOUBLE_EQ(SpinLogic::step(99, 1, 0, 99), 99);
    EXPECT_DOUBLE_EQ(SpinLogic::step(0, -1, 0, 99), 0);
    EXPECT_DOUBLE_EQ(SpinLogic::step(5, 1, 0, 99), 6);
    MobileSpinBox spin(QStringLiteral("lblPort"), 998, 0, 999);
    int changes = 0;
    QObject::connect(&spin, &MobileSpinBox::valueChanged, [&changes](double) { ++changes; });
    spin.findChild<kit::IconButton*>(QStringLiteral("plus"))->click();
    spin.findChild<kit::IconButton*>(QStringLiteral("plus"))->click();
    EXPECT_DOUBLE_EQ(spin.value(), 999);
    EXPECT_EQ(changes, 1);
}

class FakeClock : public kit::Scheduler {
public:
    int schedule(int delayMs, std::function<void()> action) override {
        tasks[++next] = {delayMs, std::move(action)};
        return next;
    }
    void cancel(int id) override { tasks.erase(id); }
    void fire() {
        auto copy = std::move(tasks);
        tasks.clear();
        for (auto& [id, task] : copy)
            task.second();
    }
    std::map<int, std::pair<int, std::function<void()>>> tasks;
    int next = 0;
};

TEST(MobileTiles, FieldReportsOnceAfterTheDebounce) {
    FakeClock clock;
    MobileTextFieldTile::Options options;
    options.label = QStringLiteral("lblName");
    options.validator = [](const QString&) { return QString(); };
    options.scheduler = &clock;
    MobileTextFieldTile tile(options);
    EXPECT_NE(tile.findChild<QLabel*>(QStringLiteral("requiredMarker")), nullptr);
    QStringList seen;
    QObject::connect(&tile, &MobileTextFieldTile::changed, [&seen](const QString& t) { seen << t; });
    QTest::keyClicks(tile.field(), QStringLiteral("abc"));
    EXPECT_EQ(clock.tasks.size(), 1u);
    EXPECT_EQ(clock.tasks.begin()->second.first, 500);
    clock.fire();
    EXPECT_EQ(seen, QStringList{QStringLiteral("abc")});
}

TEST(MobileTiles, PortDefaultDoesNotReport) {
    FakeClock clock;
    MobilePortTile port(QStringLiteral("lblPort"), QStringLiteral("22"), nullptr, &clock);
    int reports = 0;
    QObject::connect(&port, &MobilePortTile::changed, [&reports](const QString&) { ++reports; });
    QTest::keyClicks(port.field()->field(), QStringLiteral("8x0"));
    EXPECT_EQ(port.field()->text(), QStringLiteral("80"));
    port.restoreDefault();
    EXPECT_EQ(port.field()->text(), QStringLiteral("22"));
    EXPECT_EQ(port.field()->field()->cursorPosition(), 2);
    clock.tasks.clear();
    EXPECT_EQ(reports, 0);
}

TEST(MobileTiles, DropdownShowsTheValueTheHintOrTheFirstChoice) {
    const QList<kit::DropdownValue> items{{QStringLiteral("A"), QStringLiteral("a")},
                                          {QStringLiteral("B"), QStringLiteral("b"), true}};
    MobileDropdown chosen(QStringLiteral("lblVault"), items, QStringLiteral("b"));
    EXPECT_EQ(chosen.box()->currentData().toString(), QStringLiteral("b"));
    EXPECT_TRUE(chosen.box()->itemData(1, Qt::FontRole).value<QFont>().strikeOut());
    MobileDropdown first(QStringLiteral("lblVault"), items, QStringLiteral("zzz"));
    EXPECT_EQ(first.box()->currentData().toString(), QStringLiteral("a"));
    MobileDropdown hinted(QStringLiteral("lblVault"), items, QStringLiteral("zzz"), QStringLiteral("Pick one"));
    EXPECT_EQ(hinted.box()->currentIndex(), -1);
    MobileDropdown empty(QStringLiteral("lblVault"), {}, std::nullopt);
    EXPECT_EQ(empty.box()->count(), 1);
    QString told;
    QObject::connect(&first, &MobileDropdown::changed, [&told](const QString& v) { told = v; });
    Q_EMIT first.box()->activated(1);
    EXPECT_EQ(told, QStringLiteral("b"));
}

TEST(BottomSheet, TitleSaveAndDismissal) {
    QWidget window;
    window.resize(400, 800);
    window.show();
    int saves = 0;
    BottomSheetOptions options;
    options.save = [&saves] { ++saves; };
    options.popAfterSave = false;
    auto sheet = showBottomSheet(&window, QStringLiteral("lblName"), new QLabel(QStringLiteral("body")), options);
    kit::ModalLayer* layer = kit::DialogHost::of(&window).top();
    ASSERT_NE(layer, nullptr);
    EXPECT_EQ(layer->card()->height(), 640);
    layer->findChild<kit::IconButton*>(QStringLiteral("sheetSave"))->click();
    EXPECT_EQ(saves, 1);
    EXPECT_FALSE(sheet.isFinished());
    layer->findChild<kit::IconButton*>(QStringLiteral("sheetClose"))->click();
    EXPECT_TRUE(tessary::test::await(sheet).has_value());

    BottomSheetOptions fixed;
    fixed.hideTitle = true;
    fixed.dismissible = false;
    auto locked = showBottomSheet(&window, QString(), new QLabel, fixed);
    layer = kit::DialogHost::of(&window).top();
    EXPECT_EQ(layer->findChild<kit::IconButton*>(QStringLiteral("sheetClose")), nullptr);
    QTest::mouseClick(layer, Qt::LeftButton, {}, QPoint(5, 5));
    EXPECT_FALSE(locked.isFinished());
    kit::DialogHost::of(&window).close();
}

}  // namespace
