// A check box takes its themed style sheet just before it is first polished
// in view, shown or sized; these tests check that a box kept hidden for a
// while looks and sizes like one shown from the start.
#include <gtest/gtest.h>

#include <QVBoxLayout>
#include <QWidget>

#include "ux/CCheckBox.h"
#include "ux/CGroupBox.h"
#include "ux/CStyleSheetCenter.h"
#include "ux/CUiResource.h"

namespace {

// Looked up anew on each call, so it follows the theme in force at that moment; a copy kept
// earlier does not.
QString themedSheet()
{
    return UX::CStyleSheetCenter::getStyle(UX::STYLE_CHECK_BOX);
}

// Both boxes carry the same caption in the same group, so any difference in size can only come
// from their styling.
class CheckBoxThemeTest : public ::testing::Test
{
protected:
    void SetUp() override
    {
        auto* layout = new QVBoxLayout(&window);
        auto* group = new UX::CGroupBox(QStringLiteral("复权"), &window);
        layout->addWidget(group);
        auto* inner = new QVBoxLayout(group);
        shown = new UX::CCheckBox(1, QStringLiteral("前复权"), group);
        kept = new UX::CCheckBox(2, QStringLiteral("前复权"), group);
        inner->addWidget(shown);
        inner->addWidget(kept);
        // Hidden explicitly, so that window.show() shows the other box but leaves this one out of
        // view.
        kept->hide();
    }
    // The theme is shared by the whole process, so it is put back here even when a test stops
    // early at a failed ASSERT.
    void TearDown() override { UX::CUiResource::setTheme(QStringLiteral("light")); }

    QWidget window;
    UX::CCheckBox* shown = nullptr;
    UX::CCheckBox* kept = nullptr;
};

TEST_F(CheckBoxThemeTest, ABoxShownLateLooksAndSizesLikeOneShownAtOnce)
{
    window.show();
    EXPECT_EQ(shown->styleSheet(), themedSheet());
    kept->show();
    EXPECT_EQ(kept->styleSheet(), themedSheet());
    EXPECT_EQ(kept->sizeHint(), shown->sizeHint());
    EXPECT_EQ(kept->minimumSizeHint(), shown->minimumSizeHint());
}

TEST_F(CheckBoxThemeTest, AHiddenBoxAskedForItsSizeAnswersWithItsThemedSize)
{
    window.show();
    // The size is asked for while the box is still hidden; that request alone has to apply the
    // sheet checked below.
    const QSize hidden = kept->sizeHint();
    EXPECT_EQ(hidden, shown->sizeHint());
    EXPECT_EQ(kept->styleSheet(), themedSheet());
}

TEST_F(CheckBoxThemeTest, ABoxShownAfterAThemeChangeTakesTheCurrentTheme)
{
    window.show();
    const QString light = themedSheet();
    ASSERT_TRUE(UX::CUiResource::setTheme(QStringLiteral("dark")));
    // If both themes gave the same sheet, the checks below would pass without proving anything.
    ASSERT_NE(themedSheet(), light);
    EXPECT_EQ(shown->styleSheet(), themedSheet()) << "a themed box follows the change";
    kept->show();
    EXPECT_EQ(kept->styleSheet(), themedSheet());
    ASSERT_TRUE(UX::CUiResource::setTheme(QStringLiteral("light")));
    EXPECT_EQ(kept->styleSheet(), light);
}

TEST(CheckBoxTheme, ABoxMovedToAnotherParentIsThemedWhenThatParentShows)
{
    QWidget first;
    QWidget second;
    auto* box = new UX::CCheckBox(3, QStringLiteral("日线数据"), &first);
    // The box moves before either window is shown, so showing its former parent must not matter.
    box->setParent(&second);
    first.show();
    second.show();
    EXPECT_TRUE(box->isVisible());
    EXPECT_EQ(box->styleSheet(), themedSheet());
}

}  // namespace
