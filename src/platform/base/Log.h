// The console log, and the one error that ends the program.
#pragma once

#include <functional>
#include <stdexcept>
#include <string_view>

namespace platform {

void logLine(std::string_view line);
// Sends the lines elsewhere; an empty sink means the console again.
void setLogSink(std::function<void(std::string_view)> sink);

// The program cannot go on. The message is one line for the person who started it.
struct Fatal : std::runtime_error {
    using std::runtime_error::runtime_error;
};

}  // namespace platform
