// What the program's main does with a start-up command line before the toolkit starts: it reads each input there
// as often as one parse of the line does, whichever early compare it tries.
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "app/FileExtensions.h"
#include "app/LineBeforeWindows.h"
#include "app/ui/VeldaneXApp.h"
#include "config/Config.h"
#include "foundation/compare/CompareMode.h"
#include "support/FileOpens.h"
#include "support/InChildProcess.h"
#include "support/TempDir.h"
#include "support/TempHome.h"

namespace vdtest {
namespace {

// A text line tried as a folder compare and then as a table compare is parsed once for both, with the user's
// extension list: the parse opens each input the list does not name once, to tell text from binary. The start
// changes what the process keeps (its log target, its settings' paths), so a child process makes it.
TEST(StartBeforeToolkit, ATextLineIsParsedOnceForBothEarlyCompares)
{
    EXPECT_IN_CHILD_PROCESS({
        TempHome home;
        TempDir work;
        const std::string x = work.write("x.unlisted", "same\nold\n").string();
        const std::string y = work.write("y.unlisted", "same\nnew\n").string();
        FileOpens opens(work.path());
        ASSERT_TRUE(opens.ok());
        VeldaneXApp::BeginBeforeToolkit({"vdx", wxString(x), wxString(y)});
        EXPECT_EQ(opens.Since("x.unlisted"), 1);
    });
}

// The line main parses is the application's: a file the extension list takes as text is text there too, though
// its bytes would say binary, and a file of an extension the list does not name is told by its bytes.
TEST(StartBeforeToolkit, TheLineIsParsedWithTheUsersExtensionList)
{
    EXPECT_IN_CHILD_PROCESS({
        TempHome home;
        TempDir work;
        const std::string nul("\0\0\0\0\x01\x02\x03\x04", 8);
        const wxString x = work.write("x.txt", nul).string(), y = work.write("y.txt", nul).string();
        const wxString u = work.write("u.unlisted", nul).string(), v = work.write("v.unlisted", nul).string();
        vdConfig::SetupPaths("", "");
        const std::unique_ptr<CFileExtensions> list = ReadUserFileExtensions();
        struct Case {
            const char* name;
            std::vector<wxString> args;
            CFileExtensions* extensions;
            int mode;
        } cases[] = {
            {"listed as text", {x, y}, list.get(), VD_MODE_TEXT},
            {"without the list", {x, y}, nullptr, VD_MODE_BINARY_FAST},
            {"not listed", {u, v}, list.get(), VD_MODE_BINARY_FAST},
        };
        for (const Case& c : cases) {
            const std::unique_ptr<vdLineBeforeWindows> line =
                ParseLineBeforeWindows(c.args, *vdConfig::Instance(), c.extensions);
            ASSERT_NE(line, nullptr) << c.name;
            EXPECT_EQ(line->processor.SwitchlessMode(), c.mode) << c.name;
        }
    });
}

} // namespace
} // namespace vdtest
