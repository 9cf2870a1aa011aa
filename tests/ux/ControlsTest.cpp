/*
 * Checks the basic controls and helpers of the UX library: labels, theme resources, string keys,
 * the date edit, the list layout, the common dialog, buttons, scroll bars and centring. Most cases
 * build a control, change it and compare texts, style sheets or geometry with exact values. Theme
 * and scale belong to the whole process, so cases that change them set them back before they end.
 * Layout cases show the widget and process pending events before they measure, as geometry is not
 * settled earlier.
 */
#include <gtest/gtest.h>

#include <QApplication>
#include <QCalendarWidget>
#include <QGuiApplication>
#include <QLayout>
#include <QScreen>
#include <QTest>
#include <QTreeView>
#include <cstdlib>

#include "tests/ux/RecordingOwner.h"
#include "ux/CCommonDialog.h"
#include "ux/CMediumNormalButton.h"
#include "ux/CSimpleTextWidget.h"
#include "ux/CSoftCalendarLineEdit.h"
#include "ux/CStandScrollBar.h"
#include "ux/CStyleSheetCenter.h"
#include "ux/CUiResource.h"
#include "ux/CWidgetList.h"
#include "ux/EventId.h"
#include "ux/UXString.h"
#include "ux/WidgetUtil.h"

namespace {

// The limit counts the dots too: ten digits with limit 6 become three digits plus "...". With
// limit 2 there is no room for dots, so "abc" is cut to "ab". The uncut text stays available
// through fullText.
TEST(SimpleTextWidget, CutsLongTextsAndKeepsTheFullOne)
{
    UX::CSimpleTextWidget label;
    const QString status = QStringLiteral("正在下载K线数据:1... 3/10");
    label.setText(status, 100000);
    EXPECT_EQ(label.text(), status);
    label.setText(QStringLiteral("0123456789"), 6);
    EXPECT_EQ(label.text(), QStringLiteral("012..."));
    EXPECT_EQ(label.fullText(), QStringLiteral("0123456789"));
    label.setText(QStringLiteral("abc"), 2);
    EXPECT_EQ(label.text(), QStringLiteral("ab"));
    label.setText(QString(), 100000);
    EXPECT_TRUE(label.text().isEmpty());
}

// The label is given a colour key, not a colour, so a theme change has to rewrite the sheet of a
// label that already exists.
TEST(SimpleTextWidget, ColourKeyFollowsTheTheme)
{
    UX::CSimpleTextWidget status(QString(), QStringLiteral("clr_global_rise"));
    const QString rise = UX::CUiResource::colorName(QStringLiteral("clr_global_rise"));
    EXPECT_TRUE(status.styleSheet().contains(rise));
    ASSERT_TRUE(UX::CUiResource::setTheme(QStringLiteral("dark")));
    const QString darkRise = UX::CUiResource::colorName(QStringLiteral("clr_global_rise"));
    // Without two different colours the next check would pass even if the label had ignored the
    // change.
    EXPECT_NE(darkRise, rise);
    EXPECT_TRUE(status.styleSheet().contains(darkRise));
    // The theme is shared by the process; left dark, it would leak into the tests that follow.
    UX::CUiResource::setTheme(QStringLiteral("light"));

    status.setFixFont();
    EXPECT_EQ(status.font().pixelSize(),
              UX::CUiResource::getFont(QStringLiteral("fnt_default_normal_fix")).pixelSize());
}

// Unknown keys must give a usable fallback, not an error: an invalid colour, the name
// "transparent" for style sheets, size 0, the application font and an empty style.
TEST(UiResource, KnownAndUnknownKeys)
{
    for (const char* key : {"clr_text_default", "clr_global_rise", "clr_btn_background_color",
                            "clr_disable_color", "clr_table_background", "clr_table_background2"})
        EXPECT_TRUE(UX::CUiResource::getColor(QString::fromLatin1(key)).isValid()) << key;
    EXPECT_FALSE(UX::CUiResource::getColor(QStringLiteral("clr_nothing")).isValid());
    EXPECT_EQ(UX::CUiResource::colorName(QStringLiteral("clr_nothing")),
              QStringLiteral("transparent"));
    EXPECT_GT(UX::CUiResource::getSize(
                  QStringLiteral("ic_siz_advanced_data_set_data_solution_dialog_width")),
              0);
    EXPECT_EQ(UX::CUiResource::getSize(QStringLiteral("ic_siz_nothing")), 0);
    EXPECT_EQ(UX::CUiResource::getFont(QStringLiteral("fnt_nothing")), QApplication::font());
    EXPECT_FALSE(UX::CStyleSheetCenter::getStyle(5, nullptr).isEmpty());
    EXPECT_TRUE(UX::CStyleSheetCenter::getStyle(9999, nullptr).isEmpty());
}

TEST(UiResource, ScaleResizesFixedFontsOfLiveWidgets)
{
    UX::CSimpleTextWidget label(QStringLiteral("周期选项:"));
    label.setFixFont();
    const int base = label.font().pixelSize();
    UX::CUiResource::setScale(2.0);
    EXPECT_EQ(label.font().pixelSize(), base * 2);
    // Checks the way back and also restores the process-wide scale for later tests.
    UX::CUiResource::setScale(1.0);
    EXPECT_EQ(label.font().pixelSize(), base);
}

// A key is the market followed by the code with nothing between or removed, so "IF" and "IF2406"
// give "IFIF2406" with the letters repeated.
TEST(UXString, KeysAndUtf8)
{
    EXPECT_EQ(UX::kxStockKey(QStringLiteral("SH"), QStringLiteral("600000")),
              QStringLiteral("SH600000"));
    EXPECT_EQ(UX::kxStockKey(std::string("SZ"), std::string("000001")), "SZ000001");
    EXPECT_EQ(UX::kxStockKey("IF", "IF2406"), QStringLiteral("IFIF2406"));
    // The pseudo market ZJ in front of a market name leaves the market once dropped.
    EXPECT_EQ(UX::kxStockKey(QStringLiteral("ZJ"), QStringLiteral("SH")).mid(2),
              QStringLiteral("SH"));

    // Twelve bytes, three to a character, that must become four characters; reading them as
    // Latin-1 would give twelve.
    const std::string utf8 = "\xe6\x95\xb0\xe6\x8d\xae\xe4\xb8\xad\xe5\xbf\x83";
    EXPECT_EQ(UX::sToQs(utf8), QStringLiteral("数据中心"));
    // The explicit length keeps the zero byte inside the string; a conversion that stopped at it
    // would give size 1 instead of 3.
    EXPECT_EQ(UX::sToQs(std::string("a\0b", 3)).size(), 3);
    EXPECT_TRUE(UX::sToQs(std::string()).isEmpty());
}

// Single-digit months and days are accepted, but the separator must be '-'. Dates missing from the
// calendar give a null date: 29 February exists in 2024 and not in 2023. Empty text gives a null
// date as well.
TEST(SoftCalendarLineEdit, ReadsDatesFromItsText)
{
    UX::CSoftCalendarLineEdit edit(1);
    struct Case
    {
        const char* text;
        QDate expected;
    } cases[] = {
        {"2024-03-05", QDate(2024, 3, 5)},
        {"2024-3-5", QDate(2024, 3, 5)},
        {"2024-02-29", QDate(2024, 2, 29)},
        {"2023-02-29", QDate()},
        {"2024-13-01", QDate()},
        {"2024/03/05", QDate()},
        {"", QDate()},
    };
    for (const Case& c : cases) {
        edit.setText(QString::fromLatin1(c.text));
        EXPECT_EQ(edit.date(), c.expected) << c.text;
    }
    edit.setInputMask(QStringLiteral("0000-00-00"));
    const QDateTime now(QDate(2024, 6, 14), QTime(10, 30, 15));
    edit.setDateTime(now);
    EXPECT_EQ(edit.text(), QStringLiteral("2024-06-14"));
    // The text shows the day alone, so 10:30:15 can come back just because the edit keeps the time
    // apart from its text.
    EXPECT_EQ(edit.dateTime(), now);
}

// The second argument decides about a date already entered. With false, 20 June stays although the
// calendar now ends on 15 June; with true it is pulled back to the 15th.
TEST(SoftCalendarLineEdit, MaximumDateLimitsTheCalendarAndClampsOnRequest)
{
    UX::CSoftCalendarLineEdit edit(2);
    edit.setDate(QDate(2024, 6, 20));
    edit.setMaximumDate(QDate(2024, 6, 15), false);
    EXPECT_EQ(edit.date(), QDate(2024, 6, 20));
    EXPECT_EQ(edit.calendar()->maximumDate(), QDate(2024, 6, 15));
    edit.setMaximumDate(QDate(2024, 6, 15), true);
    EXPECT_EQ(edit.date(), QDate(2024, 6, 15));
}

// A pick closes the calendar, writes the date and sends one event with the control's id and the
// new text.
TEST(SoftCalendarLineEdit, PickingADayDeliversNinetyEight)
{
    RecordingOwner owner;
    auto* edit = new UX::CSoftCalendarLineEdit(3, &owner);
    edit->setMaximumDate(QDate(2024, 6, 15), true);
    owner.show();
    edit->showCalendar();
    ASSERT_TRUE(edit->calendar()->isVisible());
    // Emitting the signal stands in for a mouse click, so the test does not depend on where the
    // day is drawn.
    emit edit->calendar()->clicked(QDate(2024, 6, 3));
    EXPECT_FALSE(edit->calendar()->isVisible());
    EXPECT_EQ(edit->text(), QStringLiteral("2024-06-03"));
    emit edit->calendar()->clicked(QDate(2024, 6, 30));  // after the maximum: refused
    EXPECT_EQ(edit->text(), QStringLiteral("2024-06-03"));

    // Exactly one event: neither setting the maximum nor the refused day may send any. The
    // assertion also guards the indexing below.
    ASSERT_EQ(owner.controlEvents().size(), 1);
    EXPECT_EQ(owner.controlEvents()[0].event, UX::EVENT_CONSUMED_98);
    EXPECT_EQ(owner.controlEvents()[0].sender, 3);
    EXPECT_EQ(owner.controlEvents()[0].text, QStringLiteral("2024-06-03"));

    // A disabled edit must ignore the request to open its calendar.
    edit->setEnabled(false);
    edit->showCalendar();
    EXPECT_FALSE(edit->calendar()->isVisible());
}

class WidgetListTest : public ::testing::Test
{
protected:
    // The widget is created without a parent; the list it is added to becomes its parent and so
    // deletes it.
    static QWidget* fixedSized(int w, int h)
    {
        auto* widget = new QWidget;
        widget->setFixedSize(w, h);
        return widget;
    }
};

// The margins are 10 on the left and 5 on the other sides, leaving a height of 60 - 10 = 50. Three
// fixed widgets of 20 follow the left margin, so the fill starts at 10 + 60 = 70 and is 200 - 70 -
// 5 = 125 wide. The centred child sits at y = 5 + 20 = 25.
TEST_F(WidgetListTest, AnchorsPlaceChildrenAcrossTheList)
{
    UX::CWidgetList row(Qt::Horizontal);
    row.setMargin(10, 5, 5, 5);
    QWidget* begin = fixedSized(20, 10);
    QWidget* center = fixedSized(20, 10);
    QWidget* end = fixedSized(20, 10);
    auto* fill = new QWidget;
    fill->setMinimumWidth(20);
    row.addFixedWidget(begin, UX::ANCHOR_BEGIN);
    row.addFixedWidget(center, UX::ANCHOR_CENTER);
    row.addFixedWidget(end, UX::ANCHOR_END);
    row.addStretchWidget(fill, 1, UX::ANCHOR_FILL);
    row.resize(200, 60);
    row.show();
    QApplication::processEvents();

    EXPECT_EQ(begin->parentWidget(), &row);
    EXPECT_EQ(begin->geometry(), QRect(10, 5, 20, 10));
    EXPECT_EQ(center->y(), 5 + (50 - 10) / 2);
    // QRect::bottom() is the last row inside the rectangle, y + height - 1, hence the extra -1.
    EXPECT_EQ(end->geometry().bottom(), 60 - 5 - 1);
    EXPECT_EQ(fill->geometry(), QRect(70, 5, 200 - 70 - 5, 50));
}

// The fixed space comes off first: 210 - 10 = 200, shared 1 to 3 as 50 and 150. The second widget
// then starts at 50 + 10 = 60.
TEST_F(WidgetListTest, StretchFactorsAndSpacesShareTheLength)
{
    UX::CWidgetList column(Qt::Vertical);
    auto* a = new QWidget;
    auto* b = new QWidget;
    column.addStretchWidget(a, 1);
    column.addFixedSpace(10);
    column.addStretchWidget(b, 3);
    column.resize(50, 210);
    column.show();
    QApplication::processEvents();
    EXPECT_EQ(a->height(), 50);
    EXPECT_EQ(b->height(), 150);
    EXPECT_EQ(b->y(), 60);
    // The space counts as an entry, next to the two widgets.
    EXPECT_EQ(column.count(), 3);
    EXPECT_TRUE(column.removeWidget(a));
    // A widget already taken out is reported as not found.
    EXPECT_FALSE(column.removeWidget(a));
}

// The hidden first widget keeps its 30 pixels and the hidden second gives its up, so the last one
// lands at x = 30. It would be at 60 if both kept their place and at 0 if neither did.
TEST_F(WidgetListTest, HiddenChildKeepsItsPlaceOnlyWhenAsked)
{
    UX::CWidgetList row(Qt::Horizontal);
    QWidget* kept = fixedSized(30, 10);
    QWidget* dropped = fixedSized(30, 10);
    QWidget* last = fixedSized(30, 10);
    row.addFixedWidget(kept, UX::ANCHOR_BEGIN, true);
    row.addFixedWidget(dropped, UX::ANCHOR_BEGIN, false);
    row.addFixedWidget(last, UX::ANCHOR_BEGIN);
    // Takes up the spare width, so the position of the last widget depends on the fixed ones
    // alone.
    row.addStretchSpace(1);
    row.resize(200, 20);
    row.show();
    kept->hide();
    dropped->hide();
    QApplication::processEvents();
    EXPECT_EQ(last->x(), 30);
}

// Setting a second inner widget takes the first out of the layout but leaves it a child of the
// content area, which still deletes it with the dialog.
TEST(CommonDialog, InnerWidgetFillsTheContentAreaAndKeepsItsEvents)
{
    UX::CCommonDialog dialog;
    auto* first = new RecordingOwner;
    auto* second = new RecordingOwner;
    dialog.setInnerWidget(first);
    dialog.setInnerWidget(second);
    dialog.setFixedSize(550, 410);
    dialog.show();
    QApplication::processEvents();

    EXPECT_EQ(dialog.innerWidget(), second);
    EXPECT_EQ(dialog.contentArea()->layout()->count(), 1);
    EXPECT_EQ(first->parentWidget(), dialog.contentArea());  // still owned
    EXPECT_EQ(second->width(), dialog.contentArea()->width());
    // bottom() is the title bar's last row, so the content must begin on the very next one.
    EXPECT_EQ(dialog.contentArea()->y(), dialog.titleBar()->geometry().bottom() + 1);
    // The inner widget's direct parent is the content area, yet looking for an event receiver from
    // there must lead to the dialog. The cast makes both sides the same pointer type for the
    // comparison.
    EXPECT_EQ(UX::castEventDeliverer(second->parentWidget()),
              static_cast<UX::CEventDeliverer*>(&dialog));
    // The dialog lives on the stack, so deleting it on close would free memory that was not
    // allocated on the heap.
    EXPECT_FALSE(dialog.testAttribute(Qt::WA_DeleteOnClose));

    // Null empties the content area without putting a new widget in.
    dialog.setInnerWidget(nullptr);
    EXPECT_EQ(dialog.contentArea()->layout()->count(), 0);
}

// The constructor's second argument turns keyboard focus off. Custom colours must reach the style
// sheet as resolved names, not as keys, and setDefaultStyle must bring back the default set.
TEST(Buttons, MediumButtonKeepsFocusAwayAndCarriesColours)
{
    UX::CMediumNormalButton button(5, true);
    EXPECT_EQ(button.focusPolicy(), Qt::NoFocus);
    EXPECT_GE(button.sizeHint().width(), 80);
    UX::CMediumNormalButton focusable(6, false);
    EXPECT_NE(focusable.focusPolicy(), Qt::NoFocus);

    const QString grey = QStringLiteral("clr_btn_background_color");
    const UX::CButtonColor colours(grey, grey, grey, QStringLiteral("clr_disable_color"));
    button.setButtonColor(colours);
    EXPECT_EQ(button.buttonColor(), colours);
    EXPECT_TRUE(button.styleSheet().contains(
        QStringLiteral(":hover{background:%1").arg(UX::CUiResource::colorName(grey))));
    button.setDefaultStyle();
    EXPECT_EQ(button.buttonColor(), UX::CButtonColor::defaultColors());
}

// The button's colour keys are the same before and after the theme change, so a shortcut that
// skips equal colours would leave the old sheet in place. The sheet has to follow the theme in
// both directions.
TEST(Buttons, ColoursAskedForAgainAfterAThemeChangeKeepTheNewThemesSheet)
{
    UX::CMediumNormalButton button(5, true);
    const QString light = button.styleSheet();
    ASSERT_TRUE(UX::CUiResource::setTheme(QStringLiteral("dark")));
    button.setDefaultStyle();
    const QString dark = UX::CStyleSheetCenter::getStyle(UX::STYLE_PUSH_BUTTON);
    // Makes sure the two themes really differ, or the comparisons below would prove nothing.
    EXPECT_NE(dark, light);
    EXPECT_EQ(button.styleSheet(), dark);
    ASSERT_TRUE(UX::CUiResource::setTheme(QStringLiteral("light")));
    button.setDefaultStyle();
    EXPECT_EQ(button.styleSheet(), light);
}

// The two flags choose the vertical and the horizontal bar separately. A repeated call must keep a
// bar already attached, as the unchanged pointer shows, and add the missing one. A plain widget or
// null is refused with false.
TEST(StandScrollBar, AttachesToScrollAreasOnly)
{
    QWidget panel;
    auto* view = new QTreeView(&panel);
    EXPECT_TRUE(UX::CStandScrollBar::attachWidget(&panel, view, true, false));
    EXPECT_NE(qobject_cast<UX::CStandScrollBar*>(view->verticalScrollBar()), nullptr);
    EXPECT_EQ(qobject_cast<UX::CStandScrollBar*>(view->horizontalScrollBar()), nullptr);
    QScrollBar* bar = view->verticalScrollBar();
    EXPECT_TRUE(UX::CStandScrollBar::attachWidget(&panel, view, true, true));
    EXPECT_EQ(view->verticalScrollBar(), bar);  // not replaced twice
    EXPECT_NE(qobject_cast<UX::CStandScrollBar*>(view->horizontalScrollBar()), nullptr);
    EXPECT_FALSE(UX::CStandScrollBar::attachWidget(&panel, &panel, true, true));
    EXPECT_FALSE(UX::CStandScrollBar::attachWidget(&panel, nullptr, true, true));
}

}  // namespace

namespace {

TEST(WidgetCenterScreen, CentresOnTheReferenceScreen)
{
    QWidget reference;
    reference.show();
    QWidget dialog;
    // Odd sizes cannot always be centred exactly in whole pixels, which is why the checks below
    // allow a difference of 1.
    dialog.resize(201, 101);
    UX::widgetCenterScreen(&reference, &dialog);
    const QRect area = QGuiApplication::primaryScreen()->availableGeometry();
    EXPECT_LE(std::abs(dialog.frameGeometry().center().x() - area.center().x()), 1);
    EXPECT_LE(std::abs(dialog.frameGeometry().center().y() - area.center().y()), 1);
    UX::widgetCenterScreen(nullptr, &dialog);  // primary screen
    // Passes if the call simply returns: a null dialog leaves nothing to move.
    UX::widgetCenterScreen(&reference, nullptr);
}

}  // namespace
