#pragma once

#include <cstdint>

// How often this thread has called `new`. Linking this replaces the global operators.
int64_t AllocationCount();
