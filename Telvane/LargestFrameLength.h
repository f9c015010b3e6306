#pragma once

// The largest frame a logger family sends, by model id. The USB and serial
// framers take a length field that asks for more as noise: they drop its
// start byte and search on at once, so a corrupt length never holds back the
// frames behind it for longer than one frame of the family.
//
// A family gets its row from the largest frame of its layouts; a family
// without a row sends short frames of the main family's shape (command, L
// below 0x80, payload, sum), at most 128 bytes.

#include <cstddef>
#include <cstdint>

size_t largestFrameLength(int64_t modelId);
