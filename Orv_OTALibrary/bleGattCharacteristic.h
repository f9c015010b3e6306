#pragma once

// What the library asks the host to write: the write mode, the bytes and the
// characteristic's UUID (36 characters).

#include <cstdint>
#include <string>
#include <vector>

struct bleGattCharacteristic {
    int32_t writeType = 0;   // 0: with response (confirmed through characteristicWritten); 1: without
    std::vector<char> value; // the bytes to write
    std::string uuid;        // the characteristic to write to
};
