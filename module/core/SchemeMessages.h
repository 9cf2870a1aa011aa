#pragma once

#include <QString>

namespace DM {

// The scheme widget's message boxes.
enum class ESchemeMessage {
    ChooseScheme,          // delete a scheme or add a rule with no scheme selected
    ChooseDownloadScheme,  // start with no scheme selected
    SameKindExists,        // a rule of the same key gains nothing from the new rule
    StopStartUpRun,        // start while a start-up run goes on (Yes / No)
    EngineError,           // an error message of the engine: its text
    Finished,              // a run finished, auto-closing not checked
};

struct CSchemeMessageBox
{
    enum EKind { Information, Warning, Question };
    EKind kind = Information;
    QString title;
    QString text;
};

// The box of a message; `errorText` is the engine's text for EngineError.
CSchemeMessageBox schemeMessageBox(ESchemeMessage message, const QString& errorText = QString());

}  // namespace DM
