// The remote dialogs' own name filter: a whole-name match of a Perl expression, shell-like texts read as such, and
// texts that do not compile filtering nothing.
#include <gtest/gtest.h>

#include "net/RemoteNameFilter.h"

namespace vdtest {
namespace {

TEST(RemoteNameFilter, TheWholeNameMustMatchAndWhatDoesNotCompileFiltersNothing)
{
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
    EXPECT_TRUE(korta::RemoteNameFilter::Compiles("*"));
    EXPECT_FALSE(korta::RemoteNameFilter::Compiles("["));
    EXPECT_FALSE(korta::RemoteNameFilter::Compiles("(a"));
}

} // namespace
} // namespace vdtest
