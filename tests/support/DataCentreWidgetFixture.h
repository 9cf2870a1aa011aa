#pragma once

#include <gtest/gtest.h>

#include <QString>
#include <memory>

#include "module/CSuppleDataDialog/CSupplementDataDialog.h"
#include "module/CSuppleDataDialog/CSupplementDataWidget.h"
#include "tests/support/DataCentreInstruments.h"
#include "tests/support/PlatformSeams.h"
#include "tests/support/RecordingDataSource.h"
#include "tests/support/SupplementDataWidgetProbe.h"
#include "ux/CMessageTip.h"

namespace test {

// A data-centre dialog over a fixed world: 2024-06-15 10:00 local, a calendar of the
// weekdays of 2024 up to the day before, the fixture instruments, temporary config folders,
// a recording data source (limits: ticks 20, 1 minute 300, 5 minutes 100) and recorded tips.
// open() builds the dialog, so a test can change the limits or write files before.
class DataCentreWidgetTest : public ::testing::Test
{
protected:
    DataCentreWidgetTest();
    ~DataCentreWidgetTest() override;

    DM::CSupplementDataDialog& open();
    DM::CSupplementDataWidgetProbe probe() const;

    // Picks a caption of the kind list as the user does; false when the list lacks it.
    bool chooseKind(const QString& caption);
    // Fixes the kind through the exported call the host uses.
    void fixKind(const QString& caption);
    bool choosePeriod(const QString& caption);
    // The calendar's dates as ms, ascending.
    static std::vector<qint64> calendarMs();

    ScopedClock clock;
    ScopedTradeDates dates;
    CDataCentreInstruments store;
    ScopedConfigDirs dirs;
    ScopedRecordingDataSource ds;
    UX::CMessageTipRecorder tips;
    std::unique_ptr<DM::CSupplementDataDialog> dialog;
};

}  // namespace test
