#include "ux/CStyleSheetCenter.h"

#include <QColor>
#include <QFileInfo>
#include <QImage>
#include <QPainter>
#include <QPen>
#include <QPolygonF>
#include <QSet>
#include <QTemporaryDir>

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
               "padding:0 2px;}"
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
    // The bar is 10px thick and the handle has a 1px margin on each side, leaving 8px, which the
    // 4px radius rounds into half circles. Zero-sized add-line and sub-line remove the step
    // buttons.
    return QStringLiteral(
               "QScrollBar:vertical{background:%1;width:10px;margin:0;}"
               "QScrollBar:horizontal{background:%1;height:10px;margin:0;}"
               "QScrollBar::handle{background:%2;border-radius:4px;min-height:20px;"
               "min-width:20px;margin:1px;}"
               "QScrollBar::add-line,QScrollBar::sub-line{width:0;height:0;}"
               "QScrollBar::add-page,QScrollBar::sub-page{background:none;}")
        .arg(c("clr_background"), c("clr_scrollbar"));
}

// True once the image at path is on disk; asked for every sheet, it answers without a file
// system look-up after the first time.
bool isDrawn(const QString& path)
{
    static auto* drawn = new QSet<QString>;
    if (drawn->contains(path))
        return true;
    if (!QFileInfo::exists(path))
        return false;
    drawn->insert(path);
    return true;
}

// Style-sheet sub-controls lose the native arrows; draw them in the theme
// colour once per colour into a folder that lives as long as the process.
QString arrowUrl(bool up, const QString& color)
{
    static QTemporaryDir dir;
    if (!dir.isValid())
        return QString();
    const QString path =
        dir.filePath(QStringLiteral("arrow_%1_%2.png").arg(up ? "up" : "down", color.mid(1)));
    if (!isDrawn(path)) {
        QImage image(9, 5, QImage::Format_ARGB32);
        image.fill(Qt::transparent);
        QPainter p(&image);
        p.setRenderHint(QPainter::Antialiasing);
        p.setPen(Qt::NoPen);
        p.setBrush(QColor(color));
        const QPolygonF triangle =
            up ? QPolygonF({{0, 5}, {9, 5}, {4.5, 0}}) : QPolygonF({{0, 0}, {9, 0}, {4.5, 5}});
        p.drawPolygon(triangle);
        p.end();
        image.save(path);
    }
    return path;
}

// side names the edge that the triangle's base lies on, not where it points: "bottom" gives an up
// arrow, other values a down arrow. The 9x5 size matches the image drawn in arrowUrl().
QString arrowStyle(const QString& sub, const char* side, const QString& color)
{
    return QStringLiteral("%1{image:url(%2);width:9px;height:5px;}")
        .arg(sub, arrowUrl(QString::fromLatin1(side) == QLatin1String("bottom"), color));
}

// A tick (or, partly checked, a bar) in the given colour, saved like the arrows.
QString markUrl(bool tick, const QString& color)
{
    static QTemporaryDir dir;
    if (!dir.isValid())
        return QString();
    const QString path =
        dir.filePath(QStringLiteral("mark_%1_%2.png").arg(tick ? "tick" : "bar", color.mid(1)));
    if (!isDrawn(path)) {
        QImage image(11, 11, QImage::Format_ARGB32);
        image.fill(Qt::transparent);
        QPainter p(&image);
        p.setRenderHint(QPainter::Antialiasing);
        p.setPen(QPen(QColor(color), 2));
        if (tick)
            p.drawPolyline(QPolygonF({{2, 5.5}, {4.5, 8}, {9, 3}}));
        else
            p.drawLine(QPointF(2.5, 5.5), QPointF(8.5, 5.5));
        p.end();
        image.save(path);
    }
    return path;
}

// Check indicators drawn from the theme, readable on light and dark backgrounds.
QString indicatorStyle(const char* selector)
{
    // The marks use the highlight text colour because they sit on the highlight background. The
    // disabled rule comes last and wins over checked at equal specificity, but it sets no image,
    // so a disabled checked box keeps its tick.
    return QStringLiteral(
               "%1::indicator{width:11px;height:11px;border:1px solid %2;background:%3;}"
               "%1::indicator:checked{background:%4;border:1px solid %4;image:url(%7);}"
               "%1::indicator:indeterminate{background:%4;border:1px solid %4;image:url(%8);}"
               "%1::indicator:disabled{background:%5;border:1px solid %6;}")
        .arg(QString::fromLatin1(selector), c("clr_border"), c("clr_edit_background"),
             c("clr_highlight"), c("clr_disable_color"), c("clr_border"),
             markUrl(true, c("clr_highlight_text")), markUrl(false, c("clr_highlight_text")));
}

}  // namespace

