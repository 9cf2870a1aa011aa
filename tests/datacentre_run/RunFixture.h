#pragma once

#include <QSignalSpy>
#include <memory>

#include "module/CSuppleDataDialog/SupplementDataControlIds.h"
#include "tests/support/DataCentreWidgetFixture.h"
#include "tests/support/EventWait.h"
#include "ux/EventId.h"

namespace test {

// The data-centre dialog of DataCentreWidgetTest with helpers to press its buttons, wait
// for the worker's data-source call and let posted reports arrive.
class DataCentreRunTest : public DataCentreWidgetTest
{
protected:
    void SetUp() override;

    DM::CSupplementDataWidget* widget() const { return dialog->widget(); }
    bool press(DM::ESupplementDataControlId button)
    {
        return probe().handleEvent(UX::EVENT_BUTTON_CLICKED, button);
    }
    bool start() { return press(DM::kSuppleStartButton); }
    bool cancel() { return press(DM::kSuppleCancelButton); }
    // Types an instrument and presses start; waits for the worker's n-th call of `name`.
    ::testing::AssertionResult startWith(const char* instrument, const std::string& name,
                                         int n = 1);
    // A report through the latest callback of `name`, from a library thread, then flushes
    // the events.
    void report(const std::string& name, int a, int b, const std::string& text = std::string(),
                int index = -1);

    QString status() const;
    bool statusShown() const;
    QString startText() const;
    int barMax() const;
    int barValue() const;
    bool barShown() const;
    // The 3171 notices the host got.
    int finished() const { return m_finished ? m_finished->count() : 0; }
    QList<QVariant> m_finishedArgs() const { return m_finished->last(); }

private:
    std::unique_ptr<QSignalSpy> m_finished;
};

}  // namespace test
