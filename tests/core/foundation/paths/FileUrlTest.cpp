// A page's base address names its file whatever characters the file's name holds.
#include <gtest/gtest.h>

#include <wx/filefn.h>

#include "foundation/paths/FileUrl.h"

namespace {

TEST(FileUrl, EveryCharacterAnAddressGivesMeaningToIsEscaped)
{
    const struct {
        const wchar_t* path;
        const char* url;
    } cases[] = {
        {L"/home/ann/a.html", "file:///home/ann/a.html"},
        {L"/tmp/my file.html", "file:///tmp/my%20file.html"},
        {L"/tmp/#1?x=2%3.html", "file:///tmp/%231%3Fx%3D2%253.html"},
        {L"/tmp/a;b&c+d@e:f.html", "file:///tmp/a%3Bb%26c%2Bd%40e%3Af.html"},
        {L"/tmp/\u00e9t\u00e9/\u6587.html", "file:///tmp/%C3%A9t%C3%A9/%E6%96%87.html"},
        {L"", ""},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(wxString(c.path).utf8_string());
        EXPECT_EQ(korta_util::FileUrlFromPath(c.path), c.url);
    }
}

TEST(FileUrl, ARelativePathIsTakenFromTheWorkingFolder)
{
    EXPECT_EQ(korta_util::FileUrlFromPath("page.html"), korta_util::FileUrlFromPath(wxGetCwd() + "/page.html"));
}

} // namespace
