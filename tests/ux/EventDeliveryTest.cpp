/*
 * Follows events from a control up its chain of parents to the widget that handles them, with a
 * RecordingOwner noting what reaches each level. Events are set off by simulated input, by changes
 * from code or by calling deliverEvent directly; the tests then compare event id, sender id,
 * value, caption and data pointer. The receiver depends on where the control sits at that moment,
 * so some tests move controls or their containers between owners. An owner that reports an event
 * as handled stops it, one that does not lets it travel on, and a dialog ends the chain.
 */
#include <gtest/gtest.h>

#include <QApplication>
#include <QHBoxLayout>
#include <QTest>
#include <QTimer>
#include <memory>

#include "tests/ux/RecordingOwner.h"
#include "ux/CCheckBox.h"
#include "ux/CComboBox.h"
#include "ux/CCommonDialog.h"
#include "ux/CLineEdit.h"
#include "ux/CMediumNormalButton.h"
#include "ux/CPushButton.h"
#include "ux/CRadioButton.h"
#include "ux/EventId.h"

namespace {

// Each test gets a fresh, visible owner. Controls created under it are its children and are
// deleted with it when the fixture goes.
class EventDeliveryTest : public ::testing::Test
{
protected:
    void SetUp() override
    {
        owner = std::make_unique<RecordingOwner>();
        owner->resize(300, 200);
        owner->show();
    }

