#include "ui/kit/WidgetShowcase.h"

#include "ui/kit/Avatar.h"
#include "ui/kit/BusyIndicator.h"
#include "ui/kit/Buttons.h"
#include "ui/kit/Dropdown.h"
#include "ui/kit/EntryIcons.h"
#include "ui/kit/Feedback.h"
#include "ui/kit/FileDropTile.h"
#include "ui/kit/FlowLayout.h"
#include "ui/kit/FormTiles.h"
#include "ui/kit/IconButton.h"
#include "ui/kit/LayoutPieces.h"
#include "ui/kit/ListTile.h"
#include "ui/kit/MarkdownViewer.h"
#include "ui/kit/MoreTiles.h"
#include "ui/kit/NumberFieldTile.h"
#include "ui/kit/PasswordStrengthBar.h"
#include "ui/kit/RichTooltip.h"
#include "ui/kit/ScriptFieldTile.h"
#include "ui/kit/SplitView.h"
#include "ui/kit/Tables.h"
#include "ui/kit/TextFieldTile.h"
#include "ui/kit/TextStyles.h"
#include "ui/kit/Theme.h"
#include "ui/kit/ToggleSwitch.h"

#include <QAction>
#include <QCheckBox>
#include <QFrame>
#include <QGridLayout>
#include <QHBoxLayout>
#include <QLabel>
#include <QScrollArea>
#include <QStandardItemModel>
#include <QVBoxLayout>

