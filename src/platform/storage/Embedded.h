// Files that the build compiles into the program (cmake/Embed.cmake).
#pragma once

#include <string_view>

namespace platform {

// The bytes of the file of that name, without its folder. An unknown name is a Fatal.
std::string_view embeddedFile(std::string_view name);

}  // namespace platform
