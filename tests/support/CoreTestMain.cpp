// Entry point of the core test programs: initialises the toolkit's base library, then runs the tests.
#include <gtest/gtest.h>
#include <wx/init.h>

#include "foundation/paths/NativePath.h"
#include "support/GitNoAutoPack.h"
#include "support/HangReport.h"

int main(int argc, char** argv)
{
    testing::InitGoogleTest(&argc, argv);
    vdtest::KeepGitFromPackingOnItsOwn();
    if (!GTEST_FLAG_GET(list_tests))
        vdtest::StartHangReport();
    wxInitializer init;
    if (!init.IsOk())
        return 2;
    // As the program does: names that are not UTF-8 keep their bytes.
    korta_util::UseBytewiseFileNames();
    return RUN_ALL_TESTS();
}
