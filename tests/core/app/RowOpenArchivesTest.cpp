// Archive rows of a folder result opened with the program's own type detection and extension list: every kind
// the program reads opens its archives as a folder compare, never a binary compare of their folders, and a file
// only named like an archive is refused with the reason.
#include <gtest/gtest.h>

#include <cstdlib>
#include <string>
#include <vector>

#include "app/FileExtensions.h"
#include "app/FolderRowTextMaker.h"
#include "folders/FolderRowOpen.h"
#include "folders/FolderRowTexts.h"
#include "foundation/compare/CompareMode.h"
#include "support/ConfigHome.h"
#include "support/ResultRow.h"

namespace {

// One default-initialised pick per side, passed to each plan below, so the outcome comes from the
// row, the session and the detected types alone.
const vd::stRowOpenPick kNoPicks[3];

// Builds the same set of real and fake archives in three side folders, a, b and c, and connects
// the row-open hooks to an extension list kept under the test's own home. The sets are rebuilt for
// each test, because gtest constructs a new fixture every time.
class RowOpenArchives : public vdtest::ConfigHome {
protected:
    RowOpenArchives() : list_(wxString::FromUTF8((home_.path() / "VDExts32.exf").string()))
    {
        // The hooks get a pointer to list_, so list_ has to outlive their use; the destructor
        // clears them for that reason.
        InstallFolderRowTextMaker(&list_);
        tmp_.write("src/m.txt", "member\n");
        tmp_.write("src/d/deep.txt", "deep\n");
        for (const char* side : {"a", "b", "c"}) {
            const std::string at = (tmp_.path() / side).string();
            // The && chain makes any failing step fail the whole command. Archiving from inside
            // src stores members as m.txt and d, without leading folders. plain.tgz is an
            // uncompressed tar under a gzip name. sfx.zip has a 10-byte shell stub ahead of the
            // zip data, and zip -A corrects its offsets for that; cut-sfx.zip then loses its last
            // 8 bytes, which breaks the 22-byte end record that a zip reader needs.
            Shell("mkdir -p '" + at + "' && cd '" + (tmp_.path() / "src").string() + "' && tar -cf '" + at +
                  "/arch.tar' m.txt d && tar -czf '" + at + "/arch.tgz' m.txt && tar -czf '" + at +
                  "/arch.tar.gz' m.txt && tar -cjf '" + at + "/arch.tar.bz2' m.txt && tar -cjf '" + at +
                  "/arch.tbz' m.txt && zip -qr '" + at + "/arch.zip' m.txt d && zip -q '" + at +
                  "/arch.jar' m.txt && gzip -c m.txt > '" + at + "/one.gz' && bzip2 -c m.txt > '" + at +
                  "/one.bz2' && printf 'plain text\\n' > '" + at + "/fake.tar' && printf 'plain\\n' > '" + at +
                  "/fake.zip' && cp '" + at + "/arch.tar' '" + at + "/plain.tgz' && cd '" + at +
                  "' && printf '#!/bin/sh\\n' > stub && cat stub arch.zip > sfx.zip && zip -qA sfx.zip && "
                  "head -c -8 sfx.zip > cut-sfx.zip");
        }
    }
    ~RowOpenArchives() override
    {
        // These hooks are global and would otherwise carry over into later tests. The destructor
        // body runs before members are destroyed, so list_ is still alive while they are cleared.
        vd::SetRowOpenTypeServices({});
        vd::SetFolderRowTextMaker({});
        vd::SetFolderSideTextFormats({});
    }

    // ASSERT_EQ needs a function returning void, so a constructor can't use it directly. A failure
    // leaves only Shell and the constructor carries on, but gtest then skips the test body.
    static void Shell(const std::string& command) { ASSERT_EQ(std::system(command.c_str()), 0) << command; }
    // The trailing slash lets the tests form an expected path by simply appending the file name.
    std::wstring Side(const char* side) const { return (tmp_.path() / side).wstring() + L"/"; }
    static vd::stRowOpenSession Session(int mode)
    {
        vd::stRowOpenSession s;
        s.iCompareMode = mode;
        // All three sides count as set even in a two-way session, so an empty path in a plan comes
        // from the row lacking that side, not from the session.
        for (bool& set : s.bFolderSet)
            set = true;
        return s;
    }

