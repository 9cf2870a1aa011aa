#pragma once

// One export macro for every class and template instantiation the host uses.
#define HISTORYDATA_EXPORT __attribute__((visibility("default")))
