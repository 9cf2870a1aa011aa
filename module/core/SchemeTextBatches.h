#pragma once

#include <QString>

#include "module/core/SchemeFiles.h"
#include "module/core/TextSink.h"

// A large scheme text is built by a few threads, a batch of consecutive schemes of about
// half a megabyte each, and handed on in order; walking the rules' code sets is most of the
// work, and the sets are only read. A small one is built on the calling thread alone.
namespace DM {

// The whole text of the schemes (as writeSchemeLines writes it) handed to `sink` in order.
void writeSchemeTextInBatches(const AdvancedSolutions& solutions, const CStartUpFlags* flags,
                              const QString& today, TextSink& sink);

}  // namespace DM
