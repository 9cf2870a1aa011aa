/*
 * Turns engine messages and the start button into plain descriptions of what the widget should do,
 * keeping no state and touching no display.
 */
#include "module/core/SchemeRunReaction.h"

#include "module/core/SupplementMsgType.h"

namespace DM {

CSchemeRunReaction reactToSupplementMsg(int type, int a, int b, const QString& text1,
                                        const QString& text2, bool started, bool autoClosing)
{
    CSchemeRunReaction r;
    if (!started)
        return r;
    switch (type) {
        case SUPPLEMENT_MSG_ERROR:
            r.action = CSchemeRunReaction::Idle;
            // Some errors ("网络断开,请稍后重试") leave the engine's run going.
            r.stopEngine = true;
            r.box = ESchemeMessage::EngineError;
            r.boxText = text1;
            return r;
        case SUPPLEMENT_MSG_FINISHED:
            // The default reaction, Ignore, goes back, so the started flag is not cleared here.
            if (autoClosing)
                return r;
            r.action = CSchemeRunReaction::Idle;
            r.box = ESchemeMessage::Finished;
            return r;
        default:
            r.action = CSchemeRunReaction::Progress;
            r.maximum = a;
            r.value = b;
            // With a = 10 and b = 3 the text ends in "3/10". The multi-argument arg() fills all
            // places at once, so a "%1" inside a name is not replaced again.
            r.status = QStringLiteral("正在下载%1:%2... %3/%4")
                           .arg(text2, text1, QString::number(b), QString::number(a));
            return r;
    }
}

CSchemeRunReaction reactToUpdateMsg(int a, int b, const QString& text1, const QString& text2)
{
    CSchemeRunReaction r;
    if (text2 != QLatin1String("ADDS"))
        return r;
    r.action = CSchemeRunReaction::Progress;
    // The numbers come the other way round than in reactToSupplementMsg: here b is the total.
    r.maximum = b;
    r.value = a;
    r.status = text1;
    return r;
}

EStartRoute routeStart(bool startUpRunning)
{
    return startUpRunning ? EStartRoute::AskToStopStartUpRun : EStartRoute::Start;
}

}  // namespace DM
