#include <gtest/gtest.h>

#include <QAbstractButton>
#include <QApplication>
#include <QPointer>
#include <QTimer>
#include <memory>

#include "tests/support/EventWait.h"
#include "ux/CMessageBox.h"
#include "ux/CMessageTip.h"
#include "ux/CPushButton.h"

namespace {

TEST(MessageTipSeam, RecordsTipsInsteadOfShowingThem)
{
    UX::CPushButton anchor(5, QStringLiteral("开始补充"));
    UX::CMessageTipRecorder tips;
    UX::CMessageTip::showTip(&anchor, Qt::AlignBottom, QStringLiteral("请指定需要下载的周期"), 3,
                             300);
    // A null anchor is recorded like any other, and the duration and width may be left out.
    UX::CMessageTip::showTip(nullptr, 0, QStringLiteral("second"));

    ASSERT_EQ(tips.tips().size(), 2);
    EXPECT_EQ(tips.tips()[0].anchor.data(), &anchor);
    // 64 is the numeric value of Qt::AlignBottom (0x40).
    EXPECT_EQ(tips.tips()[0].alignment, 64);
    EXPECT_EQ(tips.tips()[0].text, QStringLiteral("请指定需要下载的周期"));
    EXPECT_EQ(tips.tips()[0].seconds, 3);
    EXPECT_EQ(tips.tips()[0].maxWidth, 300);
    EXPECT_EQ(tips.lastText(), QStringLiteral("second"));
    // Recording must not leave a live tip behind.
    EXPECT_EQ(UX::CMessageTip::currentTip(), nullptr);
}

TEST(MessageTipSeam, NestedRecordersStackAndRestore)
{
    UX::CMessageTipRecorder outer;
    {
        UX::CMessageTipRecorder inner;
        UX::CMessageTip::showTip(nullptr, 64, QStringLiteral("inner"));
        EXPECT_EQ(inner.tips().size(), 1);
    }
    UX::CMessageTip::showTip(nullptr, 64, QStringLiteral("outer"));
    // One entry, not two: the inner recorder kept its tip to itself, and its destruction made the
    // outer one current again.
    ASSERT_EQ(outer.tips().size(), 1);
    EXPECT_EQ(outer.lastText(), QStringLiteral("outer"));
}

TEST(MessageTip, ShowsUnderItsAnchorReplacesTheLastAndClosesItself)
{
    QWidget window;
    window.resize(400, 300);
    auto* anchor = new UX::CPushButton(5, QStringLiteral("补充"), &window);
    anchor->setGeometry(100, 100, 80, 22);
    window.show();

    UX::CMessageTip::showTip(anchor, Qt::AlignBottom, QStringLiteral("first"), 1, 300);
    QPointer<UX::CMessageTip> first = UX::CMessageTip::currentTip();
    ASSERT_TRUE(first);
    UX::CMessageTip::showTip(anchor, Qt::AlignBottom, QStringLiteral("请选择将要补充的股票"), 1,
                             300);
    QPointer<UX::CMessageTip> tip = UX::CMessageTip::currentTip();
    ASSERT_TRUE(tip);
    EXPECT_NE(tip.data(), first.data());
    EXPECT_TRUE(tip->isVisible());
    EXPECT_EQ(tip->text(), QStringLiteral("请选择将要补充的股票"));
    const QRect anchorRect(anchor->mapToGlobal(QPoint(0, 0)), anchor->size());
    EXPECT_GT(tip->y(), anchorRect.bottom());
    EXPECT_NEAR(tip->geometry().center().x(), anchorRect.center().x(), 1);
    EXPECT_LE(tip->width(), 300);

    EXPECT_TRUE(test::waitUntil([&] { return first.isNull(); }, 500));
    EXPECT_TRUE(test::waitUntil([&] { return tip.isNull(); }, 3000));
    EXPECT_EQ(UX::CMessageTip::currentTip(), nullptr);
}

TEST(MessageBoxSeam, RecordsBoxesAndAnswersFromTheScript)
{
    QWidget parent;
    UX::CMessageBoxRecorder boxes;
    // Answers are used up in the order pushed: No for the first box, Yes for the second. The third
    // finds the script empty and gets the fallback, Ok.
    boxes.pushAnswer(QMessageBox::No);
    boxes.pushAnswer(QMessageBox::Yes);

    const QString question = QStringLiteral("是否停止下载中的方案并开始下载本方案?");
    EXPECT_EQ(UX::CMessageBox::question(&parent, QStringLiteral("提示"), question,
                                        QMessageBox::Yes | QMessageBox::No),
              QMessageBox::No);
    EXPECT_EQ(UX::CMessageBox::question(&parent, QStringLiteral("提示"), question),
              QMessageBox::Yes);
    EXPECT_EQ(UX::CMessageBox::warning(&parent, QStringLiteral("错误"), QStringLiteral("下载错误")),
              QMessageBox::Ok);

    ASSERT_EQ(boxes.boxes().size(), 3);
    const UX::CMessageBoxRecord& first = boxes.boxes()[0];
    EXPECT_EQ(first.kind, UX::CMessageBoxRecord::Question);
    EXPECT_EQ(first.parent.data(), &parent);
    EXPECT_EQ(first.title, QStringLiteral("提示"));
    EXPECT_EQ(first.text, question);
    EXPECT_EQ(first.buttons, QMessageBox::Yes | QMessageBox::No);
    EXPECT_EQ(first.answer, QMessageBox::No);
    EXPECT_EQ(boxes.boxes()[2].kind, UX::CMessageBoxRecord::Warning);
    EXPECT_EQ(boxes.boxes()[2].text, QStringLiteral("下载错误"));
}

TEST(MessageBoxSeam, UnscriptedBoxesTakeTheSafeAnswer)
{
    UX::CMessageBoxRecorder boxes;
    struct Case
    {
        // With no script, the default button wins if it is among the offered buttons. Otherwise No
        // is taken over Yes, Cancel over Save and Retry over Ignore, while a lone Ok is simply
        // returned. In the last row Yes is the default but is not offered, so the answer is Ok.
        QMessageBox::StandardButtons buttons;
        QMessageBox::StandardButton defaultButton;
        QMessageBox::StandardButton expected;
    } cases[] = {
        {QMessageBox::Ok, QMessageBox::NoButton, QMessageBox::Ok},
        {QMessageBox::Yes | QMessageBox::No, QMessageBox::NoButton, QMessageBox::No},
        {QMessageBox::Yes | QMessageBox::No, QMessageBox::Yes, QMessageBox::Yes},
        {QMessageBox::Save | QMessageBox::Cancel, QMessageBox::NoButton, QMessageBox::Cancel},
        {QMessageBox::Retry | QMessageBox::Ignore, QMessageBox::NoButton, QMessageBox::Retry},
        {QMessageBox::Ok, QMessageBox::Yes, QMessageBox::Ok},  // default not among the buttons
    };
    for (const Case& c : cases) {
        EXPECT_EQ(UX::CMessageBox::information(nullptr, QStringLiteral("提示"), QString(),
                                               c.buttons, c.defaultButton),
                  c.expected);
    }
}

TEST(MessageBox, ShowsAModalBoxWithoutARecorder)
{
    // Must be queued before the call below, which blocks until the box is closed. The timer fires
    // inside the box's own event loop, when the box is already the active modal widget.
    QTimer::singleShot(0, [] {
        QWidget* box = QApplication::activeModalWidget();
        ASSERT_NE(box, nullptr);
        auto* mb = qobject_cast<QMessageBox*>(box);
        ASSERT_NE(mb, nullptr);
        EXPECT_EQ(mb->text(), QStringLiteral("下载完成"));
        // The click ends the modal loop, which lets information() return with Ok.
        mb->button(QMessageBox::Ok)->click();
    });
    EXPECT_EQ(
        UX::CMessageBox::information(nullptr, QStringLiteral("提示"), QStringLiteral("下载完成")),
        QMessageBox::Ok);
}

}  // namespace
