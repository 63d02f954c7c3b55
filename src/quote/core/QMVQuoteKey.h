#pragma once

#include <cstdint>

// A new routing key for the requests of one object: positive 32-bit ids from
// a counter, never reused, so a late reply cannot reach a newer object.
uint32_t QMVNewRequestKey();
