/*
 * Holds the registered provider in one file-local pointer; each registration replaces it.
 */
#include "shell/SearchWindowProvider.h"

namespace shell {
namespace {
SearchWindowProvider* provider = nullptr;
}

void registerSearchWindow(SearchWindowProvider* p) { provider = p; }
SearchWindowProvider* searchWindowProvider() { return provider; }

} // namespace shell
