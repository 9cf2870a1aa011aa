// A combo box given a font before its popup exists builds the popup only when
// it first opens; it must size and open as one whose popup was built at once.
#include <gtest/gtest.h>

#include <QAbstractItemView>
#include <QWidget>

#include "ux/CComboBox.h"

namespace {

QFont bigFont()
{
    QFont f;
    f.setPointSize(20);
    return f;
}

UX::CComboBox* newCombo(QWidget* parent)
{
    auto* combo = new UX::CComboBox(1, parent);
    combo->addItems({QStringLiteral("日线"), QStringLiteral("1分钟线数据很长的名字")});
    return combo;
}

TEST(ComboBoxFont, AFontSetBeforeThePopupReachesTheSizeAndThePopup)
{
    QWidget window;
    // As in a framework dialog: a style sheet above the box.
    window.setStyleSheet(QStringLiteral("QDialog{background:#ffffff;}"));
    // The reference has its popup built before the font change.
    UX::CComboBox* reference = newCombo(&window);
    reference->view();
    reference->setFont(bigFont());
    const QSize hint = reference->sizeHint();
    const QSize minimum = reference->minimumSizeHint();

    enum EFirst { kNothing, kSized, kViewAfterFont };
    for (EFirst first : {kNothing, kSized, kViewAfterFont}) {
        SCOPED_TRACE(first);
        UX::CComboBox* combo = newCombo(&window);
        if (first == kSized) {
            EXPECT_NE(combo->sizeHint(), hint);
        }
        combo->setFont(bigFont());
        if (first == kViewAfterFont)
            combo->view();  // builds the popup before the box is ever sized or shown
        EXPECT_EQ(combo->sizeHint(), hint);
        EXPECT_EQ(combo->minimumSizeHint(), minimum);

        window.show();
        combo->showPopup();
        ASSERT_TRUE(combo->view()->isVisible());
        EXPECT_EQ(combo->view()->window()->font(), bigFont());
        EXPECT_EQ(combo->view()->font(), reference->view()->font());
        combo->hidePopup();

        // Later changes reach the built popup at once.
        QFont small = bigFont();
        small.setPointSize(9);
        combo->setFont(small);
        EXPECT_EQ(combo->view()->window()->font(), small);
        window.hide();
    }
}

}  // namespace
