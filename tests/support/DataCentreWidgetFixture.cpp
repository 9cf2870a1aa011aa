/*
 * Builds the fixed world around a supplement dialog and drives the dialog's lists for the tests.
 * The constructor pins clock, calendar and download limits; open() then creates the dialog, and
 * the other helpers reach its widget through probe(). open() must therefore come before probe(),
 * chooseKind(), fixKind() or choosePeriod(), which all dereference the dialog.
 */
#include "tests/support/DataCentreWidgetFixture.h"

#include <QDateTime>

#include "client/SHMStockListCache.h"
#include "ux/CComboBox.h"

namespace test {

namespace {

qint64 pinnedNow()
{
    return QDateTime(QDate(2024, 6, 15), QTime(10, 0)).toMSecsSinceEpoch();
}

std::vector<qint64> weekdays2024()
{
    std::vector<qint64> out;
    // The end date is excluded, so the last entry is Friday 14 June: 2024 * 10000 + 6 * 100 + 14 =
    // 20240614.
    for (QDate d(2024, 1, 2); d < QDate(2024, 6, 15); d = d.addDays(1)) {
        if (d.dayOfWeek() <= 5)
            out.push_back(d.year() * 10000 + d.month() * 100 + d.day());
    }
    return out;
}

}  // namespace

DataCentreWidgetTest::DataCentreWidgetTest() : clock(pinnedNow()), dates(weekdays2024())
{
    ds->setMaxLimit("nu_max_ticks", 20);
    ds->setMaxLimit("nu_max_1min", 300);
    ds->setMaxLimit("nu_max_5min", 100);
}

DataCentreWidgetTest::~DataCentreWidgetTest()
{
    // The dialog goes first, while the data source, folders, store and clock it runs on are still
    // in place.
    dialog.reset();
}

DM::CSupplementDataDialog& DataCentreWidgetTest::open()
{
    dialog = std::make_unique<DM::CSupplementDataDialog>();
    dialog->show();
    return *dialog;
}

DM::CSupplementDataWidgetProbe DataCentreWidgetTest::probe() const
{
    return DM::CSupplementDataWidgetProbe(dialog->widget());
}

bool DataCentreWidgetTest::chooseKind(const QString& caption)
{
    UX::CComboBox* list = probe().kindList();
    const int index = list->findText(caption);
    if (index < 0)
        return false;
    list->setCurrentIndex(index);
    // Reads the index back, so a selection that was changed again during the call counts as a
    // failure.
    return list->currentIndex() == index;
}

void DataCentreWidgetTest::fixKind(const QString& caption)
{
    dialog->setDataType(caption);
}

bool DataCentreWidgetTest::choosePeriod(const QString& caption)
{
    UX::CComboBox* list = probe().periodList();
    const int index = list->findText(caption);
    if (index < 0)
        return false;
    list->setCurrentIndex(index);
    return true;
}

std::vector<qint64> DataCentreWidgetTest::calendarMs()
{
    std::vector<qint64> out;
    for (qint64 d : weekdays2024())
        out.push_back(DM::tradeDateToMs(d));
    return out;
}

}  // namespace test
