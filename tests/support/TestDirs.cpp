/*
 * Turns two compile-time paths into strings, each built on first call and then shared by
 * reference.
 */
#include "support/TestDirs.h"

namespace vdtest {

const std::string& SourceDir()
{
    static const std::string dir = VD_TEST_SOURCE_DIR;
    return dir;
}

const std::string& BinaryDir()
{
    static const std::string dir = VD_TEST_BINARY_DIR;
    return dir;
}

} // namespace vdtest