    CFileExtensions list_;
};

TEST_F(RowOpenArchives, EveryArchiveKindOpensItsArchivesAsAFolderCompare)
{
    const vd::stRowOpenServices& services = vd::RowOpenTypeServices();
    // Stops here if either callback is empty, since the loop below would then be testing the
    // planner without the program's detection.
    ASSERT_TRUE(services.detectType && services.extensionType) << "the program's detection is installed";
    // one.gz and one.bz2 hold a single compressed file with no tar inside, yet they too must open
    // as folders. sfx.zip begins with script text rather than a zip signature.
    for (const wchar_t* name : {L"arch.tar", L"arch.tgz", L"arch.tar.gz", L"arch.tar.bz2", L"arch.tbz", L"arch.zip",
                                L"arch.jar", L"one.gz", L"one.bz2", L"sfx.zip"}) {
        SCOPED_TRACE(wxString(name).utf8_string());
        // Declared outside the inner loop so that what the first plan writes into row.data is
        // still there for the second.
        vdtest::ResultRow row({{Side("a"), name}, {Side("b"), name}}, 0);
        // The second open meets what the first taught the extension list about the name's bytes.
        for (int open = 1; open <= 2; ++open) {
            const vd::stRowOpenPlan plan =
                vd::PlanRowOpen(row.data, Session(VD_MODE_FOLDER), kNoPicks, services, open == 2);
            ASSERT_EQ(plan.outcome, vd::RowOpenOutcome::Open) << plan.sTrouble << " open " << open;
            EXPECT_EQ(plan.iMode, VD_MODE_FOLDER) << "open " << open;
            EXPECT_EQ(plan.paths[0], Side("a") + name);
            EXPECT_EQ(plan.paths[1], Side("b") + name);
            EXPECT_TRUE(plan.paths[2].empty());
            EXPECT_EQ(row.data.btAutodetect, 5) << "the row is an archive from now on";
            EXPECT_TRUE(row.data.dwStatus & vd::folderstatus::kFolder);
        }
    }
}

TEST_F(RowOpenArchives, ThreeWaySessionsAndArchivesOnOneSideOpenTheSidesTheRowIsOn)
{
    // An empty string in sides means that side's path must stay empty. For the zip on the second
    // side, {"", "b", ""} expects only paths[1] to be filled, with b/arch.zip; the planner must
    // not move it to the first place.
    const struct {
        const char* what;
        int sessionMode;
        vdtest::ResultRow row;
        int mode;
        const char* sides[3];
    } cases[] = {
        {"three tars", VD_MODE_FOLDER_3WAY,
         vdtest::ResultRow({{Side("a"), L"arch.tar"}, {Side("b"), L"arch.tar"}, {Side("c"), L"arch.tar"}}, 0),
         VD_MODE_FOLDER_3WAY, {"a", "b", "c"}},
        {"a zip on the second of three sides", VD_MODE_FOLDER_3WAY,
         vdtest::ResultRow({{L"", L""}, {Side("b"), L"arch.zip"}}, 0), VD_MODE_FOLDER_3WAY, {"", "b", ""}},
        {"a tar on the first side only", VD_MODE_FOLDER, vdtest::ResultRow({{Side("a"), L"arch.tar"}}, 0),
         VD_MODE_FOLDER, {"a", "", ""}},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.what);
        // The cases are const and planning changes the row, so each one works on a copy.
        vdtest::ResultRow row = c.row;
        const vd::stRowOpenPlan plan =
            vd::PlanRowOpen(row.data, Session(c.sessionMode), kNoPicks, vd::RowOpenTypeServices(), false);
        ASSERT_EQ(plan.outcome, vd::RowOpenOutcome::Open) << plan.sTrouble;
        EXPECT_EQ(plan.iMode, c.mode);
        // The test on the first character picks the expected path; row.names is read only for a
        // side the case names.
        for (int side = 0; side < 3; ++side)
            EXPECT_EQ(plan.paths[side], *c.sides[side] ? Side(c.sides[side]) + row.names[side] : std::wstring())
                << "side " << side + 1;
    }
}

