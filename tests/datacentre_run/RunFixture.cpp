/*
 * Drives the data-centre dialog for the run tests and reads back what its status line, start
 * button and progress bar show. SetUp opens the dialog first, because the signal spy needs its
 * widget. A test then calls startWith, which returns once the worker's call has reached the data
 * source, and after that report, which fires through that call's callback and flushes the events,
 * so that the readers see the updated controls.
 */
#include "tests/datacentre_run/RunFixture.h"

#include "ux/CLineEdit.h"
#include "ux/CMediumNormalButton.h"
#include "ux/CProgressBar.h"
#include "ux/CSimpleTextWidget.h"

namespace test {

void DataCentreRunTest::SetUp()
{
    open();
    m_finished =
        std::make_unique<QSignalSpy>(widget(), &DM::CSupplementDataWidget::sigDeleverEvent);
}

::testing::AssertionResult DataCentreRunTest::startWith(const char* instrument,
                                                        const std::string& name, int n)
{
    probe().stockEdit()->setText(QString::fromUtf8(instrument));
    start();
    // The worker makes its call on its own time, so the test waits for it. A missing call becomes
    // a failed assertion that names the call and its number.
    if (!ds->waitForCount(name, n))
        return ::testing::AssertionFailure() << "no call " << n << " of " << name;
    return ::testing::AssertionSuccess();
}

void DataCentreRunTest::report(const std::string& name, int a, int b, const std::string& text,
                               int index)
{
    ds->fireFromThread(name, a, b, text, index);
    test::flushEvents();
}

QString DataCentreRunTest::status() const
{
    return probe().statusLine()->fullText();
}

bool DataCentreRunTest::statusShown() const
{
    // isHidden tells whether the control itself was hidden, whereas isVisible would also be false
    // when a parent window is not on screen.
    return !probe().statusLine()->isHidden();
}

QString DataCentreRunTest::startText() const
{
    return probe().startButton()->text();
}

int DataCentreRunTest::barMax() const
{
    return probe().progressBar()->maximum();
}

int DataCentreRunTest::barValue() const
{
    return probe().progressBar()->value();
}

bool DataCentreRunTest::barShown() const
{
    return !probe().progressBar()->isHidden();
}

}  // namespace test
