#include "ui/kit/StyleSheet.h"

#include "ui/kit/AssetManager.h"
#include "ui/kit/ColorMath.h"
#include "ui/kit/HelperColors.h"
#include "ui/kit/SemanticColors.h"
#include "ui/kit/TextStyles.h"

namespace tessary::kit {

namespace {

// Sizes follow the kit's button table: base 80 x 34 with padding 12/6, small 50 x 26 with 10/4, large
// 100 x 44 with 16/8; Qt's min-height counts the content box, so padding and border are taken off.
const char* const sheetTemplate = R"QSS(
* { font-family: "{fontFamily}"; }
QWidget { color: {text300}; }
QMainWindow, QDialog, QWidget[kitRole="page"], QWidget[kitWindow="true"] { background: {fillApp}; }
QToolTip { background: {fillTooltip}; color: {text400}; border: 1px solid {borderDefault}; border-radius: 6px;
    padding: 4px 6px; font-size: 12px; }

QFrame[kitRole="card"] { background: {fillSurface}; border: 1px solid {borderDefault}; border-radius: 8px; }
QFrame[kitRole="dialog"] { background: {fillSurface}; border: 1px solid {borderDefault}; border-radius: 8px; }
QFrame[kitRole="messageDialog"] { background: {fillSurface}; border: 1px solid {borderDefault}; border-radius: 15px; }
QFrame[kitRole="bar"] { background: {fillSurface}; border-top: 1px solid {borderDefault};
    border-bottom-left-radius: 12px; border-bottom-right-radius: 12px; }
QFrame[kitRole="divider"] { background: {borderDivider}; border: none; min-height: 1px; max-height: 1px; }
QFrame[kitRole="vdivider"] { background: {borderDivider}; border: none; min-width: 1px; max-width: 1px; }
QFrame[kitRole="header"] { background: {fillSurface}; border: none; border-bottom: 1px solid {borderDefault};
    border-top-left-radius: 8px; }
QFrame[kitRole="panel"] { background: {fillPanel}; border: none; }
QFrame[kitRole="toolbar"] { background: {fill400}; border: none; border-radius: 8px; }
QFrame[kitRole="preview"] { background: {fill200}; border: 1px solid {borderDefault}; border-radius: 8px; }
QFrame[kitRole="editorFrame"] { border: 1px solid {borderSection}; border-radius: 8px; background: transparent; }
QFrame[kitRole="editorFrame"][kitFocused="true"] { border: 1px solid {borderFocus}; }
QFrame[kitRole="fileBox"] { background: {fill200}; border: 1px solid {borderDefault}; border-radius: 8px; }
QFrame[kitRole="fileBox"][kitFocused="true"] { border: 1px solid {borderFocus}; }
QFrame[kitRole="dropdownMenu"] { background: {fillApp}; border: 1px solid {borderDefault}; border-radius: 8px; }
QFrame[kitRole="richTooltip"] { background: {fillTooltip}; border: 1px solid {borderDefault}; border-radius: 6px; }
QLabel[kitRole="keyChip"] { background: {getNotificationBackgroundColor}; border-radius: 10px; padding: 2px 6px;
    font-size: 10px; }
QToolButton[kitRole="sectionToggle"] { border: none; background: transparent; padding: 8px 16px; font-weight: 600;
    color: {getPrimaryColor}; }
QToolButton[kitRole="sectionToggle"]:focus { border: 2px solid {borderFocus}; border-radius: 6px; padding: 6px 14px; }
QFrame[kitRole="chip"] { background: {fillSurface}; border: 1px solid {borderDefault}; border-radius: 6px; }

QLabel { background: transparent; }
QLabel[kitRole="title"] { color: {text400}; font-size: 16px; font-weight: 700; }
QLabel[kitRole="formTitle"] { color: {text400}; font-size: 16px; font-weight: 600; }
QLabel[kitRole="cardTitle"] { color: {text400}; font-size: 22px; }
QLabel[kitRole="tileTitle"] { color: {text300}; font-size: 12px; font-weight: 600; }
QLabel[kitRole="subtitle"] { color: {text200}; font-size: 12px; }
QLabel[kitRole="faint"] { color: {text100}; font-size: 12px; }
QLabel[kitRole="optional"] { color: {text200}; font-size: 12px; font-style: italic; }
QLabel[kitRole="message"] { color: {text300}; font-size: 14px; }
QLabel[kitRole="noticeTitle"] { color: {text300}; font-weight: 600; font-size: 14px; }
QLabel[kitRole="noticeMessage"] { color: {text200}; font-size: 13px; }
QLabel[kitRole="link"] { color: {textBrand}; }
QLabel[kitRole="dialogTileTitle"] { color: {getMessageSectionAccentColor}; font-size: 16px; font-weight: 600; }
QLabel[kitRole="dialogTileSubtitle"] { color: {getPlatformSubtitleColor}; font-size: 14px; }
QLabel[kitRole="platformSubtitle"] { color: {getPlatformSubtitleColor}; }
QLabel[kitRole="strong"] { color: {text400}; }
QLabel[kitRole="muted"] { color: {text200}; }
QLabel[kitRole="headerTitle"] { color: {text200}; }
QFrame[kitRole="offlineBanner"] { background: {getPlatformHintThemeColor}; border: none; }

QPushButton { font-size: 14px; font-weight: 600; border-radius: 6px; padding: 6px 12px; min-height: 22px;
    min-width: 56px; border: 1px solid transparent; background: {accentPrimary}; color: #FFFFFFFF; }
QPushButton:hover { background: {accentInformation500}; }
QPushButton:pressed { background: {accentPrimary}; border: 1px solid {borderDisabled}; }
QPushButton:disabled { background: {fill500}; color: {textDisabled}; border: 1px solid {borderDisabled}; }
QPushButton[kitVariant="elevated"] { background: {fillBrand200}; color: {textBrand}; border: 1px solid {borderBrandSubtle}; }
QPushButton[kitVariant="elevated"]:pressed { background: {fillPressed}; }
QPushButton[kitVariant="elevated"]:hover { background: {fillBrand100}; }
QPushButton[kitVariant="elevated"]:disabled { background: {fill500}; color: {textDisabled}; border: 1px solid {borderDisabled}; }
QPushButton[kitVariant="outlined"] { background: transparent; color: {textBrand}; border: 1px solid {borderDefault}; }
QPushButton[kitVariant="outlined"]:hover { background: {fillBrand100}; }
QPushButton[kitVariant="outlined"]:pressed { background: {overlayPressed}; }
QPushButton[kitVariant="outlined"]:disabled { background: {fill500}; color: {textDisabled}; border: 1px solid {borderDisabled}; }
QPushButton[kitVariant="text"] { background: transparent; color: {textBrand}; border: 1px solid transparent; }
QPushButton[kitVariant="text"]:hover { background: {overlayHover}; }
QPushButton[kitVariant="text"]:pressed { background: {overlayPressed}; border: 1px solid {borderDisabled}; }
QPushButton[kitVariant="text"]:disabled { background: {fill500}; color: {textDisabled}; }
QPushButton[kitVariant="secondary"] { background: {fillBrand200}; color: {textBrand}; border: 1px solid {borderBrand}; }
QPushButton[kitVariant="secondary"]:hover { background: {fillBrand100}; }
QPushButton[kitVariant="secondary"]:pressed { background: {overlayPressed}; color: {accentInformation600}; }
QPushButton[kitVariant="secondary"]:disabled { background: {fill500}; color: {textDisabled}; border: 1px solid {borderDisabled}; }
QPushButton[kitVariant="destructive"] { background: {accentDanger400}; color: #FFFFFFFF; }
QPushButton[kitVariant="destructive"]:hover { background: {fillDangerHover}; }
QPushButton[kitVariant="destructive"]:pressed { background: {accentDanger400}; border: 1px solid {borderDisabled}; }
QPushButton[kitVariant="destructive"]:disabled { background: {fill500}; color: {textDisabled}; }
QPushButton[kitVariant="outlinedDestructive"] { background: transparent; color: {textDanger}; border: 1px solid {borderDangerSubtle}; }
QPushButton[kitVariant="outlinedDestructive"]:hover { background: {overlayDangerHover}; }
QPushButton[kitVariant="outlinedDestructive"]:disabled { background: {fill500}; color: {textDisabled}; border: 1px solid {borderDisabled}; }
QPushButton[kitVariant="link"], QPushButton[kitVariant="link"]:hover, QPushButton[kitVariant="link"]:pressed,
QPushButton[kitVariant="link"]:disabled { background: transparent; color: {textBrand}; border: 1px solid transparent; }
QPushButton[kitVariant="link"]:hover { text-decoration: underline; }
QPushButton[kitVariant="link"]:disabled { color: {textDisabled}; }
QPushButton[kitSize="small"] { font-size: 12px; padding: 4px 10px; min-height: 16px; min-width: 28px; }
QPushButton[kitSize="large"] { font-size: 16px; padding: 8px 16px; min-height: 26px; min-width: 66px; }
QPushButton[kitRole="iconButton"] { background: transparent; border: none; border-radius: 6px; padding: 4px;
    min-width: 0px; min-height: 0px; }
QPushButton[kitRole="iconButton"]:hover { background: {fillActive}; }
QPushButton[kitRole="iconButton"]:disabled { background: transparent; }
QPushButton[kitRole="fab"] { border-radius: 20px; padding: 8px; min-width: 24px; min-height: 24px; }
QPushButton[kitRole="fab"][kitSize="small"] { border-radius: 16px; }
QPushButton[kitRole="fab"][kitSize="large"] { border-radius: 28px; padding: 16px; }
QPushButton[kitRole="toggle"] { background: transparent; color: {text300}; border: 1px solid {borderDefault};
    border-radius: 0px; min-width: 24px; padding: 6px; }
QPushButton[kitRole="toggle"]:checked { background: {fillBrand300}; color: {textBrand}; }
QPushButton[kitRole="dropdownFace"] { background: {fill200}; color: {text400}; border: 1px solid {borderDefault};
    border-radius: 8px; text-align: left; font-weight: 400; padding: 6px 12px; }
QPushButton[kitRole="dropdownFace"]:hover { border: 1px solid {borderStrong}; }
QPushButton[kitRole="dropdownFace"]:disabled { background: {fill500}; color: {textDisabled}; }
QPushButton[kitRole="menuRow"] { background: transparent; color: {text400}; border: none; border-radius: 4px;
    text-align: left; font-weight: 400; font-size: 13px; padding: 6px 8px; min-height: 18px; }
QPushButton[kitRole="menuRow"]:hover { background: {fillBrand400}; }
QPushButton[kitRole="menuRow"]:disabled { color: {textDisabled}; }
QPushButton[kitRole="menuRow"][kitSelected="true"] { background: {fillBrand300}; font-weight: 600; }
/* Keyboard focus: a 2 px ring in place of the 1 px border, the padding one pixel smaller so the button keeps
   its size. Filled families take the text colour, which stands out on their fill; the others the focus blue. */
QPushButton:focus, QPushButton[kitVariant]:focus, QPushButton[kitVariant]:focus:hover,
QPushButton[kitVariant]:focus:pressed { border: 2px solid {text400}; padding: 5px 11px; }
QPushButton[kitVariant="elevated"]:focus, QPushButton[kitVariant="outlined"]:focus, QPushButton[kitVariant="text"]:focus,
QPushButton[kitVariant="secondary"]:focus, QPushButton[kitVariant="outlinedDestructive"]:focus,
QPushButton[kitVariant="link"]:focus { border: 2px solid {borderFocus}; }
QPushButton[kitSize="small"]:focus { padding: 3px 9px; }
QPushButton[kitSize="large"]:focus { padding: 7px 15px; }
QPushButton[kitRole="fab"]:focus { padding: 7px; }
QPushButton[kitRole="fab"][kitSize="large"]:focus { padding: 15px; }
QPushButton[kitRole="toggle"]:focus { border: 2px solid {borderFocus}; padding: 5px; }
QPushButton[kitRole="dropdownFace"]:focus { border: 2px solid {borderFocus}; padding: 5px 11px; }
QPushButton[kitRole="menuRow"]:focus { border: 2px solid {borderFocus}; padding: 4px 6px; }

QLineEdit, QPlainTextEdit, QTextEdit, QSpinBox, QComboBox {
    background: {fill200}; color: {text400}; border: 1px solid {borderDefault}; border-radius: 8px;
    padding: 6px 12px; font-size: 14px; selection-background-color: {accentPrimary}; selection-color: #FFFFFFFF; }
QLineEdit:hover, QPlainTextEdit:hover, QSpinBox:hover, QComboBox:hover { border: 1px solid {borderStrong}; }
QLineEdit:focus, QPlainTextEdit:focus, QTextEdit:focus, QSpinBox:focus, QComboBox:focus {
    border: 1px solid {accentInformation300}; }
QLineEdit:disabled, QPlainTextEdit:disabled, QSpinBox:disabled { border: 1px solid {borderDisabled}; color: {textDisabled}; }
QLineEdit[readOnly="true"], QPlainTextEdit[readOnly="true"] { background: {fill500}; color: {textDisabled}; }
QLineEdit[kitError="true"], QPlainTextEdit[kitError="true"] { border: 1px solid {borderDanger}; }
QLineEdit[kitError="true"]:focus { border: 1px solid {borderDefault}; }
QLineEdit[kitRole="filter"] { border: none; border-bottom: 1px solid {borderDefault}; border-radius: 0px;
    border-top-left-radius: 4px; border-top-right-radius: 4px; padding: 6px 12px; }
QLineEdit[kitRole="filter"]:focus { border-bottom: 2px solid {borderFocus}; }
QTextBrowser { background: transparent; border: 1px solid transparent; border-radius: 4px; padding: 0px; }
QTextBrowser:focus { border: 1px solid {borderFocus}; }
QLabel[kitRole="fieldError"] { color: {textError}; font-size: 12px; }

QCheckBox { spacing: 8px; color: {text300}; font-size: 14px; }
QCheckBox::indicator { width: 16px; height: 16px; border: 2px solid {text200}; border-radius: 4px; background: transparent; }
QCheckBox::indicator:hover { background: {overlayHover}; }
QCheckBox::indicator:checked { background: {accentPrimary}; border: 2px solid {accentPrimary};
    image: url(:/tessary/kit/check.svg); }
QCheckBox::indicator:disabled { background: {fill500}; border: 2px solid {fill500}; }
QCheckBox[kitError="true"]::indicator:checked { background: {accentDanger400}; border: 2px solid {accentDanger400}; }
QCheckBox[kitError="true"]::indicator { border: 2px solid {accentDanger400}; }
QCheckBox::indicator:focus, QCheckBox::indicator:checked:focus { border: 2px solid {text400}; }
QRadioButton { color: {text300}; }

QMenu { background: {fillMenu}; border: 1px solid {borderDefault}; border-radius: 8px; padding: 4px; }
QMenu::item { padding: 6px 16px; border-radius: 4px; color: {text300}; font-size: 12px; }
QMenu::item:selected { background: {fillBrand400}; }
QMenu::item:disabled { color: {textDisabled}; }
QMenu::separator { height: 1px; background: {borderDivider}; margin: 4px 0px; }

QScrollArea { background: transparent; border: none; }
QScrollArea > QWidget > QWidget { background: transparent; }
QScrollBar:vertical { background: transparent; width: 10px; margin: 0px; }
QScrollBar:horizontal { background: transparent; height: 10px; margin: 0px; }
QScrollBar::handle { background: {borderStrong}; border-radius: 4px; min-height: 24px; min-width: 24px; margin: 2px; }
QScrollBar::handle:hover { background: {text100}; }
QScrollBar::add-line, QScrollBar::sub-line { width: 0px; height: 0px; }
QScrollBar::add-page, QScrollBar::sub-page { background: transparent; }

QTableView { background: {fillSurface}; alternate-background-color: {fill400}; color: {text300};
    gridline-color: {borderSection}; border: none; border-bottom: 2px solid {borderDefault}; font-size: 12px;
    selection-background-color: {fillBrand300}; selection-color: {text400}; }
QTableView::item { border: none; padding-left: 7px; padding-right: 7px; }
QHeaderView { background: {fill300}; border: none; }
QHeaderView::section { background: {fill300}; color: {text300}; font-weight: 700; font-size: 12px; border: none;
    border-bottom: 1px solid {borderSection}; padding: 8px 10px; min-height: 19px; }
QTableView:focus { border: 1px solid {borderFocus}; border-bottom: 2px solid {borderFocus}; }
QTableCornerButton::section { background: {fill300}; border: none; }

QTabBar::tab { background: transparent; color: {text300}; padding: 6px 12px; min-height: 18px;
    border-bottom: 2px solid transparent; font-size: 14px; }
QTabBar::tab:selected { color: {textBrand}; border-bottom: 2px solid {textBrand}; }
QTabBar::tab:hover { background: {overlayHover}; }
QTabBar::tab:focus { background: {overlayHover}; border-bottom: 2px solid {borderFocus}; }
QTabWidget::pane { border: none; border-top: 1px solid {borderDefault}; }

QProgressBar { background: {fill400}; border: none; border-radius: 3px; max-height: 6px; text-align: center; }
QProgressBar::chunk { background: {accentPrimary}; border-radius: 3px; }
QSplitter::handle { background: {borderSection}; }
)QSS";

}  // namespace

QString StyleSheet::fill(QString text, bool dark) {
    for (std::size_t i = 0; i < tokenCount; ++i) {
        const Token token = static_cast<Token>(i);
        text.replace(QLatin1Char('{') + tokenName(token) + QLatin1Char('}'), ColorMath::toHex(tokenColor(token, dark)));
    }
    // The theme helper's fixed pairs are named after their getters, so "{getPlatformSubtitleColor}" works too.
    for (const PairRow& row : pairTable) {
        text.replace(QLatin1Char('{') + QLatin1String(row.name) + QLatin1Char('}'),
                     ColorMath::toHex(dark ? row.dark : row.light));
    }
    return text;
}

QString StyleSheet::build(bool dark) {
    AssetManager::exists(QStringLiteral("check.svg"));  // makes sure the embedded pictures are registered
    QString sheet = fill(QString::fromUtf8(sheetTemplate), dark);
    sheet.replace(QStringLiteral("{fontFamily}"), fontFamily());
    return sheet;
}

}  // namespace tessary::kit