namespace tessary::kit {

namespace {

constexpr Icon sample = qIcon(59650);

QPushButton* showcaseButton(QWidget* parent, const QString& text, ButtonVariant variant, ButtonSize size, bool withIcon,
                            bool enabled, Icon icon = sample) {
    QPushButton* button = makeButton(text, variant, size, parent, withIcon ? icon : Icon{});
    button->setEnabled(enabled);
    return button;
}

void addButtonFamily(QVBoxLayout* column, QWidget* parent, ButtonVariant variant, bool secondaryRows, Icon icon) {
    const bool filled = variant == ButtonVariant::Filled;
    const QString large = filled ? QStringLiteral("Large Filled button") : QStringLiteral("Large button");
    struct Row {
        QString text;
        ButtonVariant variant;
        ButtonSize size;
        bool icon;
        bool enabled;
    };
    QList<Row> rows{
        {QStringLiteral("Small button"), variant, ButtonSize::Small, false, true},
        {QStringLiteral("Small Icon button"), variant, ButtonSize::Small, true, true},
        {QStringLiteral("Regular button"), variant, ButtonSize::Medium, false, true},
        {QStringLiteral("Regular Icon button"), variant, ButtonSize::Medium, true, true},
        {large, variant, ButtonSize::Large, false, true},
        {QStringLiteral("Large Icon button"), variant, ButtonSize::Large, true, true},
    };
    if (secondaryRows) {
        rows.append({QStringLiteral("Secondary button"), ButtonVariant::Secondary, ButtonSize::Medium, false, true});
        rows.append(
            {QStringLiteral("Secondary Icon button"), ButtonVariant::Secondary, ButtonSize::Medium, true, true});
    }
    rows.append({QStringLiteral("Disabled button"), variant, ButtonSize::Medium, false, false});
    rows.append({QStringLiteral("Disabled Icon button"), variant, ButtonSize::Medium, true, false});
    for (const Row& row : rows)
        column->addWidget(showcaseButton(parent, row.text, row.variant, row.size, row.icon, row.enabled, icon), 0,
                          Qt::AlignLeft);
}

}  // namespace

WidgetShowcase::WidgetShowcase(QWidget* parent) : QWidget(parent) {
    setObjectName(QStringLiteral("widgetShowcase"));
    setProperty("kitRole", QStringLiteral("page"));
    build();
}

QWidget* WidgetShowcase::card(const QString& title, int width) {
    auto* frame = new QFrame(this);
    frame->setProperty("kitRole", QStringLiteral("card"));
    frame->setObjectName(QStringLiteral("card_") + QString(title).remove(QLatin1Char(' ')));
    if (width > 0)
        frame->setFixedWidth(width);
    auto* column = new QVBoxLayout(frame);
    column->setContentsMargins(16, 16, 16, 16);
    column->setSpacing(width > 0 ? 12 : 4);
    if (!title.isEmpty()) {
        auto* heading = new QLabel(title, frame);
        heading->setProperty("kitRole", QStringLiteral("cardTitle"));
        column->addWidget(heading);
        column->addSpacing(4);
    }
    return frame;
}

void WidgetShowcase::setCheckboxValue(bool value) {
    checkbox_ = value;
    for (QCheckBox* box : findChildren<QCheckBox*>()) {
        if (box->property("kitShared").toBool()) {
            const QSignalBlocker block(box);
            box->setChecked(value);
        }
    }
}

void WidgetShowcase::setSwitchValue(bool value) {
    switch_ = value;
    for (ToggleSwitch* toggle : findChildren<ToggleSwitch*>()) {
        const QSignalBlocker block(toggle);
        toggle->setChecked(value);
    }
}

QWidget* openWidgetShowcase(QWidget* from) {
    auto* window = new QWidget(nullptr, Qt::Window);
    window->setAttribute(Qt::WA_DeleteOnClose);
    window->setObjectName(QStringLiteral("widgetShowcaseWindow"));
    window->setWindowTitle(QStringLiteral("Widget Showcase"));
    Theme::of(from).applyTo(window);
    auto* column = new QVBoxLayout(window);
    column->setContentsMargins(0, 0, 0, 0);
    auto* scroll = new QScrollArea(window);
    scroll->setWidgetResizable(true);
    scroll->setFrameShape(QFrame::NoFrame);
    scroll->setWidget(new WidgetShowcase(scroll));
    column->addWidget(scroll);
    window->resize(1400, 900);
    window->show();
    return window;
}

void WidgetShowcase::build() {
    auto* flow = new FlowLayout(this, 8);
    flow->setContentsMargins(16, 16, 16, 16);
    const auto column = [](QWidget* c) { return static_cast<QVBoxLayout*>(c->layout()); };

    // 1. Text styles
    QWidget* texts = card(QString());
    column(texts)->setSpacing(12);
    const QStringList styleNames{QStringLiteral("Headline Large"), QStringLiteral("Headline Medium"),
                                 QStringLiteral("Headline Small"), QStringLiteral("Title Large"),
                                 QStringLiteral("Title Medium"),   QStringLiteral("Body Large"),
                                 QStringLiteral("Body Medium"),    QStringLiteral("Body Small")};
    for (int i = 0; i < styleNames.size(); ++i) {
        auto* label = new QLabel(styleNames.at(i), texts);
        label->setFont(kitFont(static_cast<TextRole>(i)));
        label->setProperty("kitRole", QStringLiteral("strong"));
        column(texts)->addWidget(label);
    }
    flow->addWidget(texts);

    // 2 to 6. Button families
    QWidget* filled = card(QStringLiteral("Filled buttons"));
    addButtonFamily(column(filled), filled, ButtonVariant::Filled, true, sample);
    auto* loading =
        makeButton(QStringLiteral("Loading Icon button"), ButtonVariant::Filled, ButtonSize::Medium, filled);
    auto* spinnerRow = new QHBoxLayout(loading);
    spinnerRow->setContentsMargins(12, 0, 0, 0);
    spinnerRow->addWidget(new BusyIndicator(14, loading, Qt::white), 0, Qt::AlignLeft | Qt::AlignVCenter);
    spinnerRow->addStretch(1);
    loading->setStyleSheet(QStringLiteral("padding-left: 32px;"));
    column(filled)->addWidget(loading, 0, Qt::AlignLeft);
    flow->addWidget(filled);

    QWidget* elevated = card(QStringLiteral("Elevated buttons"));
    addButtonFamily(column(elevated), elevated, ButtonVariant::Elevated, false, sample);
    flow->addWidget(elevated);

    QWidget* destructive = card(QStringLiteral("Destructive Filled buttons"));
    addButtonFamily(column(destructive), destructive, ButtonVariant::Destructive, false, qIcon(59758));
    flow->addWidget(destructive);

    QWidget* outlined = card(QStringLiteral("Outlined buttons"));
    addButtonFamily(column(outlined), outlined, ButtonVariant::Outlined, false, sample);
    column(outlined)->addWidget(showcaseButton(outlined, QStringLiteral("Destructive outlined"),
                                               ButtonVariant::OutlinedDestructive, ButtonSize::Medium, false, true),
                                0, Qt::AlignLeft);
    flow->addWidget(outlined);

    QWidget* text = card(QStringLiteral("Text buttons"));
    addButtonFamily(column(text), text, ButtonVariant::Text, false, sample);
    column(text)->addWidget(
        showcaseButton(text, QStringLiteral("Link button"), ButtonVariant::Link, ButtonSize::Medium, false, true), 0,
        Qt::AlignLeft);
    column(text)->addWidget(
        showcaseButton(text, QStringLiteral("Link Icon button"), ButtonVariant::Link, ButtonSize::Medium, true, true),
        0, Qt::AlignLeft);
    flow->addWidget(text);

    // 7. Icon buttons
    QWidget* icons = card(QStringLiteral("Icon buttons"));
    auto* iconRow = new QHBoxLayout;
    iconRow->addWidget(new IconButton(qIcon(60791), QStringLiteral("Tessary"), icons));
    iconRow->addWidget(new IconButton(qIcon(59710), QStringLiteral("Close"), icons));
    iconRow->addWidget(new IconButton(qIcon(60075), QStringLiteral("Save"), icons));
    auto* colored = new IconButton(qIcon(59758), QStringLiteral("Delete"), icons);
    Theme::follow(colored, [colored](const Theme& theme) { colored->setColor(theme.color(Token::accentDanger400)); });
    iconRow->addWidget(colored);
    iconRow->addWidget(new IconButton(qIcon(59894), QStringLiteral("Disabled"), icons));
    iconRow->itemAt(iconRow->count() - 1)->widget()->setEnabled(false);
    column(icons)->addLayout(iconRow);
    flow->addWidget(icons);

    // 8. Floating action buttons
    QWidget* fabs = card(QStringLiteral("Floating action buttons"));
    auto* fabRow = new QHBoxLayout;
    for (const auto& [size, px] :
         {std::pair{ButtonSize::Small, 16}, std::pair{ButtonSize::Medium, 24}, std::pair{ButtonSize::Large, 36}}) {
        auto* fab = new QPushButton(fabs);
        fab->setProperty("kitRole", QStringLiteral("fab"));
        setButtonStyle(fab, ButtonVariant::Filled, size);
        fab->setProperty("kitRole", QStringLiteral("fab"));
        fab->setIcon(Icons::icon(qIcon(59654), px, Qt::white));
        fab->setIconSize(QSize(px, px));
        fab->setAccessibleName(QStringLiteral("Add"));
        fabRow->addWidget(fab);
    }
    fabRow->addStretch(1);
    column(fabs)->addLayout(fabRow);
    flow->addWidget(fabs);

    // 9. List tiles
    QWidget* tiles = card(QStringLiteral("ListTiles - FixedWidth (350)"), 350);
    const Icon trailing = qIcon(59682);
    column(tiles)->addWidget(
        new ListTile(QStringLiteral("No action"), {sample, trailing, {}, false, false, false, false}));
    column(tiles)->addWidget(new ListTile(QStringLiteral("With action"), {sample, trailing}));
    column(tiles)->addWidget(new ListTile(QStringLiteral("Selected"), {sample, trailing, {}, true}));
    column(tiles)->addWidget(
        new ListTile(QStringLiteral("Is Dense with subtitle"), {sample, trailing, {}, false, true}));
    column(tiles)->addWidget(
        new ListTile(QStringLiteral("With subtitle"), {sample, trailing, QStringLiteral("Subtitle widget")}));
    column(tiles)->addWidget(new ListTile(QStringLiteral("Is Dense with subtitle"),
                                          {sample, trailing, QStringLiteral("Subtitle widget"), false, true}));
    column(tiles)->addWidget(new ListTile(QStringLiteral("Startup page style"),
                                          {sample, trailing, QStringLiteral("Subtitle widget"), false, false, true}));
    flow->addWidget(tiles);

    // 10. Checkboxes: one shared value
    QWidget* checks = card(QStringLiteral("Checkbox"), 350);
    const auto sharedBox = [this](const QString& label, QWidget* parent) {
        auto* box = new QCheckBox(label, parent);
        box->setProperty("kitShared", true);
        box->setAccessibleName(label.isEmpty() ? QStringLiteral("Checkbox") : label);
        connect(box, &QCheckBox::toggled, this, &WidgetShowcase::setCheckboxValue);
        return box;
    };
    column(checks)->addWidget(sharedBox(QString(), checks));
    QCheckBox* error = sharedBox(QString(), checks);
    error->setProperty("kitError", true);
    column(checks)->addWidget(error);
    column(checks)->addWidget(sharedBox(QStringLiteral("In a row"), checks));
    QCheckBox* flipped = sharedBox(QStringLiteral("In a row flipped"), checks);
    flipped->setLayoutDirection(Qt::RightToLeft);
    column(checks)->addWidget(flipped, 0, Qt::AlignRight);
    column(checks)->addWidget(sharedBox(QStringLiteral("Checkbox ListTile"), checks));
    QCheckBox* disabled = sharedBox(QStringLiteral("Checkbox ListTile dense (disabled)"), checks);
    disabled->setEnabled(false);
    column(checks)->addWidget(disabled);
    CheckboxField::Options fieldOptions;
    fieldOptions.subtitle = QStringLiteral("subtitle");
    auto* field = new CheckboxField(QStringLiteral("DesktopCheckboxField widget"), false, fieldOptions, checks);
    field->checkbox()->setProperty("kitShared", true);
    connect(field, &CheckboxField::toggled, this, &WidgetShowcase::setCheckboxValue);
    column(checks)->addWidget(field);
    flow->addWidget(checks);

    // 11. Switches: one shared value
    QWidget* switches = card(QStringLiteral("Switch"), 350);
    auto* small = new ToggleSwitch(switches);
    small->setFixedSize(32, 18);
    small->setAccessibleName(QStringLiteral("Scaled switch"));
    auto* plain = new ToggleSwitch(switches);
    plain->setAccessibleName(QStringLiteral("Switch"));
    auto* tile = new SwitchTile(QStringLiteral("Desktop switch tile"), false, switches);
    for (ToggleSwitch* s : {small, plain, tile->toggle()})
        connect(s, &QAbstractButton::toggled, this, &WidgetShowcase::setSwitchValue);
    column(switches)->addWidget(small);
    column(switches)->addWidget(plain);
    column(switches)->addWidget(tile);
    flow->addWidget(switches);

    // 12. Toggle buttons
    QWidget* toggles = card(QStringLiteral("Toggle buttons"), 350);
    auto* toggleRow = new QHBoxLayout;
    toggleRow->setSpacing(0);
    const std::array<char32_t, 3> toggleIcons{60791, 59950, 59947};
    const std::array<QString, 3> toggleNames{QStringLiteral("Product"), QStringLiteral("Align left"),
                                             QStringLiteral("Align centre")};
    for (int i = 0; i < 3; ++i) {
        auto* button = new QPushButton(toggles);
        button->setObjectName(QStringLiteral("toggle_%1").arg(i));
        button->setAccessibleName(toggleNames[std::size_t(i)]);
        button->setProperty("kitRole", QStringLiteral("toggle"));
        button->setCheckable(true);
        Theme::follow(button, [button, glyph = qIcon(toggleIcons[std::size_t(i)])](const Theme& theme) {
            button->setIcon(Icons::icon(glyph, 18, theme.color(Token::text300)));
        });
        connect(button, &QPushButton::toggled, this, [this, i](bool on) { toggles_[std::size_t(i)] = on; });
        toggleRow->addWidget(button);
    }
    toggleRow->addStretch(1);
    column(toggles)->addLayout(toggleRow);
    flow->addWidget(toggles);

    // The kit's other controls.
    QWidget* fields = card(QStringLiteral("Text fields"), 350);
    TextFieldTile::Options name;
    name.label = QStringLiteral("lblName");
    name.hint = QStringLiteral("lblName");
    name.validator = [](const QString& t) {
        return t.isEmpty() ? QStringLiteral("This value is required") : QString();
    };
    name.contentPadding = QMargins();
    column(fields)->addWidget(new TextFieldTile(name, fields));
    TextFieldTile::Options comment;
    comment.label = QStringLiteral("lblComments");
    comment.showOptional = true;
    comment.infoTooltip = QStringLiteral("Shown to the approvers");
    comment.contentPadding = QMargins();
    column(fields)->addWidget(new TextFieldTile(comment, fields));
    TextFieldTile::Options readOnly;
    readOnly.label = QStringLiteral("lblPassword");
    readOnly.readOnly = true;
    readOnly.obscure = true;
    readOnly.contentPadding = QMargins();
    auto* secret = new TextFieldTile(readOnly, fields);
    secret->setText(QStringLiteral("secret"));
    column(fields)->addWidget(secret);
    TextFieldTile::Options number;
    number.label = QStringLiteral("lblPort");
    number.contentPadding = QMargins();
    auto* port = new NumberFieldTile(number, {0, 65535}, {}, fields);
    port->setText(QStringLiteral("22"));
    column(fields)->addWidget(port);
    flow->addWidget(fields);

    QWidget* dropdowns = card(QStringLiteral("Dropdowns"), 350);
    const QList<DropdownEntry> entries{{QStringLiteral("personal"), QStringLiteral("Personal vault")},
                                       {QStringLiteral("team"), QStringLiteral("Team vault")},
                                       {QStringLiteral("ops"), QStringLiteral("Operations")}};
    Dropdown::Options single;
    single.label = QStringLiteral("lblVault");
    single.hint = QStringLiteral("lblSelect");
    single.searchEnabled = true;
    auto* singleDropdown = new Dropdown(entries, single, dropdowns);
    singleDropdown->setValue(QStringLiteral("team"));
    column(dropdowns)->addWidget(singleDropdown);
    Dropdown::Options multi;
    multi.label = QStringLiteral("lblTags");
    auto* multiDropdown = new Dropdown(entries, multi, dropdowns, Dropdown::Mode::Multi);
    multiDropdown->setSelection({QStringLiteral("personal"), QStringLiteral("ops")});
    connect(multiDropdown, &Dropdown::selectionChanged, multiDropdown, &Dropdown::setSelection);
    column(dropdowns)->addWidget(multiDropdown);
    auto* bar = new PasswordStrengthBar(dropdowns);
    bar->setStrength(PasswordQuality::Strong);
    column(dropdowns)->addWidget(bar);
    flow->addWidget(dropdowns);

    QWidget* feedback = card(QStringLiteral("Banners and avatars"), 350);
    column(feedback)->addWidget(
        new BannerMessage(QStringLiteral("FullNotificationPreferencesAreAvailableOnTheWeb"), {}, feedback));
    BannerMessage::Options danger;
    danger.icon = qIcon(59894);
    auto* dangerBanner = new BannerMessage(QStringLiteral("CurrentDataSourceIsUnreachable"), danger, feedback);
    Theme::follow(dangerBanner, [dangerBanner](const Theme& theme) {
        dangerBanner->setColors(theme.color(Token::borderDanger), theme.color(Token::accentDanger100));
    });
    column(feedback)->addWidget(dangerBanner);
    auto* avatars = new QHBoxLayout;
    for (const QString& person :
         {QStringLiteral("John Smith"), QStringLiteral("Mary Ann Lee"), QStringLiteral("admin")})
        avatars->addWidget(new Avatar(person, {}, feedback));
    Avatar::Options vault;
    vault.icon = qIcon(60185);
    avatars->addWidget(new Avatar(QStringLiteral("My vault"), vault, feedback));
    Avatar::Options badged;
    badged.badge = qIcon(60892);
    avatars->addWidget(new Avatar(QStringLiteral("Ada Lovelace"), badged, feedback));
    avatars->addStretch(1);
    column(feedback)->addLayout(avatars);
    column(feedback)->addWidget(new ListTileShimmer(true, 36, feedback));
    flow->addWidget(feedback);

    QWidget* table = card(QStringLiteral("Table"), 520);
    auto* model = new QStandardItemModel(0, 3, table);
    model->setHorizontalHeaderLabels({QStringLiteral("Name"), QStringLiteral("Type"), QStringLiteral("Modified")});
    const QStringList names{QStringLiteral("Build server"), QStringLiteral("Mail account"),
                            QStringLiteral("VPN gateway"), QStringLiteral("Database admin"),
                            QStringLiteral("Office wifi")};
    const QStringList kinds{QStringLiteral("SSH"), QStringLiteral("Credential"), QStringLiteral("VPN"),
                            QStringLiteral("Credential"), QStringLiteral("Wi-Fi")};
    for (int i = 0; i < 24; ++i) {
        model->appendRow({new QStandardItem(names.at(i % 5) + QStringLiteral(" %1").arg(i + 1)),
                          new QStandardItem(kinds.at(i % 5)),
                          new QStandardItem(QStringLiteral("2026-12-%1").arg(1 + i % 28, 2, 10, QLatin1Char('0')))});
    }
    auto* paged = new PaginatedTable(model, 5, table);
    paged->setMinimumHeight(260);
    column(table)->addWidget(paged);
    flow->addWidget(table);

    QWidget* markdown = card(QStringLiteral("Markdown"), 350);
    auto* viewer = new MarkdownViewer(markdown);
    viewer->setMinimumHeight(200);
    viewer->setMarkdownText(
        QStringLiteral("### Notes\nRotate the **root** password ~~monthly~~ weekly.\n\n"
                       "- Check the <del>old</del> backup\n- See [the runbook](https://example.org)\n\n"
                       "```\nssh admin@host\n```"));
    column(markdown)->addWidget(viewer);
    flow->addWidget(markdown);

    QWidget* entryIcons = card(QStringLiteral("Entry icons"), 350);
    auto* iconGrid = new QGridLayout;
    iconGrid->setSpacing(6);
    const auto& list = EntryIcons::imageList();
    const QStringList words = EntryIcons::colorWords();
    for (int i = 0; i < 40; ++i) {
        auto* glyph = new QLabel(entryIcons);
        Theme::follow(
            glyph, [glyph, word = words.at(i % words.size()), icon = list.at(i * 4).first](const Theme& theme) {
                const QRgb color = *EntryIcons::paletteColor(word, theme.isDark());
                glyph->setPixmap(Icons::pixmap(icon, 24, QColor::fromRgba(color), glyph->devicePixelRatioF()));
            });
        glyph->setToolTip(list.at(i * 4).second);
        iconGrid->addWidget(glyph, i / 10, i % 10);
    }
    column(entryIcons)->addLayout(iconGrid);
    column(entryIcons)->addStretch(1);
    flow->addWidget(entryIcons);

    QWidget* sections = card(QStringLiteral("Layout pieces"), 520);
    column(sections)->addWidget(
        new HeaderContainer(qIcon(59980), QStringLiteral("lblReports"), QStringLiteral("lblResults"), {}, sections));
    auto* sectionRow = new QHBoxLayout;
    sectionRow->addWidget(new SectionIcon(QStringLiteral("Activity logs"), materialIcon(0xE85C), false, sections));
    sectionRow->addWidget(new SectionIcon(QStringLiteral("Vault health"), materialIcon(0xE87D), false, sections));
    sectionRow->addWidget(new SectionIcon(QStringLiteral("Permissions"), materialIcon(0xE897), true, sections));
    sectionRow->addStretch(1);
    column(sections)->addLayout(sectionRow);
    column(sections)->addWidget(new EmptyData(QStringLiteral("No data to display"), sections, 60, 14));
    flow->addWidget(sections);

    QWidget* files = card(QStringLiteral("Files and scripts"), 520);
    FileDropTile::Options drop;
    drop.onFileDropped = [](const QString&) {};
    drop.onPickFile = [] {};
    drop.required = true;
    column(files)->addWidget(new FileDropTile(QString(), drop, files));
    auto* script = new ScriptFieldTile(QStringLiteral("lblScript"), {}, {}, files);
    script->editor()->setPlainText(
        QStringLiteral("<# Connects the VPN #>\nparam($Server)\n"
                       "Write-Host \"Connecting to $Server\"  # log\nif ($Server) { exit 0 }"));
    column(files)->addWidget(script);
    flow->addWidget(files);

    QWidget* more = card(QStringLiteral("More controls"), 350);
    auto* split =
        new SplitFilledButton(QStringLiteral("lblAdd"), {new QAction(QStringLiteral("Save as template"), more)}, more);
    column(more)->addWidget(split, 0, Qt::AlignLeft);
    auto* keys = new QHBoxLayout;
    keys->setSpacing(4);
    for (const QString& key : {QStringLiteral("CTRL"), QStringLiteral("SHIFT"), QStringLiteral("K")})
        keys->addWidget(makeKeyChip(key, more));
    keys->addStretch(1);
    column(more)->addLayout(keys);
    auto* calendar = new CalendarFieldTile(QStringLiteral("lblExpiration"), true, more);
    calendar->setText(QStringLiteral("2027-01-31"));
    column(more)->addWidget(calendar);
    column(more)->addWidget(new VaultRow(QStringLiteral("Operations vault"), true, true, more));
    column(more)->addWidget(new VaultRow(QStringLiteral("Finance"), true, false, more));
    column(more)->addWidget(new VaultRow(QStringLiteral("Archived vault"), false, false, more));
    flow->addWidget(more);

    QWidget* panes = card(QStringLiteral("Tiles and panes"), 520);
    column(panes)->addWidget(new DialogTile(qIcon(60434), QStringLiteral("lblGlobalImages"),
                                            QStringLiteral("lblDragAndDropOrClick"), true, {}, panes));
    auto* modeMenu = new QWidget(panes);
    auto* menuColumn = new QVBoxLayout(modeMenu);
    menuColumn->setContentsMargins(0, 0, 0, 0);
    menuColumn->addWidget(new EntryFormMenuTile(qIcon(59980), QStringLiteral("lblDefault"), true, modeMenu));
    menuColumn->addWidget(new EntryFormMenuTile(qIcon(60452), QStringLiteral("lblGlobalImages"), false, modeMenu));
    menuColumn->addStretch(1);
    auto* detail = new QLabel(QStringLiteral("Left and Right move the divider"), panes);
    detail->setAlignment(Qt::AlignCenter);
    SplitView::Options paneWidths;
    paneWidths.initialNavWidth = 180;
    paneWidths.minNavWidth = 150;
    paneWidths.maxNavWidthRatio = 0.6;
    auto* paneSplit = new SplitView(modeMenu, detail, paneWidths, nullptr, nullptr, panes);
    paneSplit->setFixedHeight(110);
    column(panes)->addWidget(paneSplit);
    flow->addWidget(panes);
}

}  // namespace tessary::kit
