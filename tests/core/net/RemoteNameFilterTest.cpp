// The remote dialogs' own name filter: a whole-name match of a Perl expression, shell-like texts read as such, and
// texts that do not compile filtering nothing.
#include <gtest/gtest.h>

#include <string>

#include <boost/version.hpp>
#include <unicode/uvernum.h>

#include "net/RemoteNameFilter.h"
#include "support/InChildProcess.h"
#include "support/LogCapture.h"
#include "support/TempDir.h"
#include "support/LibraryMapped.h"

namespace vdtest {
namespace {

// The first test runs a table of filter texts against names that must be shown or hidden, and asks
// Compiles separately which texts are valid. The second follows the loading of the module behind
// the filter, and does so in a child process because it looks at which libraries are mapped. In
// both, an inactive filter is expected to let every name through.
TEST(RemoteNameFilter, TheWholeNameMustMatchAndWhatDoesNotCompileFiltersNothing)
{
    // "*.txt" shows "atxt" because the dot still stands for any character: the star takes nothing
    // and the dot takes the "a". Letter case counts, so "a.TXT" is hidden. "abc" and "xab" both
    // contain a match of "a(b|c)" but have a letter left over.
    const struct {
        const char* filter;
        bool active;
        std::vector<const char*> shown;
        std::vector<const char*> hidden;
    } rows[] = {
        {"*.txt", true, {"a.txt", "atxt", ".txt"}, {"a.txt.bak", "a.TXT", "b.md"}},
        {"*", false, {"a.txt", "", "x y"}, {}},
        {"*.*", false, {"noext", "a.b"}, {}},
        {"", false, {"anything"}, {}},
        {"[", false, {"[", "a"}, {}},
        {"a(b|c)", true, {"ab", "ac"}, {"abc", "xab", "a"}},
        {"r\xC3\xA9sum\xC3\xA9.*", true, {"r\xC3\xA9sum\xC3\xA9.pdf"}, {"resume.pdf"}},
    };
    for (const auto& row : rows) {
        SCOPED_TRACE(row.filter);
        const korta::RemoteNameFilter filter(wxString::FromUTF8(row.filter));
        EXPECT_EQ(filter.Active(), row.active);
        for (const char* name : row.shown)
            EXPECT_TRUE(filter.Matches(wxString::FromUTF8(name))) << name;
        for (const char* name : row.hidden)
            EXPECT_FALSE(filter.Matches(wxString::FromUTF8(name))) << name;
    }
    EXPECT_TRUE(korta::RemoteNameFilter::Compiles("*.txt"));
    // Compiles and Active answer different questions: "*" is a valid text, yet the filter made
    // from it is inactive.
    EXPECT_TRUE(korta::RemoteNameFilter::Compiles("*"));
    EXPECT_FALSE(korta::RemoteNameFilter::Compiles("["));
    EXPECT_FALSE(korta::RemoteNameFilter::Compiles("(a"));
}

// The expressions' module comes with the first expression, and the expression library and ICU's i18n library with
// it; a missing module leaves every filter inactive and is told once.
TEST(RemoteNameFilter, TheModuleComesWithTheFirstExpressionAndAMissingOneFiltersNothing)
{
    // Rebuilds the library's file name from the packed version number: 123405 would give 1, 234
    // and 5, thus "libboost_regex.so.1.234.5".
    const std::string regexLibrary = "libboost_regex.so." + std::to_string(BOOST_VERSION / 100000) + "." +
                                     std::to_string(BOOST_VERSION / 100 % 1000) + "." +
                                     std::to_string(BOOST_VERSION % 100);
    // The first test has already used expressions, so in this process the library could be mapped
    // before the checks begin. The order inside matters: "*" must load nothing, then the unusable
    // module is tried by two filters and one Compiles call that together log a single line, and
    // last a working module shows that the earlier failure doesn't stick.
    EXPECT_IN_CHILD_PROCESS({
        EXPECT_FALSE(LibraryMapped(regexLibrary));
        EXPECT_FALSE(LibraryMapped("libicui18n.so." U_ICU_VERSION_SHORT));
        EXPECT_FALSE(korta::RemoteNameFilter("*").Active());
        EXPECT_FALSE(LibraryMapped(regexLibrary)) << "a text that filters nothing needs no expression";

        TempDir dir;
        korta::RemoteNameFilter::UseModuleForTests(dir.write("libvd_namefilter.so", "not a module").string());
        {
            LogCapture log;
            EXPECT_FALSE(korta::RemoteNameFilter("*.txt").Active());
            EXPECT_TRUE(korta::RemoteNameFilter("*.txt").Matches("b.md"));
            EXPECT_FALSE(korta::RemoteNameFilter::Compiles("*.txt"));
            EXPECT_EQ(log.text.Freq('\n'), 1) << log.text;
            EXPECT_TRUE(log.text.Contains("Names cannot be filtered: the name filter module cannot be used ("))
                << log.text;
        }
        korta::RemoteNameFilter::UseModuleForTests(wxString());
        const korta::RemoteNameFilter filter("*.txt");
        EXPECT_TRUE(filter.Active());
        EXPECT_FALSE(filter.Matches("b.md"));
        EXPECT_TRUE(LibraryMapped(regexLibrary));
    });
}

} // namespace
} // namespace vdtest
