#pragma once

namespace qxsdk {

// Counts one call of a public function by its name (read back through
// qxsdk_test_get_call_count). `function` must be a string literal.
void countCall(const char* function);
long callCount(const char* function);
void resetCallCounts();

} // namespace qxsdk
