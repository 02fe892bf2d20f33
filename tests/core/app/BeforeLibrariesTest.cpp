// The program's start ahead of its libraries': GLib allocates with plain malloc unless the user chose otherwise,
// and no started program inherits the choice. This test program is linked with the program's pre-initialiser.
#define GLIB_VERSION_MIN_REQUIRED GLIB_VERSION_2_32 // the allocator's setting is read by its old name
#include <glib.h>

#include <gtest/gtest.h>

#include <cstdlib>

#include "support/InChildProcess.h"
#include "support/ScopedEnv.h"

namespace {

TEST(BeforeLibraries, GlibAllocatesWithMallocUnlessTheUserChose)
{
    // From 2.76 the slices are plain malloc whatever is asked: there is nothing to tell apart.
    if (glib_check_version(2, 76, 0) == nullptr)
        GTEST_SKIP() << "this GLib allocates with malloc at any setting";
    // The child below runs this body again with the setting it was given, and must reach its own check.
    const bool child = vdtest::InTestsChildProcess();
    if (std::getenv("G_SLICE") && !child)
        GTEST_SKIP() << "this run was started with the user's own G_SLICE";
    if (!child) {
        EXPECT_TRUE(g_slice_get_config(G_SLICE_CONFIG_ALWAYS_MALLOC));
        EXPECT_EQ(g_getenv("G_SLICE"), nullptr) << "nothing a started program would inherit";
    }
    // A fresh run started with the user's own setting keeps the slices.
    vdtest::ScopedEnv users("G_SLICE", std::string("debug-blocks"));
    EXPECT_IN_CHILD_PROCESS(EXPECT_FALSE(g_slice_get_config(G_SLICE_CONFIG_ALWAYS_MALLOC)));
}

} // namespace