// What extra must point to depends on controlType: a CButtonColor for STYLE_PUSH_BUTTON, a QString
// colour key for STYLE_LABEL; other types ignore it. The casts are unchecked, so a pointer to
// anything else is undefined behaviour. Null selects the defaults.
QString CStyleSheetCenter::getStyle(int controlType, void* extra)
{
    switch (controlType) {
        case STYLE_PUSH_BUTTON:
            return buttonStyle(static_cast<const CButtonColor*>(extra));
        case STYLE_CHECK_BOX:
            // Each piece fills its own markers before the pieces are joined, because %1 stands for
            // a different value in each.
            return QStringLiteral("QCheckBox{color:%1;spacing:4px;}QCheckBox:disabled{color:%2;}")
                       .arg(c("clr_text_default"), c("clr_text_disabled")) +
                   indicatorStyle("QCheckBox");
        // There is no indicator rule here: indicatorStyle() would draw a square box with a tick,
        // so the circle is left to Qt.
        case STYLE_RADIO_BUTTON:
            return QStringLiteral(
                       "QRadioButton{color:%1;spacing:4px;}QRadioButton:disabled{color:%2;}")
                .arg(c("clr_text_default"), c("clr_text_disabled"));
        // Styling the drop-down loses the native arrow, so one is added. The popup list is reached
        // through the descendant selector QAbstractItemView.
        case STYLE_COMBO_BOX:
            return QStringLiteral(
                       "QComboBox{background:%1;color:%2;border:1px solid %3;padding:0 4px;}"
                       "QComboBox:disabled{color:%4;background:%5;}"
                       "QComboBox::drop-down{border:0;width:16px;}"
                       "QComboBox QAbstractItemView{background:%1;color:%2;"
                       "selection-background-color:%6;selection-color:%7;}")
                       .arg(c("clr_edit_background"), c("clr_text_default"), c("clr_border"),
                            c("clr_text_disabled"), c("clr_background"), c("clr_highlight"),
                            c("clr_highlight_text")) +
                   arrowStyle(QStringLiteral("QComboBox::down-arrow"), "top",
                              c("clr_text_default"));
        // The selectors cover spin boxes and date or time edits alike. The up button's arrow asks
        // for "bottom" and the down button's for "top", as arrowStyle() expects the base edge.
        case STYLE_TIME_EDIT:
            return QStringLiteral(
                       "QAbstractSpinBox{background:%1;color:%2;border:1px solid %3;padding:0 2px;}"
                       "QAbstractSpinBox:disabled{color:%4;background:%5;}"
                       "QAbstractSpinBox::up-button{subcontrol-origin:border;"
                       "subcontrol-position:top right;width:14px;border-left:1px solid %3;}"
                       "QAbstractSpinBox::down-button{subcontrol-origin:border;"
                       "subcontrol-position:bottom right;width:14px;border-left:1px solid %3;}")
                       .arg(c("clr_edit_background"), c("clr_text_default"), c("clr_border"),
                            c("clr_text_disabled"), c("clr_background")) +
                   arrowStyle(QStringLiteral("QAbstractSpinBox::up-arrow"), "bottom",
                              c("clr_text_default")) +
                   arrowStyle(QStringLiteral("QAbstractSpinBox::down-arrow"), "top",
                              c("clr_text_default"));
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
            // An empty key counts as none, so a CSimpleTextWidget without a key gets the default
            // text colour.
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
            // A sheet without a selector applies to the widget it is set on and to its children as
            // well.
            return QStringLiteral("background:%1;").arg(c("clr_title_background"));
        // Carries the scroll bar rules too, so plain bars inside the tree take the theme from the
        // tree's own sheet.
        case STYLE_TREE_VIEW:
            return QStringLiteral(
                       "QTreeView{background:%1;color:%2;border:1px solid %3;outline:0;}"
                       "QTreeView::item:selected{background:%4;color:%5;}"
                       "QTreeView:disabled{color:%6;}")
                       .arg(c("clr_edit_background"), c("clr_text_default"), c("clr_border"),
                            c("clr_highlight"), c("clr_highlight_text"), c("clr_text_disabled")) +
                   indicatorStyle("QTreeView") + scrollBarStyle();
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
        // The sheet set on the box also reaches its child labels and buttons, hence the QLabel and
        // button rules; nullptr gives the buttons the default colours.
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
        // An unknown type yields an empty sheet, which clears the widget's own styling when set.
        default:
            return QString();
    }
}

}  // namespace UX
