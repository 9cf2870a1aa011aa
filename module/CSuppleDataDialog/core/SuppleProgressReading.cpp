#include "module/CSuppleDataDialog/core/SuppleProgressReading.h"

#include <QDateTime>

#include "module/CSuppleDataDialog/core/DataRanges.h"

namespace DM {

const QString kSuppleCompleteText = QStringLiteral("下载完成!");

CSuppleProgressStep readSuppleProgress(int number, int done, int offset, bool stagesLeft)
{
    CSuppleProgressStep step;
    if (number == -1) {
        step.end = ESuppleProgressEnd::Failure;
        return step;
    }
    step.total = number + offset;
    step.done = done + offset;
    if (step.total == step.done)
        step.end = stagesLeft ? ESuppleProgressEnd::NextStage : ESuppleProgressEnd::Complete;
    return step;
}

int countSuppleReport(int& count, int expected)
{
    ++count;
    const bool last = count >= expected;
    const int shown = last ? expected : count;
    if (last)
        count = 0;
    return shown;
}

QString suppleStartingText(const QString& caption)
{
    return QStringLiteral("正在下载%1 ...").arg(caption);
}

QString suppleProgressText(const QString& caption, int done, int total)
{
    return QStringLiteral("正在下载%1:%2... %3/%4").arg(caption).arg(1).arg(done).arg(total);
}

QString suppleFailureText(const QString& libraryText)
{
    return libraryText.isEmpty() ? QStringLiteral("下载失败,请重试!") : libraryText;
}

QString suppleRangeText(const CSuppleRangeTextInput& in)
{
    if (!in.hasRange)
        return QString();
    if (in.custom)
        return adjustDateTime(in.startText) + QLatin1Char('_') + adjustDateTime(in.endText);
    const auto day = [](qint64 ms) {
        return QDateTime::fromMSecsSinceEpoch(ms).toString(QStringLiteral("yyyy-MM-dd"));
    };
    return day(in.start) + QLatin1Char('_') + day(in.end);
}

}  // namespace DM
