// Reading a child's output and error pipes at once, so that neither can fill up and stall it.
#pragma once

#include <string>

namespace vd {

// Reads both pipes until each reports its end (or fails); the descriptors stay open, the caller's to close.
void DrainPipes(int outFd, int errFd, std::string& out, std::string& err);

} // namespace vd
