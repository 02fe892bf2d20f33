// Drop-here pages: which pane of which mode has one, and how its URL is put together.
#include "folders/DropHerePage.h"

#include <gtest/gtest.h>

#include "foundation/paths/ProgramPaths.h"
#include "foundation/text/DatesAndLocales.h"
#include "support/TempDir.h"

using namespace korta_util;

namespace {

// Stands in for the program's share folder: the path comes back with "/" added when withSep is
// set, so page lookups land in the test's own directory.
class FixedShare : public vd::ProgramPaths {
public:
    explicit FixedShare(wxString share) : share_(std::move(share)) {}
    wxString SharePath(bool withSep) const override { return withSep ? share_ + "/" : share_; }

private:
    wxString share_;
};

TEST(DropHerePage, PagesByModeAndPane)
{
    vdtest::TempDir share;
    share.write("DropHere/vd_second.html", "<html/>");
    FixedShare paths(wxString::FromUTF8(share.path().string()));
    // paths is a local passed by address, so it has to be uninstalled before the test returns; the
    // checks between are all EXPECT, which lets a failed one still reach that call.
    vd::InstallProgramPaths(&paths);
    wxString language;
    GetAppLanguageString(1, language, nullptr, nullptr);

    wxString url;
    EXPECT_EQ(GetDropHerePath(url, 1422, 8, true, true), 1);
    EXPECT_EQ(url, "file://" + wxString::FromUTF8(share.path().string()) + "/DropHere/vd_second.html" + language);
    EXPECT_EQ(GetDropHerePath(url, 1418, 8, true, false), 0);
    EXPECT_EQ(GetDropHerePath(url, 1415, 3, false, true), 0); // vd_first.html is missing
    // vd_g_third.html was never written either, yet this call succeeds: with the last argument
    // false a missing page doesn't turn the result into 0.
    EXPECT_EQ(GetDropHerePath(url, 1417, 9, false, false), 1);
    EXPECT_TRUE(url.Contains("DropHere/vd_g_third.html"));
    EXPECT_FALSE(url.StartsWith("file://"));
    EXPECT_EQ(GetDropHerePath(url, 1420, 1, false, false), 0);
    EXPECT_EQ(GetDropHerePath(url, 1420, 2, false, false), 1);
    EXPECT_EQ(GetDropHerePath(url, 1415, 0, false, false), 0);
    EXPECT_EQ(GetDropHerePath(url, 1415, 10, false, false), 0);
    vd::InstallProgramPaths(nullptr);
}

} // namespace
