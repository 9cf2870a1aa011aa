// The client's desktop on any platform: Chinese calendars and Qt texts, and the theme's
// fonts in pixels whatever the screen's resolution.
#include <gtest/gtest.h>

#include <QApplication>
#include <QCalendarWidget>
#include <QDialogButtonBox>
#include <QFontInfo>
#include <QLabel>
#include <QPushButton>
#include <QToolButton>

#include "ux/CDesktopSetup.h"
#include "ux/CSoftCalendarLineEdit.h"
#include "ux/CUiResource.h"

namespace {

TEST(DesktopSetup, CalendarsAndStandardButtonsReadChinese)
{
    ASSERT_TRUE(UX::CDesktopSetup::apply()) << "no Qt translations in "
                                            << UX::CDesktopSetup::translationsPath().toStdString();
    EXPECT_TRUE(UX::CDesktopSetup::apply());  // once is enough, twice does no harm
    EXPECT_EQ(QLocale().name(), QStringLiteral("zh_CN"));

    UX::CSoftCalendarLineEdit edit;
    QCalendarWidget* calendar = edit.calendar();
    calendar->setCurrentPage(2024, 12);
    auto* month = calendar->findChild<QToolButton*>(QStringLiteral("qt_calendar_monthbutton"));
    ASSERT_TRUE(month);
    EXPECT_EQ(month->text(), QStringLiteral("十二月"));
    EXPECT_EQ(calendar->locale().dayName(1, QLocale::ShortFormat), QStringLiteral("周一"));

    const struct
    {
        QDialogButtonBox::StandardButton button;
        const char* text;
    } buttons[] = {
        {QDialogButtonBox::Ok, "确定"},
        {QDialogButtonBox::Cancel, "取消"},
        {QDialogButtonBox::Close, "关闭"},
        {QDialogButtonBox::Yes, "是(Y)"},
        {QDialogButtonBox::No, "否(N)"},
    };
    QDialogButtonBox box;
    for (const auto& b : buttons) {
        box.setStandardButtons(b.button);
        ASSERT_TRUE(box.button(b.button));
        EXPECT_EQ(box.button(b.button)->text().remove(QLatin1Char('&')),
                  QString::fromUtf8(b.text));
    }
}

TEST(DesktopSetup, ThemeFontsArePixelSized)
{
    UX::CDesktopSetup::apply();
    const struct
    {
        const char* key;
        int pixels;
        QString family;
        bool bold;
    } fonts[] = {
        {"fnt_default_normal", 12, UX::CUiResource::defaultFamily(), false},
        {"fnt_default_normal_fix", 12, UX::CUiResource::fixedFamily(), false},
        {"fnt_default_small", 11, UX::CUiResource::defaultFamily(), false},
        {"fnt_default_title", 13, UX::CUiResource::defaultFamily(), true},
    };
    for (const auto& f : fonts) {
        const QFont font = UX::CUiResource::getFont(QString::fromLatin1(f.key));
        EXPECT_EQ(font.pixelSize(), f.pixels) << f.key;
        EXPECT_EQ(font.pointSize(), -1) << f.key << ": points follow the screen";
        EXPECT_EQ(font.bold(), f.bold) << f.key;
        // The family is installed, not replaced by whatever the system offers.
        const QFontInfo drawn(font);
        EXPECT_EQ(drawn.family(), f.family) << f.key;
        EXPECT_EQ(drawn.pixelSize(), f.pixels) << f.key;
    }

    // A control that sets no font of its own draws in the default UI font, at every scale.
    QLabel plain(QStringLiteral("周期选项:"));
    EXPECT_EQ(QFontInfo(plain.font()).pixelSize(), 12);
    EXPECT_EQ(QFontInfo(plain.font()).family(), UX::CUiResource::defaultFamily());
    UX::CUiResource::setScale(1.5);
    EXPECT_EQ(QApplication::font().pixelSize(), 18);
    EXPECT_EQ(QFontInfo(plain.font()).pixelSize(), 18);
    UX::CUiResource::setScale(1.0);
    EXPECT_EQ(QFontInfo(plain.font()).pixelSize(), 12);
}

}  // namespace
