/*
 * Hands each line to the installed sink or, while there is none, to standard output, flushed at
 * once.
 */
#include "platform/base/Log.h"

#include <iostream>

namespace platform {
namespace {
std::function<void(std::string_view)> currentSink;
}

void logLine(std::string_view line) {
    if (currentSink)
        currentSink(line);
    else
        std::cout << line << '\n' << std::flush;
}

void setLogSink(std::function<void(std::string_view)> sink) { currentSink = std::move(sink); }

}  // namespace platform
