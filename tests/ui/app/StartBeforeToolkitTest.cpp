// What the program's main does with a start-up command line before the toolkit starts: it reads each input there
// as often as one parse of the line does, whichever early compare it tries.
#include <gtest/gtest.h>

#include <sys/inotify.h>
#include <unistd.h>

#include <string>
#include <vector>

#include "app/LineBeforeWindows.h"
#include "app/ui/VeldaneXApp.h"
#include "config/Config.h"
#include "support/InChildProcess.h"
#include "support/TempDir.h"
#include "support/TempHome.h"

namespace vdtest {
namespace {

// How often the file named `name` in the watched folder was opened since the last call.
int OpenedSince(int watch, const std::string& name)
{
    int opened = 0;
    alignas(inotify_event) char buffer[4096];
    for (ssize_t n; (n = ::read(watch, buffer, sizeof buffer)) > 0;)
        for (char* p = buffer; p < buffer + n;) {
            const auto* event = reinterpret_cast<const inotify_event*>(p);
            if ((event->mask & IN_OPEN) && event->len > 0 && name == event->name)
                ++opened;
            p += sizeof(inotify_event) + event->len;
        }
    return opened;
}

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
        const int watch = inotify_init1(IN_NONBLOCK | IN_CLOEXEC);
        ASSERT_GE(watch, 0);
        // Each open is closed again before the next, so no two opens in a row merge into one event.
        ASSERT_GE(inotify_add_watch(watch, work.path().c_str(), IN_OPEN | IN_CLOSE_NOWRITE), 0);
        vdConfig::SetupPaths("", "");
        ASSERT_NE(ParseLineBeforeWindows({wxString(x), wxString(y)}, *vdConfig::Instance()), nullptr);
        const int oneParse = OpenedSince(watch, "x.txt");
        ASSERT_GT(oneParse, 0);
        VeldaneXApp::BeginBeforeToolkit({"vdx", wxString(x), wxString(y)});
        EXPECT_EQ(OpenedSince(watch, "x.txt"), oneParse);
        ::close(watch);
    });
}

} // namespace
} // namespace vdtest
