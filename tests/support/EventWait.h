#pragma once

#include <functional>

namespace test {

// The one way tests wait: processes events until pred holds or timeoutMs has passed, and
// gives pred's last answer. Wait for something that will happen, never for time to pass.
bool waitUntil(const std::function<bool()>& pred, int timeoutMs = 5000);

// Delivers what is already posted to this thread (queued calls, posted events, deferred
// deletes), and what those post in turn, a few rounds deep. Shows that nothing follows
// from work that is over, without sleeping; work still running on another thread must be
// waited for first.
void flushEvents();

}  // namespace test
