#pragma once

#include <QEvent>
#include <QString>
#include <QtGlobal>

// How the data-centre widget reads the data-source library's reports. The library reports
// (total, done) with done counted from 1 and (total, total) last, or (-1, 0, text) on a
// failure; everything here turns such reports into what the widget shows.
namespace DM {

// The posted event of a report (a DM::CIndexCustomEvent).
constexpr int kSuppleProgressEventType = QEvent::User + 10;

// The event's pointer slot carries the id of the run it was posted for, as a number: never
// dereferenced.
inline void* runIdToEventPointer(quint64 runId)
{
    return reinterpret_cast<void*>(static_cast<quintptr>(runId));
}

enum class ESuppleProgressEnd {
    None,       // still running
    Failure,    // the library gave up
    NextStage,  // a capital-flow stage ended and another one is waiting
    Complete,   // the download ended
};

struct CSuppleProgressStep
{
    ESuppleProgressEnd end = ESuppleProgressEnd::None;
    int total = 0;  // with the progress offset of a resumed download
    int done = 0;
};

// A report of `number` in total (-1: failure) and `done` so far. A pause that named a
// position adds `offset` items already done before the service resumed. A stage ends when
// all its items are done, and then the next waiting capital-flow stage starts.
CSuppleProgressStep readSuppleProgress(int number, int done, int offset, bool stagesLeft);

// Finance and turnover reports are counted, one per instrument, against the number of
// instruments the download was started with, whatever numbers the library passes. Returns
// the count after this report; reaching the expected number ends the download, and the
// count starts again at 0.
int countSuppleReport(int& count, int expected);

// "正在下载%1 ..." while a download starts.
QString suppleStartingText(const QString& caption);
// "正在下载%1:1... done/total" while it runs.
QString suppleProgressText(const QString& caption, int done, int total);
QString suppleFailureText(const QString& libraryText);
extern const QString kSuppleCompleteText;  // "下载完成!"

// The range of a completed download as "yyyy-MM-dd_yyyy-MM-dd": the custom dates as the user
// typed them (zero-padded) when the custom range was used, else the request's start and end
// in local time. A kind that sends no range gives an empty text.
struct CSuppleRangeTextInput
{
    bool hasRange = false;
    bool custom = false;
    QString startText;
    QString endText;
    qint64 start = 0;  // ms since the epoch
    qint64 end = 0;
};
QString suppleRangeText(const CSuppleRangeTextInput& in);

}  // namespace DM