// An archive inside the archive a pane shows is compared from its unpacked copy, not from a path inside the outer
// archive that no file has.
TEST_F(RowOpenArchives, AnArchiveInsideAnArchivePaneOpensFromItsUnpackedCopy)
{
    // A copy, so replacing extract here leaves the installed services as they were.
    vd::stRowOpenServices services = vd::RowOpenTypeServices();
    std::vector<int> panes;
    // Returning true reports success, and out names the arch.tar that the constructor made in
    // folder c, so type detection has a real file to read.
    services.extract = [&](int pane, const wxString& name, const wxString&, wxString& out) {
        panes.push_back(pane);
        out = wxString((tmp_.path() / "c").wstring()) + "/" + name; // where the pane's unpack folder holds it
        return true;
    };
    vd::stRowOpenSession session = Session(VD_MODE_FOLDER);
    session.bShowsArchive[0] = true;
    // No outer.zip is ever created, so a plan that used this path directly would find no file
    // there.
    const std::wstring inZip = (tmp_.path() / "outer.zip").wstring() + L"/";
    vdtest::ResultRow row({{inZip, L"arch.tar"}, {Side("b"), L"arch.tar"}}, 0);
    const vd::stRowOpenPlan plan = vd::PlanRowOpen(row.data, session, kNoPicks, services, false);
    ASSERT_EQ(plan.outcome, vd::RowOpenOutcome::Open) << plan.sTrouble;
    EXPECT_EQ(plan.iMode, VD_MODE_FOLDER);
    EXPECT_EQ(plan.paths[0], Side("c") + L"arch.tar");
    EXPECT_EQ(plan.paths[1], Side("b") + L"arch.tar");
    // Panes are numbered from 1 here, while bShowsArchive counts from 0. The single entry also
    // shows that the second side, an ordinary folder, was not extracted.
    EXPECT_EQ(panes, std::vector<int>{1});
}

TEST_F(RowOpenArchives, AFileOnlyNamedLikeAnArchiveIsRefusedWithItsName)
{
    const struct {
        const char* what;
        vdtest::ResultRow row;
        // Path below the temporary folder of the file that the refusal must name. In the last case
        // a/arch.tar is a real tar, so the text has to point to b/fake.tar, and one bad side is
        // enough to refuse the row.
        const char* refused;
    } cases[] = {
        {"text named as a tar", vdtest::ResultRow({{Side("a"), L"fake.tar"}, {Side("b"), L"fake.tar"}}, 0),
         "a/fake.tar"},
        {"text named as a zip", vdtest::ResultRow({{Side("a"), L"fake.zip"}, {Side("b"), L"fake.zip"}}, 0),
         "a/fake.zip"},
        {"a plain tar named as a gzipped one", vdtest::ResultRow({{Side("a"), L"plain.tgz"}}, 0), "a/plain.tgz"},
        {"a self-extracting zip cut short", vdtest::ResultRow({{Side("a"), L"cut-sfx.zip"}}, 0), "a/cut-sfx.zip"},
        {"a fake on one side of a real pair's row", vdtest::ResultRow({{Side("a"), L"arch.tar"}, {Side("b"), L"fake.tar"}}, 0),
         "b/fake.tar"},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.what);
        vdtest::ResultRow row = c.row;
        const vd::stRowOpenPlan plan =
            vd::PlanRowOpen(row.data, Session(VD_MODE_FOLDER), kNoPicks, vd::RowOpenTypeServices(), false);
        EXPECT_EQ(plan.outcome, vd::RowOpenOutcome::NotAnArchive);
        // Looks for the full path anywhere in the text, which leaves the wording of the message
        // free to change.
        EXPECT_NE(plan.sTrouble.find(wxString((tmp_.path() / c.refused).wstring())), wxString::npos) << plan.sTrouble;
        // Nor does the next try slip into another compare once the first taught the detection the row's type.
        EXPECT_EQ(vd::PlanRowOpen(row.data, Session(VD_MODE_FOLDER), kNoPicks, vd::RowOpenTypeServices(), false).outcome,
                  vd::RowOpenOutcome::NotAnArchive);
    }
}

} // namespace
