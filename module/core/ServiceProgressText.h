#pragma once

#include <QString>

namespace DM {

// Reads the text of a progress service message, "done_total" with an optional third part.
// False unless the first two parts are both decimal integers: a message the engine cannot
// read must not end a rule as if it had read 0 of 0.
bool parseServiceProgress(const QString& text, int& done, int& total);

}  // namespace DM