    std::unique_ptr<RecordingOwner> owner;
};

TEST_F(EventDeliveryTest, UserActionsDeliverEventIdValueAndCaption)
{
    auto* button = new UX::CMediumNormalButton(5, true, owner.get());
    button->setText(QStringLiteral("补充"));
    auto* box = new UX::CCheckBox(3, QString(), QStringLiteral("日线数据"), owner.get());
    auto* radio = new UX::CRadioButton(12, QStringLiteral("增量"), owner.get());
    // The owner is already on screen, and Qt leaves children added after that hidden until they
    // are shown themselves.
    for (QWidget* w :
         {static_cast<QWidget*>(button), static_cast<QWidget*>(box), static_cast<QWidget*>(radio)})
        w->show();

    QTest::mouseClick(button, Qt::LeftButton);
    // Clicked twice to get both directions: value 1 when the box becomes checked, 0 when it is
    // cleared.
    QTest::mouseClick(box, Qt::LeftButton);
    QTest::mouseClick(box, Qt::LeftButton);
    QTest::mouseClick(radio, Qt::LeftButton);

    const QList<DeliveredEvent> got = owner->controlEvents();
    ASSERT_EQ(got.size(), 4);
    struct Expect
    {
        int event, sender, value;
        QString text;
        // Held as a QWidget* and turned into void* only for the comparison. A void* has to be cast
        // back to the type it came from, and a class with several bases may have a different
        // address for each of them.
        QWidget* data;
    } expected[] = {
        {UX::EVENT_BUTTON_CLICKED, 5, 0, QStringLiteral("补充"), button},
        {UX::EVENT_CHECKBOX_TOGGLED, 3, 1, QStringLiteral("日线数据"), box},
        {UX::EVENT_CHECKBOX_TOGGLED, 3, 0, QStringLiteral("日线数据"), box},
        {UX::EVENT_RADIO_TOGGLED, 12, 1, QStringLiteral("增量"), radio},
    };
    for (int i = 0; i < 4; ++i) {
        SCOPED_TRACE(i);
        EXPECT_EQ(got[i].event, expected[i].event);
        EXPECT_EQ(got[i].sender, expected[i].sender);
        EXPECT_EQ(got[i].value, expected[i].value);
        EXPECT_EQ(got[i].text, expected[i].text);
        EXPECT_EQ(got[i].data, static_cast<void*>(expected[i].data));
    }
}

TEST_F(EventDeliveryTest, KeyboardToggleCountsAsUserToggle)
{
    auto* box = new UX::CCheckBox(7, QStringLiteral("定时下载"), owner.get());
    box->show();
    QTest::keyClick(box, Qt::Key_Space);
    ASSERT_EQ(owner->controlEvents().size(), 1);
    EXPECT_EQ(owner->controlEvents()[0].event, UX::EVENT_CHECKBOX_TOGGLED);
    EXPECT_EQ(owner->controlEvents()[0].value, 1);
}

// Only the user's own changes are reported for boxes and radios, so setChecked() and toggle() must
// stay silent. Combo boxes differ, as a later test shows.
TEST_F(EventDeliveryTest, ProgrammaticChecksDeliverNothing)
{
    auto* box = new UX::CCheckBox(0, QStringLiteral("分笔数据"), owner.get());
    auto* r1 = new UX::CRadioButton(0, QStringLiteral("最近1周"), owner.get());
    auto* r2 = new UX::CRadioButton(1, QStringLiteral("最近1月"), owner.get());
    box->setChecked(true);
    box->setChecked(false);
    box->toggle();
    r1->setChecked(true);
    r2->setChecked(true);
    EXPECT_TRUE(owner->controlEvents().isEmpty());
    // Both radios share a parent, which makes them exclusive: checking the second clears the first
    // even though no event is sent.
    EXPECT_FALSE(r1->isChecked());  // still one exclusive group
}

TEST_F(EventDeliveryTest, RadioGroupReportsOnlyTheRadioTheUserChecked)
{
    auto* r1 = new UX::CRadioButton(0, QStringLiteral("最近1周"), owner.get());
    auto* r2 = new UX::CRadioButton(3, QStringLiteral("自定义时段"), owner.get());
    r1->setChecked(true);
    r1->show();
    r2->show();

    // This click also switches r1 off, but only the radio that became checked is reported, hence a
    // single event.
    QTest::mouseClick(r2, Qt::LeftButton);
    QTest::mouseClick(r2, Qt::LeftButton);  // already checked: no toggle

    const QList<DeliveredEvent> got = owner->controlEvents();
    ASSERT_EQ(got.size(), 1);
    EXPECT_EQ(got[0].event, UX::EVENT_RADIO_TOGGLED);
    EXPECT_EQ(got[0].sender, 3);
    EXPECT_FALSE(r1->isChecked());
}

// Six steps give four events, one for each real change of index: 0 with the first item, 1 when
// set, 0 after the Up key and -1 with an empty text after clear(). Adding the second item and
// setting the same index again change nothing.
TEST_F(EventDeliveryTest, ComboDeliversEveryIndexChangeProgrammaticIncluded)
{
    auto* combo = new UX::CComboBox(10, owner.get());
    combo->show();
    combo->addItem(QStringLiteral("K线数据"));  // empty box: index becomes 0
    combo->addItem(QStringLiteral("财务数据"));
    combo->setCurrentIndex(1);
    combo->setCurrentIndex(1);  // no change
    QTest::keyClick(combo, Qt::Key_Up);
    combo->clear();

    const QList<DeliveredEvent> got = owner->controlEvents();
    ASSERT_EQ(got.size(), 4);
    const int values[] = {0, 1, 0, -1};
    const QString texts[] = {QStringLiteral("K线数据"), QStringLiteral("财务数据"),
                             QStringLiteral("K线数据"), QString()};
    for (int i = 0; i < 4; ++i) {
        SCOPED_TRACE(i);
        EXPECT_EQ(got[i].event, UX::EVENT_COMBOBOX_CHANGED);
        EXPECT_EQ(got[i].sender, 10);
        EXPECT_EQ(got[i].value, values[i]);
        EXPECT_EQ(got[i].text, texts[i]);
    }
}

TEST_F(EventDeliveryTest, LineEditReportsUserEditsOnly)
{
    auto* edit = new UX::CLineEdit(1, owner.get());
    edit->show();
    edit->setText(QStringLiteral("SH_600000"));
    EXPECT_TRUE(owner->controlEvents().isEmpty());
    // The event carries the whole new text and not just the typed character, which is added at the
    // end because setText() leaves the cursor there.
    QTest::keyClicks(edit, QStringLiteral("1"));
    ASSERT_EQ(owner->controlEvents().size(), 1);
    EXPECT_EQ(owner->controlEvents()[0].event, UX::EVENT_CONSUMED_3168);
    EXPECT_EQ(owner->controlEvents()[0].text, QStringLiteral("SH_6000001"));
}

TEST_F(EventDeliveryTest, ControlRebindsWhenReparented)
{
    RecordingOwner other;
    auto* button = new UX::CPushButton(9, QStringLiteral("全消"));
    // Without a parent there is nobody to deliver to, and deliverEvent() reports that by returning
    // false.
    EXPECT_EQ(button->parentDeliverer(), nullptr);
    EXPECT_FALSE(button->deliverEvent(UX::EVENT_BUTTON_CLICKED, 9, 0, QString(), nullptr));

    // Laid out into the owner: the layout re-parents it.
    auto* layout = new QHBoxLayout(owner.get());
    layout->addWidget(button);
    button->click();
    EXPECT_EQ(owner->controlEvents().size(), 1);

    button->setParent(&other);
    button->click();
    // Still one event: after the move the former owner must hear nothing more from the button.
    EXPECT_EQ(owner->controlEvents().size(), 1);
    ASSERT_EQ(other.controlEvents().size(), 1);
    EXPECT_EQ(other.controlEvents()[0].sender, 9);
    EXPECT_EQ(button->parentDeliverer(), &other);
}

TEST_F(EventDeliveryTest, PlainWidgetsBetweenControlAndOwnerAreSkippedAndFollowed)
{
    RecordingOwner other;
    auto* plain = new QWidget(owner.get());
    auto* inner = new QWidget(plain);
    auto* button = new UX::CPushButton(4, QStringLiteral("选择品种"), inner);
    button->click();
    EXPECT_EQ(owner->controlEvents().size(), 1);

    // Only the plain container moves; the button gets no parent change itself.
    plain->setParent(&other);
    button->click();
    EXPECT_EQ(owner->controlEvents().size(), 1);
    EXPECT_EQ(other.controlEvents().size(), 1);
}

TEST_F(EventDeliveryTest, HandledStopsAndPassedTravelsToTheNextOwner)
{
    // The chain is owner, then passing, then consuming; the flag says whether a level handles what
    // it gets. The first button's event is seen by passing and handled by owner. The second one's
    // ends at consuming, so the counts of the two levels above stay at 1.
    auto* passing = new RecordingOwner(owner.get(), false);
    auto* consuming = new RecordingOwner(passing, true);
    auto* viaPassing = new UX::CPushButton(1, passing);
    auto* viaConsuming = new UX::CPushButton(2, consuming);

    EXPECT_TRUE(viaPassing->deliverEvent(UX::EVENT_BUTTON_CLICKED, 1, 0, QString(), nullptr));
    EXPECT_TRUE(viaConsuming->deliverEvent(UX::EVENT_BUTTON_CLICKED, 2, 0, QString(), nullptr));

    ASSERT_EQ(passing->controlEvents().size(), 1);
    ASSERT_EQ(owner->controlEvents().size(), 1);
    EXPECT_EQ(owner->controlEvents()[0].sender, 1);
    EXPECT_EQ(consuming->controlEvents().size(), 1);

    // With nobody consuming at the top the control learns it went unhandled.
    RecordingOwner top(nullptr, false);
    auto* mid = new RecordingOwner(&top, false);
    auto* b = new UX::CPushButton(3, mid);
    EXPECT_FALSE(b->deliverEvent(UX::EVENT_BUTTON_CLICKED, 3, 0, QString(), nullptr));
    EXPECT_EQ(top.controlEvents().size(), 1);
}

// The sender is 0 although the field's id is 1, so a receiver can tell which widget got the focus
// only from the data pointer.
TEST_F(EventDeliveryTest, FocusInDeliversEventZeroWithTheWidget)
{
    auto* edit = new UX::CLineEdit(1, owner.get());
    edit->show();
    QApplication::setActiveWindow(owner.get());
    // Activating the window may already have recorded something, so the list is emptied just
    // before the focus event is sent by hand.
    owner->events.clear();
    QFocusEvent focus(QEvent::FocusIn, Qt::TabFocusReason);
    QApplication::sendEvent(edit, &focus);
    ASSERT_FALSE(owner->events.isEmpty());
    EXPECT_EQ(owner->events.last().event, UX::EVENT_FOCUS_IN);
    EXPECT_EQ(owner->events.last().sender, 0);
    EXPECT_EQ(owner->events.last().data, static_cast<void*>(static_cast<QWidget*>(edit)));
}

TEST_F(EventDeliveryTest, DeliverersWithoutWidgetUseTheirGivenParent)
{
    // This deliverer is no widget and has no parent widgets to search, so it relies on the pointer
    // it was given. Once that is set to null, the same call goes unhandled.
    UX::CEventDeliverer delegate(owner.get());
    EXPECT_TRUE(delegate.deliverEvent(UX::EVENT_TABLE_CHECKBOX_TOGGLED, 1, 1, QStringLiteral("7"),
                                      nullptr));
    ASSERT_EQ(owner->controlEvents().size(), 1);
    EXPECT_EQ(owner->controlEvents()[0].text, QStringLiteral("7"));
    delegate.setParentDeliverer(nullptr);
    EXPECT_FALSE(delegate.deliverEvent(UX::EVENT_TABLE_CHECKBOX_TOGGLED, 1, 1, QString(), nullptr));
}

// A dialog whose subclass sees the frame's close button before the base.
class ClosingDialog : public UX::CCommonDialog
{
public:
    using UX::CCommonDialog::CCommonDialog;
    bool handleEvent(int event, int sender, int value, QString text, void* data) override
    {
        // Noted before the base class runs, because the base may close the dialog in response.
        seen.append({event, sender, value, text, data});
        return UX::CCommonDialog::handleEvent(event, sender, value, text, data);
    }
    QList<DeliveredEvent> seen;
};

TEST_F(EventDeliveryTest, DialogEndsTheChain)
{
    auto* dialog = new ClosingDialog(owner.get());
    auto* inner = new RecordingOwner(nullptr, false);
    dialog->setInnerWidget(inner);
    auto* button = new UX::CPushButton(6, QStringLiteral("取消"), inner);

    // The inner widget passes the event on and the dialog sees it without handling it. The
    // dialog's parent must not receive it, so the result is false.
    EXPECT_FALSE(button->deliverEvent(UX::EVENT_BUTTON_CLICKED, 6, 0, QString(), nullptr));
    EXPECT_EQ(inner->controlEvents().size(), 1);
    EXPECT_EQ(dialog->seen.size(), 1);
    EXPECT_TRUE(owner->controlEvents().isEmpty());
}

TEST_F(EventDeliveryTest, FrameCloseButtonDeliversFiveFromOneHundredOneAndRejects)
{
    ClosingDialog dialog;
    dialog.setTitle(QStringLiteral("数据中心"));
    dialog.show();
    ASSERT_TRUE(dialog.isVisible());
    QTest::mouseClick(dialog.closeButton(), Qt::LeftButton);

    ASSERT_EQ(dialog.seen.size(), 1);
    EXPECT_EQ(dialog.seen[0].event, UX::EVENT_BUTTON_CLICKED);
    // The frame's close button reports like any other button, with sender 101. The base class then
    // closes the dialog as rejected.
    EXPECT_EQ(dialog.seen[0].sender, 101);
    EXPECT_FALSE(dialog.isVisible());
    EXPECT_EQ(dialog.result(), QDialog::Rejected);
    EXPECT_EQ(dialog.title(), QStringLiteral("数据中心"));
}

// A dialog that reads a closed frame as "cancelled" (1), as an editor whose 0
// means "confirmed" must.
class CancelCodeDialog : public UX::CCommonDialog
{
public:
    // done(1) closes the dialog and makes exec() return 1, where the base reject() would return 0.
    void reject() override { done(1); }
};

TEST_F(EventDeliveryTest, ClosedFrameReachesAnOverriddenReject)
{
    CancelCodeDialog dialog;
    // exec() blocks, so the click is queued first and runs once the dialog's own event loop
    // starts. Without it the test would never return.
    QTimer::singleShot(0, &dialog, [&dialog] { dialog.closeButton()->click(); });
    EXPECT_EQ(dialog.exec(), 1);
}

TEST_F(EventDeliveryTest, DestroyingAnOwnerWithLiveControlsIsSafe)
{
    auto* doomed = new RecordingOwner(owner.get());
    auto* plain = new QWidget(doomed);
    auto* combo = new UX::CComboBox(1, plain);
    combo->addItem(QStringLiteral("a"));
    auto* edit = new UX::CLineEdit(2, plain);
    doomed->show();
    // With the focus on the field and an item in the combo box, both controls still have state to
    // give up while their owner is being destroyed. Nothing from that may surface at the outer
    // owner.
    edit->setFocus();
    delete doomed;
    EXPECT_TRUE(owner->controlEvents().isEmpty());
}

}  // namespace
