// Where the tests find the source tree (fixtures, scripts) and the build tree (the programs and tools built).
#pragma once

#include <string>

namespace vdtest {

// Both are compiled into one small file only: a folder in the command line of every test file would keep a
// checkout at another place (CI's clone) from reusing the compiler cache's objects of any of them.
const std::string& SourceDir();
const std::string& BinaryDir();

} // namespace vdtest
