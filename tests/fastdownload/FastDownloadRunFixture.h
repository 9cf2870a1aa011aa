/*
 * Gives run tests a real download widget on top of a recording data source, with helpers that act
 * as the user and as the download library. Clicks go through the probe to the widget's own
 * controls, the resulting requests are read back from the data source, and reports are sent to
 * their callbacks from another thread.
 */
#pragma once

// The fast-download widget with a recording data source, and the hands a run test needs.
#include <gtest/gtest.h>

#include <memory>
#include <string>
#include <thread>

#include "client/CStockTreeWidget.h"
#include "client/CSuppleDialogTreeItem.h"
#include "module/CSuppleDataDialog/CFastDownloadDataWidget.h"
#include "tests/support/EventWait.h"
#include "tests/support/FastDownloadDataWidgetProbe.h"
#include "tests/support/FastDownloadFixture.h"
#include "tests/support/RecordingDataSource.h"
#include "ux/CMessageTip.h"

namespace test {

inline const char* const kFastHistoryCall = "getHistoryDataAsync2";

class FastDownloadRunFixture : public ::testing::Test
{
protected:
    FastDownloadRunFixture()
    {
        w = std::make_unique<DM::CFastDownloadDataWidget>();
        w->createTree();
    }

    void chooseSF()
    {
        w->stockTree()->marketItem(QStringLiteral("SF"))->setCheckState(Qt::Checked);
    }
    void chooseOne() { w->slotSelectItems({QStringLiteral("SH600000")}); }
    void tick(DM::EFastDownloadControlId id) { probe().box(id)->click(); }
    void pressStart() { probe().button(DM::kFastStartButton)->click(); }
    QString status() const { return probe().shownStatus(); }
    bool waitCalls(int n) { return ds->waitForCount(kFastHistoryCall, n); }
    // Returns a copy, so the caller can keep it while later requests are recorded. Call waitCalls
    // first, since requests arrive from another thread.
    rv::RPCHistoryDataParamD request(int index) const
    {
        return ds->calls(kFastHistoryCall).at(index).request;
    }
    // A library report from a thread of its own, then the hand-over to this thread.
    void reportFromThread(int a, int b, const std::string& text = "cu2501", int index = -1)
    {
        // In a report, a is the total and b the number done, so b equal to a ends the request; a
        // negative a is a failure with text as its message.
        const std::thread::id id = ds->fireFromThread(kFastHistoryCall, a, b, text, index);
        EXPECT_NE(id, std::this_thread::get_id());
        flushEvents();
    }

    // Members are destroyed in reverse order, so w, declared last, goes before the world and data
    // source it works with.
    FastDownloadWorld world;
    ScopedRecordingDataSource ds;
    UX::CMessageTipRecorder tips;
    DM::CFastDownloadDataWidgetProbe probe() const
    {
        // Made anew on each call, because tests may replace w.
        return DM::CFastDownloadDataWidgetProbe(w.get());
    }

    std::unique_ptr<DM::CFastDownloadDataWidget> w;
};

}  // namespace test
