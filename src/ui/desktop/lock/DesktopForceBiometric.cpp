#include "ui/desktop/lock/DesktopForceBiometric.h"

#include "core/i18n/Translate.h"
#include "ui/desktop/lock/EnforcedLockSettingsBox.h"
#include "ui/desktop/lock/LockMethodControl.h"
#include "ui/kit/AssetManager.h"
#include "ui/kit/Buttons.h"
#include "ui/kit/DialogHost.h"
#include "ui/kit/Dialogs.h"
#include "ui/kit/FormFrame.h"
#include "ui/kit/Icons.h"
#include "ui/kit/TextStyles.h"
#include "ui/kit/Theme.h"

#include <QHBoxLayout>
#include <QLabel>
#include <QPainter>
#include <QPromise>
#include <QPushButton>
#include <QVBoxLayout>

namespace tessary {

using models::SettingLockingOptions;

namespace {

const QString kFormTag = QStringLiteral("desktopForceBiometric");
const QString kQuestionTag = QStringLiteral("lockMethodQuestion");
const kit::Icon kMet = kit::materialIcon(0xe86c);       // check_circle
const kit::Icon kUnmet = kit::materialIcon(0xe5c9);     // cancel
const kit::Icon kOptional = kit::materialIcon(0xe612);  // do_not_disturb
const kit::Icon kLock = kit::materialIcon(0xe897);      // lock
const kit::Icon kSparkle = kit::materialIcon(0xe65f);   // auto_awesome
const kit::Icon kArrow = kit::materialIcon(0xe5c8);     // arrow_forward

QString autoLockNameKey(models::AutoLockTime choice) {
    return autoLockDelayChoices().value(static_cast<int>(choice)).first;
}

}  // namespace

QFuture<void> DesktopForceBiometric::delayOn(kit::Scheduler& scheduler, int ms) {
    auto promise = std::make_shared<QPromise<void>>();
    promise->start();
    scheduler.schedule(ms, [promise] { promise->finish(); });
    return promise->future();
}

QString DesktopForceBiometric::instanceNameOf(const QString& address) {
    return address.section(QLatin1Char('.'), 0, 0);
}

DesktopForceBiometric::DesktopForceBiometric(Inputs inputs, GlobalSettingsController& settings,
                                             EnforcedLockSetup::Hooks hooks, QWidget* parent)
    : QWidget(parent),
      inputs_(std::move(inputs)),
      settings_(settings),
      setup_(LockPolicy::from(inputs_.kestrinPolicy, inputs_.draevoPolicy), settings, std::move(hooks), this) {
    setObjectName(QStringLiteral("desktopForceBiometric"));
    auto* column = new QVBoxLayout(this);
    column->setContentsMargins(20, 10, 20, 10);
    column->setSpacing(0);

    // Header: the space's logo with a lock over its corner, and the title.
    auto* logo = new QLabel(this);
    logo->setObjectName(QStringLiteral("forceBiometricLogo"));
    const bool dark = kit::Theme::of(this).isDark();
    const QString shade = dark ? QStringLiteral("dark") : QStringLiteral("light");
    const QString name = QStringLiteral("svg/logo_tessary_2025_") + shade + QStringLiteral(".svg");
    QPixmap picture = kit::AssetManager::svg(name, 60, 0, devicePixelRatioF());
    if (!picture.isNull()) {
        QPainter painter(&picture);
        const QPixmap lock =
            kit::Icons::pixmap(kLock, 28, kit::Theme::of(this).color(kit::Token::accentPrimary), devicePixelRatioF());
        const QSizeF size = picture.deviceIndependentSize();
        painter.drawPixmap(QPointF(size.width() - 28, size.height() - 28), lock);
    }
    logo->setPixmap(picture);
    column->addWidget(logo, 0, Qt::AlignHCenter);
    column->addSpacing(8);
    column->addWidget(
        kit::makeTextLabel(translate(QStringLiteral("lblSecuritySettings")), 24, 500, kit::TextTone::Strong, this), 0,
        Qt::AlignHCenter);
    column->addSpacing(20);
    auto* intro = kit::makeTextLabel(
        translate(QStringLiteral("ThisDataSourceRequiresBiometricSettingsToBeEnabledOnThisDeviceForOptimalSecurity")),
        15, 400, kit::TextTone::Muted, this);
    intro->setWordWrap(true);
    intro->setFixedWidth(375);
    intro->setMinimumHeight(intro->heightForWidth(375));
    column->addWidget(intro, 0, Qt::AlignHCenter);
    column->addSpacing(20);

    for (int row = 0; row < 3; ++row) {
        auto* line = new QWidget(this);
        line->setFixedWidth(375);
        auto* layout = new QHBoxLayout(line);
        layout->setContentsMargins(0, 3, 0, 3);
        layout->setSpacing(8);
        auto* icon = new QLabel(line);
        icon->setObjectName(QStringLiteral("statusIcon%1").arg(row));
        auto* label = new QLabel(line);
        label->setObjectName(QStringLiteral("statusLabel%1").arg(row));
        layout->addWidget(icon);
        layout->addWidget(label, 1);
        rows_.append(std::make_pair(icon, label));
        column->addWidget(line, 0, Qt::AlignHCenter);
    }

    manual_ = new QWidget(this);
    auto* manualColumn = new QVBoxLayout(manual_);
    manualColumn->setContentsMargins(0, 20, 0, 20);
    manualColumn->setSpacing(5);
    methodControl_ = new LockMethodControl(settings_, manual_);
    manualColumn->addWidget(methodControl_, 0, Qt::AlignHCenter);
    box_ = new EnforcedLockSettingsBox(settings_, EnforcedLockSettingsBox::Variant::Setup, {}, manual_);
    manualColumn->addWidget(box_, 0, Qt::AlignHCenter);
    column->addWidget(manual_);
    column->addStretch(1);

    footer_ = new QWidget;
    auto* footerColumn = new QVBoxLayout(footer_);
    footerColumn->setContentsMargins(20, 0, 20, 0);
    auto* divider = kit::makeDivider(footer_);
    divider->setFixedHeight(2);
    footerColumn->addWidget(divider);
    auto* buttons = new QHBoxLayout;
    buttons->setContentsMargins(0, 10, 0, 0);
    buttons->setSpacing(8);
    buttons->addStretch(1);
    mode_ = kit::makeButton(QStringLiteral("lblOrSetUpManually"), kit::ButtonVariant::Link, kit::ButtonSize::Medium,
                            footer_);
    mode_->setObjectName(QStringLiteral("modeButton"));
    buttons->addWidget(mode_);
    main_ = kit::makeButton(QStringLiteral("lblStartSetupRequiredSettings"), kit::ButtonVariant::Filled,
                            kit::ButtonSize::Medium, footer_);
    main_->setObjectName(QStringLiteral("mainButton"));
    buttons->addWidget(main_);
    footerColumn->addLayout(buttons);

    connect(mode_, &QPushButton::clicked, this, [this] { setup_.toggleMode(); });
    connect(main_, &QPushButton::clicked, this, &DesktopForceBiometric::pressMain);
    connect(&setup_, &EnforcedLockSetup::changed, this, &DesktopForceBiometric::refresh);
    refresh();
    setup_.load();
}

DesktopForceBiometric::~DesktopForceBiometric() {
    // Not handed to a dialog frame: nobody else owns it.
    if (footer_ && !footer_->parent())
        delete footer_;
}

QLabel* DesktopForceBiometric::statusIcon(int row) const {
    return rows_.value(row).first;
}

void DesktopForceBiometric::refresh() {
    const kit::Theme& theme = kit::Theme::of(this);
    const qreal ratio = devicePixelRatioF();
    const QColor success = theme.color(kit::Token::accentSuccess400);
    const QColor grey = theme.color(kit::Token::icon200);
    const LockPolicy& policy = setup_.policy();

    // The lock method is always required; its unmet icon takes the brand colour.
    const bool method = setup_.lockMethodStatus() == RequirementStatus::Met;
    rows_[0].first->setPixmap(kit::Icons::pixmap(method ? kMet : kUnmet, 16,
                                                 method ? success : theme.color(kit::Token::accentPrimary), ratio));
    rows_[0].first->setProperty("status", method ? QStringLiteral("met") : QStringLiteral("unmet"));
    rows_[0].second->setText(QStringLiteral("<b>%1</b>").arg(translate(QStringLiteral("lblBiometric"))));

    auto statusRow = [&](int row, RequirementStatus status, const QString& labelKey, const QString& requiredSuffix) {
        const kit::Icon icon = status == RequirementStatus::Met     ? kMet
                               : status == RequirementStatus::Unmet ? kUnmet
                                                                    : kOptional;
        const QColor color = status == RequirementStatus::Met     ? success
                             : status == RequirementStatus::Unmet ? theme.color(kit::Token::accentDanger400)
                                                                  : grey;
        rows_[row].first->setPixmap(kit::Icons::pixmap(icon, 16, color, ratio));
        rows_[row].first->setProperty("status", status == RequirementStatus::Met     ? QStringLiteral("met")
                                                : status == RequirementStatus::Unmet ? QStringLiteral("unmet")
                                                                                     : QStringLiteral("optional"));
        const QString suffix =
            status == RequirementStatus::NotRequired
                ? QStringLiteral(" (") + translate(QStringLiteral("lblStarOptional")) + QStringLiteral(")")
                : requiredSuffix;
        const QString labelColor =
            status == RequirementStatus::NotRequired ? grey.name() : theme.color(kit::Token::text400).name();
        rows_[row].second->setText(
            QStringLiteral("<b style=\"color:%1\">%2</b><i style=\"color:%3\">%4</i>")
                .arg(labelColor, translate(labelKey).toHtmlEscaped(), grey.name(), suffix.toHtmlEscaped()));
    };
    statusRow(1, setup_.autoLockStatus(), QStringLiteral("lblAutoLock"),
              QStringLiteral(" (") + translate(QStringLiteral("lblMax")) + QStringLiteral(": ") +
                  translate(autoLockNameKey(policy.forcedChoice())) + QStringLiteral(")"));
    statusRow(2, setup_.backgroundLockStatus(), QStringLiteral("lblBackgroundLock"), QString());

    manual_->setVisible(!setup_.isAutoSetup());
    mode_->setText(translate(setup_.modeTextKey()));
    main_->setText(translate(setup_.mainTextKey(inputs_.dataSourceUrl.has_value())));
    const auto action = setup_.mainAction();
    main_->setEnabled(action != EnforcedLockSetup::MainAction::Disabled);
    const bool loading = setup_.state() == SetupState::LoadingBiometric ||
                         setup_.state() == SetupState::LoadingAutoLock ||
                         setup_.state() == SetupState::LoadingBackgroundLock;
    const bool trailing = (setup_.isAutoSetup() && setup_.state() == SetupState::Completed) ||
                          (!setup_.isAutoSetup() && setup_.requiredSettingsConfigured());
    if (setup_.isAutoSetup() && setup_.state() == SetupState::Idle)
        main_->setIcon(kit::Icons::icon(kSparkle, 20, Qt::white));
    else if (trailing)
        main_->setIcon(kit::Icons::icon(kArrow, 20, Qt::white));
    else
        main_->setIcon(QIcon());
    main_->setLayoutDirection(trailing ? Qt::RightToLeft : Qt::LeftToRight);
    main_->setProperty("loading", loading);
    const QColor fill = setup_.mainShowsSuccess() ? success : theme.color(kit::Token::accentPrimary);
    main_->setProperty("fill", fill.name());
    main_->setStyleSheet(QStringLiteral("QPushButton#mainButton { background: %1; color: white; font-weight: 600; "
                                        "border: none; border-radius: 8px; padding: 8px 16px; }"
                                        "QPushButton#mainButton:disabled { background: %2; }")
                             .arg(fill.name(), grey.name()));
}

void DesktopForceBiometric::pressMain() {
    switch (setup_.mainAction()) {
        case EnforcedLockSetup::MainAction::StartSequence:
            setup_.goToNextState();
            break;
        case EnforcedLockSetup::MainAction::Finish:
            finish();
            break;
        case EnforcedLockSetup::MainAction::Nothing:
        case EnforcedLockSetup::MainAction::Disabled:
            break;
    }
}

void DesktopForceBiometric::finish() {
    QWidget* host = kit::DialogHost::baseWindow(this);
    if (inputs_.onSetupCompleted) {
        inputs_.onSetupCompleted();
        kit::DialogHost::of(host).close(kFormTag, true);
        return;
    }
    const bool draevo = inputs_.draevoPolicy.has_value();
    const QString address = inputs_.dataSourceUrl.value_or(QString());
    auto open = inputs_.openAddForm;
    kit::DialogHost::of(host).close(kFormTag, true);
    if (open)
        open(draevo ? address : instanceNameOf(address), draevo);
}

QFuture<SettingLockingOptions> askLockMethod(QWidget* window, bool canUseBiometric) {
    QWidget* host = kit::DialogHost::baseWindow(window);
    auto* body = new QWidget;
    auto* column = new QVBoxLayout(body);
    auto* text = kit::makeTextLabel(translate(QStringLiteral("ChooseTheSecuritySettingYouWantToUse")), 14, 400,
                                    kit::TextTone::Strong, body);
    text->setWordWrap(true);
    column->addWidget(text);
    auto* row = new QHBoxLayout;
    row->addStretch(1);
    auto addChoice = [&](const QString& key, SettingLockingOptions choice) {
        auto* button = kit::makeButton(key, kit::ButtonVariant::Filled, kit::ButtonSize::Medium, body);
        button->setObjectName(QStringLiteral("choice_") + key);
        QObject::connect(button, &QPushButton::clicked, body,
                         [host, choice] { kit::DialogHost::of(host).close(kQuestionTag, static_cast<int>(choice)); });
        row->addWidget(button);
    };
    addChoice(QStringLiteral("lblMasterPassword"), SettingLockingOptions::UseMasterPassword);
    if (canUseBiometric)
        addChoice(QStringLiteral("lblUseBiometricLock"), SettingLockingOptions::UseBiometricLock);
    row->addStretch(1);
    column->addLayout(row);
    kit::EditDynamicOptions options;
    options.width = 350;
    options.tag = kQuestionTag;
    options.useBodyButtons = false;
    return kit::showEditDynamic(host, QStringLiteral("lblSecurityType"), body, options).then([](const QVariant& value) {
        return value.isValid() ? static_cast<SettingLockingOptions>(value.toInt()) : SettingLockingOptions::None;
    });
}

QFuture<QVariant> showDesktopForceBiometric(QWidget* window, DesktopForceBiometric* form) {
    kit::EditDynamicOptions options;
    options.width = 700;
    options.tag = kFormTag;
    options.useBodyButtons = false;
    options.footer = form->footer();
    form->setMinimumHeight(500);
    return kit::showEditDynamic(kit::DialogHost::baseWindow(window), QString(), form, options);
}

}  // namespace tessary
