#pragma once

namespace DM {

// The data-source library reports (total, done) with done counted from 1 and (-1, 0) on
// failure; the engine's run loop reads (index of the step just finished, from 0; total).
// Turns one into the other. Returns false for a report that finished no step (done 0 of a
// non-empty download): passing it on would read as the failure index -1.
// An empty download, reported as (0, 0), becomes its single last step (0, 1).
bool toStepReport(int total, int done, int& first, int& second);

}  // namespace DM
