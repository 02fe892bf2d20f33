// What the program's main does with a start-up command line before the toolkit starts: it reads each input there
// as often as one parse of the line does, whichever early compare it tries.
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "app/LineBeforeWindows.h"
#include "app/ui/VeldaneXApp.h"
#include "config/Config.h"
#include "support/FileOpens.h"
#include "support/InChildProcess.h"
#include "support/TempDir.h"
#include "support/TempHome.h"

namespace vdtest {
namespace {

// A text line tried as a folder compare and then as a table compare is parsed once for both: each parse opens
// every input to tell text from binary. The start changes what the process keeps (its log target, its settings'
// paths), so a child process makes it.
TEST(StartBeforeToolkit, ATextLineIsParsedOnceForBothEarlyCompares)
{
    EXPECT_IN_CHILD_PROCESS({
        TempHome home;
        TempDir work;
        const std::string x = work.write("x.txt", "same\nold\n").string();
        const std::string y = work.write("y.txt", "same\nnew\n").string();
        FileOpens opens(work.path());
        ASSERT_TRUE(opens.ok());
        vdConfig::SetupPaths("", "");
        ASSERT_NE(ParseLineBeforeWindows({wxString(x), wxString(y)}, *vdConfig::Instance()), nullptr);
        const int oneParse = opens.Since("x.txt");
        ASSERT_GT(oneParse, 0);
        VeldaneXApp::BeginBeforeToolkit({"vdx", wxString(x), wxString(y)});
        EXPECT_EQ(opens.Since("x.txt"), oneParse);
    });
}

} // namespace
} // namespace vdtest
