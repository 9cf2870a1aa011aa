#include "ux/CStyleSheetCenter.h"

#include "ux/CButtonColor.h"
#include "ux/CUiResource.h"

namespace UX {

namespace {

QString c(const char* key)
{
    return CUiResource::colorName(QString::fromLatin1(key));
}

QString buttonStyle(const CButtonColor* colors)
{
    const CButtonColor def = CButtonColor::defaultColors();
    const CButtonColor& k = colors ? *colors : def;
    return QStringLiteral(
               "QPushButton{background:%1;color:%2;border:1px solid %3;border-radius:2px;"
               "padding:0 6px;}"
               "QPushButton:hover{background:%4;}"
               "QPushButton:pressed{background:%5;}"
               "QPushButton:disabled{background:%6;color:%7;}"
               "QPushButton:focus{border:1px solid %8;}")
        .arg(CUiResource::colorName(k.normal), c("clr_btn_text_color"), c("clr_border"),
             CUiResource::colorName(k.hover), CUiResource::colorName(k.pressed),
             CUiResource::colorName(k.disabled), c("clr_text_disabled"), c("clr_highlight"));
}

QString scrollBarStyle()
{
    return QStringLiteral(
               "QScrollBar:vertical{background:%1;width:10px;margin:0;}"
               "QScrollBar:horizontal{background:%1;height:10px;margin:0;}"
               "QScrollBar::handle{background:%2;border-radius:4px;min-height:20px;"
               "min-width:20px;margin:1px;}"
               "QScrollBar::add-line,QScrollBar::sub-line{width:0;height:0;}"
               "QScrollBar::add-page,QScrollBar::sub-page{background:none;}")
        .arg(c("clr_background"), c("clr_scrollbar"));
}

}  // namespace

QString CStyleSheetCenter::getStyle(int controlType, void* extra)
{
    switch (controlType) {
        case STYLE_PUSH_BUTTON:
            return buttonStyle(static_cast<const CButtonColor*>(extra));
        case STYLE_CHECK_BOX:
            return QStringLiteral("QCheckBox{color:%1;spacing:4px;}QCheckBox:disabled{color:%2;}")
                .arg(c("clr_text_default"), c("clr_text_disabled"));
        case STYLE_RADIO_BUTTON:
            return QStringLiteral(
                       "QRadioButton{color:%1;spacing:4px;}QRadioButton:disabled{color:%2;}")
                .arg(c("clr_text_default"), c("clr_text_disabled"));
        case STYLE_COMBO_BOX:
            return QStringLiteral(
                       "QComboBox{background:%1;color:%2;border:1px solid %3;padding:0 4px;}"
                       "QComboBox:disabled{color:%4;background:%5;}"
                       "QComboBox QAbstractItemView{background:%1;color:%2;"
                       "selection-background-color:%6;selection-color:%7;}")
                .arg(c("clr_edit_background"), c("clr_text_default"), c("clr_border"),
                     c("clr_text_disabled"), c("clr_background"), c("clr_highlight"),
                     c("clr_highlight_text"));
        case STYLE_TIME_EDIT:
            return QStringLiteral(
                       "QAbstractSpinBox{background:%1;color:%2;border:1px solid %3;padding:0 2px;}"
                       "QAbstractSpinBox:disabled{color:%4;background:%5;}")
                .arg(c("clr_edit_background"), c("clr_text_default"), c("clr_border"),
                     c("clr_text_disabled"), c("clr_background"));
        case STYLE_LINE_EDIT:
            return QStringLiteral(
                       "QLineEdit{background:%1;color:%2;border:1px solid %3;padding:0 2px;"
                       "selection-background-color:%6;}"
                       "QLineEdit:disabled{color:%4;background:%5;}"
                       "QLineEdit:focus{border:1px solid %6;}")
                .arg(c("clr_edit_background"), c("clr_text_default"), c("clr_border"),
                     c("clr_text_disabled"), c("clr_background"), c("clr_highlight"));
        case STYLE_PROGRESS_BAR:
            return QStringLiteral(
                       "QProgressBar{background:%1;color:%2;border:1px solid %3;text-align:center;}"
                       "QProgressBar::chunk{background:%4;}")
                .arg(c("clr_edit_background"), c("clr_text_default"), c("clr_border"),
                     c("clr_highlight"));
        case STYLE_GROUP_BOX:
            return QStringLiteral(
                       "QGroupBox{color:%1;border:1px solid %2;margin-top:8px;padding-top:4px;}"
                       "QGroupBox::title{subcontrol-origin:margin;left:8px;padding:0 3px;}")
                .arg(c("clr_text_default"), c("clr_border"));
        case STYLE_LABEL: {
            const QString* key = static_cast<const QString*>(extra);
            return QStringLiteral("QLabel{color:%1;background:transparent;}")
                .arg(CUiResource::colorName(
                    key && !key->isEmpty() ? *key : QStringLiteral("clr_text_default")));
        }
        case STYLE_SCROLL_BAR:
            return scrollBarStyle();
        case STYLE_DIALOG:
            return QStringLiteral("QDialog{background:%1;border:1px solid %2;}")
                .arg(c("clr_background"), c("clr_border"));
        case STYLE_TITLE_BAR:
            return QStringLiteral("background:%1;").arg(c("clr_title_background"));
        case STYLE_TREE_VIEW:
            return QStringLiteral(
                       "QTreeView{background:%1;color:%2;border:1px solid %3;outline:0;}"
                       "QTreeView::item:selected{background:%4;color:%5;}"
                       "QTreeView:disabled{color:%6;}")
                       .arg(c("clr_edit_background"), c("clr_text_default"), c("clr_border"),
                            c("clr_highlight"), c("clr_highlight_text"), c("clr_text_disabled")) +
                   scrollBarStyle();
        case STYLE_TABLE:
            return QStringLiteral(
                       "QAbstractItemView{background:%1;alternate-background-color:%2;color:%3;"
                       "border:1px solid %4;gridline-color:%4;}"
                       "QHeaderView::section{background:%5;color:%3;border:0;padding:2px 4px;}")
                .arg(c("clr_table_background"), c("clr_table_background2"), c("clr_text_default"),
                     c("clr_border"), c("clr_title_background"));
        case STYLE_MESSAGE_TIP:
            return QStringLiteral(
                       "QLabel{background:%1;color:%2;border:1px solid %3;padding:4px 8px;}")
                .arg(c("clr_tip_background"), c("clr_text_default"), c("clr_tip_border"));
        case STYLE_MESSAGE_BOX:
            return QStringLiteral("QMessageBox{background:%1;}QLabel{color:%2;}")
                       .arg(c("clr_background"), c("clr_text_default")) +
                   buttonStyle(nullptr);
        case STYLE_CALENDAR:
            return QStringLiteral(
                       "QCalendarWidget QWidget{background:%1;color:%2;}"
                       "QCalendarWidget QAbstractItemView:enabled{selection-background-color:%3;"
                       "selection-color:%4;}"
                       "QCalendarWidget QAbstractItemView:disabled{color:%5;}")
                .arg(c("clr_edit_background"), c("clr_text_default"), c("clr_highlight"),
                     c("clr_highlight_text"), c("clr_text_disabled"));
        default:
            return QString();
    }
}

}  // namespace UX
