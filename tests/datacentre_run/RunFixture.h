#pragma once

#include <QSignalSpy>
#include <memory>

#include "tests/support/DataCentreWidgetFixture.h"

namespace test {

// The data-centre dialog of DataCentreWidgetTest with helpers to press its buttons, wait
// for the worker's data-source call and let posted reports arrive.
class DataCentreRunTest : public DataCentreWidgetTest
{
protected:
    void SetUp() override;

    DM::CSupplementDataWidget* widget() const { return dialog->widget(); }
    bool press(int sender) { return probe().handleEvent(5, sender); }
    bool start() { return press(5); }
    bool cancel() { return press(6); }
    // Delivers the posted reports and queued calls.
    static void pump();
    // Types an instrument and presses start; waits for the worker's n-th call of `name`.
    ::testing::AssertionResult startWith(const char* instrument, const std::string& name,
                                         int n = 1);
    // A report through the latest callback of `name`, from a library thread, then pump().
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
