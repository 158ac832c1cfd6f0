// A process's memory as Linux reports it.
#pragma once

#include <sys/types.h>

#include "platform/base/Numbers.h"
#include "platform/storage/Storage.h"

namespace kivor::test {

// "VmRSS" is what is resident now, and "VmHWM" the most that ever was.
inline double megabytesOf(pid_t process, const std::string& line) {
    const std::string status = platform::readFile("/proc/" + std::to_string(process) + "/status");
    return platform::parseNumbers(status.substr(status.find(line) + line.size() + 1)).at(0) * 1024 / 1e6;
}

}  // namespace kivor::test
