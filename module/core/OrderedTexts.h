#pragma once

#include <cstddef>
#include <functional>
#include <string>

#include "module/core/TextSink.h"

namespace DM {

// Builds texts 0 .. count-1 on the calling thread and up to `helpers` threads of its own,
// and hands them to `sink` in index order, each as one piece. `build(i, text)` writes text
// i into `text` (empty on entry); it must be safe to call from several threads at once.
// No more than `ahead` texts are built beyond the one the sink waits for, which bounds the
// memory. An exception from `build` stops the work and is rethrown to the caller once every
// thread has ended. Where no thread can be started the caller builds them all itself.
void buildTextsInOrder(std::size_t count,
                       const std::function<void(std::size_t, std::string&)>& build, TextSink& sink,
                       unsigned helpers, std::size_t ahead);

}  // namespace DM
