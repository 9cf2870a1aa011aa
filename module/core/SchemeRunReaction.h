#pragma once

#include <QString>
#include <optional>

#include "module/core/SchemeMessages.h"

namespace DM {

// What the scheme widget does with one message of the engine.
struct CSchemeRunReaction
{
    enum EAction {
        Ignore,    // nothing at all
        Progress,  // the progress bar to `maximum` (when it differs) and `value`; `status`
                   // replaces the status text unless empty
        Idle,      // the idle display and the started flag cleared
    };
    EAction action = Ignore;
    // The engine's run is stopped too: the display never shows idle while it downloads.
    bool stopEngine = false;
    int maximum = 0;
    int value = 0;
    QString status;
    // Shown only after the display and the flag are set: a box runs a nested event loop,
    // in which a new run (the timed one) may start and must not be set idle afterwards.
    std::optional<ESchemeMessage> box;
    QString boxText;
};

// sigSendSupplementMsg: progress is (total a, done b); ignored while the widget is not
// started; a finish with auto-closing checked leaves everything as it is.
CSchemeRunReaction reactToSupplementMsg(int type, int a, int b, const QString& text1,
                                        const QString& text2, bool started, bool autoClosing);

// slotShowUpdateMsg: only messages marked "ADDS" in text2, as (done a, total b).
CSchemeRunReaction reactToUpdateMsg(int a, int b, const QString& text1, const QString& text2);

// The start button: while a start-up run goes on the user is asked first, and Yes stops it.
enum class EStartRoute { Start, AskToStopStartUpRun };
EStartRoute routeStart(bool startUpRunning);

}  // namespace DM
