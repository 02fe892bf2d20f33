// The unpack folders of a session's archive panes: their names and privacy, items extracted from each kind
// into them, merge targets, names that would leave them, and the password a pane learns.
#include <gtest/gtest.h>

#include <sys/stat.h>

#include <array>
#include <chrono>
#include <cstdio>
#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <memory>
#include <sstream>
#include <string>
#include <vector>

#include <wx/filefn.h>

#include "archives/ArchivePanes.h"
#include "foundation/paths/ArchiveKind.h"
#include "support/CommandOutput.h"
#include "support/ReadOnlyFolder.h"
#include "support/StoredRar.h"
#include "support/TempDir.h"

namespace fs = std::filesystem;
namespace ak = korta_util;
using vdtest::CommandOutput;

namespace {

int PanesShell(const std::string& command) { return std::system(command.c_str()); }
wxString PanesWide(const fs::path& p) { return wxString(p.string()); }

std::string Slurp(const wxString& path)
{
    std::ifstream in(path.ToStdString(), std::ios::binary);
    std::stringstream s;
    s << in.rdbuf();
    return s.str();
}

// Answers every question with one password, and counts them.
class OnePassword : public ArchivePasswordAsker {
public:
    explicit OnePassword(const char* p) : m_password(p) {}
    bool Ask(wxString& sPassword, bool) override
    {
        ++asked;
        sPassword = m_password;
        return true;
    }
    int asked = 0;

private:
    wxString m_password;
};

struct Fixture {
    vdtest::TempDir dir;
    fs::path src;
    Fixture()
    {
        src = dir / "src";
        dir.write("src/top.txt", "top\n");
        dir.write("src/sub/dir/deep.txt", "deep bytes\n");
        dir.write("src/docs/a.txt", "old a\n");
    }
    fs::path Make(const std::string& name, const std::string& command) const
    {
        const fs::path out = dir / name;
        std::string c = command;
        c.replace(c.find("OUT"), 3, "'" + out.string() + "'");
        EXPECT_EQ(PanesShell("cd '" + src.string() + "' && " + c), 0);
        return out;
    }
};

TEST(ArchivePanes, UnpackFoldersArePrivateNamedByKindAndPaneAndKeptWhenThere)
{
    Fixture f;
    const fs::path tgz = f.Make("a.tar.gz", "tar -czf OUT .");
    const fs::path jar = f.Make("a.jar", "zip -qr OUT .");
    vdArchivePanes panes;
    panes.SetPane(3, ak::VD_ARCHIVE_TARGZ, PanesWide(tgz));
    panes.SetPane(1, ak::VD_ARCHIVE_JAR, PanesWide(jar));
    EXPECT_EQ(panes.PrepareUnArcFolder(2, 0), 0) << "a folder pane has no unpack folder";
    EXPECT_EQ(panes.UnpackFolder(2), "");
    ASSERT_EQ(panes.PrepareUnArcFolder(3, 0), 1);
    EXPECT_TRUE(panes.UnpackFolder(3).EndsWith("/VDUnTar3"));
    ASSERT_EQ(panes.PrepareUnArcFolder(4, 0), 1) << "another pane number means pane 1";
    EXPECT_TRUE(panes.UnpackFolder(1).EndsWith("/VDUnzip1"));
    // The session's folder is the user's alone.
    struct stat st {};
    ASSERT_EQ(::stat(fs::path(panes.UnpackFolder(1).ToStdString()).parent_path().c_str(), &st), 0);
    EXPECT_EQ(st.st_mode & 0777, 0700u);
    // Preparing again keeps what the folder holds.
    std::ofstream(panes.UnpackFolder(3).ToStdString() + "/kept") << "k";
    ASSERT_EQ(panes.PrepareUnArcFolder(3, 0), 1);
    EXPECT_TRUE(fs::exists(panes.UnpackFolder(3).ToStdString() + "/kept"));
    // Another session's folders are its own.
    vdArchivePanes other;
    other.SetPane(3, ak::VD_ARCHIVE_TARGZ, PanesWide(tgz));
    ASSERT_EQ(other.PrepareUnArcFolder(3, 0), 1);
    EXPECT_NE(other.UnpackFolder(3), panes.UnpackFolder(3));
    const std::string gone = panes.UnpackFolder(1).ToStdString();
    panes.RemoveTempArchiveFolders();
    EXPECT_FALSE(fs::exists(gone));
    EXPECT_TRUE(fs::exists(other.UnpackFolder(3).ToStdString() + "/"));
}

TEST(ArchivePanes, EachKindBringsAnItemOfAFolderInsideTheArchiveOntoDisk)
{
    Fixture f;
    ASSERT_TRUE(vdtest::StoredRar::Write((f.dir / "a.rar").string(),
                                         {{"top.txt", "top\n"}, {"sub", "", true}, {"sub/dir", "", true},
                                          {"sub/dir/deep.txt", "deep bytes\n"}}));
    struct Row {
        const char* name;
        unsigned long kind;
        fs::path archive;
    };
    const Row rows[] = {
        {"zip", ak::VD_ARCHIVE_ZIP, f.Make("a.zip", "zip -qr OUT .")},
        {"tar", ak::VD_ARCHIVE_TAR, f.Make("a.tar", "tar -cf OUT .")},
        {"tar.bz2", ak::VD_ARCHIVE_TARBZ2, f.Make("a.tar.bz2", "tar -cjf OUT sub top.txt")},
        {"rar", ak::VD_ARCHIVE_RAR, f.dir / "a.rar"},
    };
    for (const Row& r : rows) {
        SCOPED_TRACE(r.name);
        vdArchivePanes panes;
        panes.SetPane(2, r.kind, PanesWide(r.archive));
        wxString path = "unchanged", clean;
        // The folder result's path, with a doubled "/" as a typed path may have it.
        ASSERT_EQ(panes.PrepareForChangingArchive(2, "deep.txt", path, PanesWide(r.archive) + "/sub//dir", 0, &clean), 1)
            << panes.LastError();
        EXPECT_EQ(path, panes.UnpackFolder(2) + "/sub/dir/deep.txt");
        EXPECT_EQ(Slurp(path), "deep bytes\n");
        EXPECT_EQ(clean, panes.UnpackFolder(2));
        ASSERT_EQ(panes.PrepareForChangingArchive(2, "top.txt", path, PanesWide(r.archive), 0, nullptr), 1);
        EXPECT_EQ(Slurp(path), "top\n");
        // A member the archive does not hold fails, and the caller's path stays.
        wxString kept = "kept";
        EXPECT_EQ(panes.PrepareForChangingArchive(2, "none.txt", kept, PanesWide(r.archive), 0, &clean), 0);
        EXPECT_EQ(kept, "kept");
        EXPECT_EQ(clean, "");
        EXPECT_FALSE(panes.LastError().empty());
    }
}

TEST(ArchivePanes, MergeTargetsAndNamesThatWouldLeaveTheFolder)
{
    Fixture f;
    const fs::path zip = f.Make("a.zip", "zip -qr OUT .");
    vdArchivePanes panes;
    panes.SetPane(2, ak::VD_ARCHIVE_ZIP, PanesWide(zip));
    wxString path, clean;
    ASSERT_EQ(panes.PrepareForChangingArchive(2, "a.txt", path, PanesWide(zip) + "/docs", 1, &clean), 1);
    // Merges write beside the unpack folder, so copies taken out to be opened are never packed back.
    EXPECT_EQ(path, panes.MergeFolder(2) + "/docs/a.txt");
    EXPECT_EQ(clean, panes.MergeFolder(2) + "/docs/");
    EXPECT_NE(panes.MergeFolder(2), panes.UnpackFolder(2));
    EXPECT_TRUE(fs::is_directory(clean.ToStdString()));
    EXPECT_TRUE(fs::is_empty(clean.ToStdString())) << "only the folders of the path are made";
    EXPECT_FALSE(fs::exists(path.ToStdString())) << "a merge target is not extracted";
    // Neither the name nor the folder may lead out, nor a folder that is not the pane's archive.
    const fs::path canary = f.dir / "canary";
    fs::create_directories(canary);
    struct Bad {
        const char* name;
        wxString folder;
    };
    const Bad bad[] = {{"../../canary/x", PanesWide(zip)},
                       {"x", PanesWide(zip) + "/../../canary"},
                       {"x", PanesWide(f.dir / "b.zip")},
                       {"..", PanesWide(zip)}};
    for (const Bad& b : bad)
        for (int merge : {0, 1}) {
            SCOPED_TRACE(std::string(b.name) + " in " + b.folder.ToStdString());
            wxString out = "kept";
            EXPECT_EQ(panes.PrepareForChangingArchive(2, b.name, out, b.folder, merge, &clean), 0);
            EXPECT_EQ(out, "kept");
        }
    EXPECT_TRUE(fs::is_empty(canary));
}

TEST(ArchivePanes, APasswordLearnedByAPaneServesItsNextExtractionOnly)
{
    Fixture f;
    const fs::path zip = f.Make("s.zip", "zip -q -P s3cret OUT top.txt docs/a.txt");
    OnePassword asker("s3cret");
    vdArchivePanes panes;
    panes.SetPasswordAsker(&asker);
    panes.SetPane(1, ak::VD_ARCHIVE_ZIP, PanesWide(zip));
    panes.SetPane(2, ak::VD_ARCHIVE_ZIP, PanesWide(zip));
    wxString path;
    ASSERT_EQ(panes.PrepareForChangingArchive(2, "top.txt", path, PanesWide(zip), 0, nullptr), 1);
    EXPECT_EQ(Slurp(path), "top\n");
    EXPECT_EQ(asker.asked, 1);
    ASSERT_EQ(panes.PrepareForChangingArchive(2, "a.txt", path, PanesWide(zip) + "/docs", 0, nullptr), 1);
    EXPECT_EQ(Slurp(path), "old a\n");
    EXPECT_EQ(asker.asked, 1) << "pane 2 knows the password now";
    EXPECT_EQ(panes.ArchivePassword(1), "");
    ASSERT_EQ(panes.PrepareForChangingArchive(1, "top.txt", path, PanesWide(zip), 0, nullptr), 1);
    EXPECT_EQ(asker.asked, 2) << "pane 1 had to ask for itself";
    // Another archive in the pane forgets it.
    panes.SetPane(2, ak::VD_ARCHIVE_ZIP, PanesWide(f.dir / "other.zip"));
    EXPECT_EQ(panes.ArchivePassword(2), "");
}

TEST(ArchivePanes, QueuedDeletionsAreWrittenIntoTheArchiveAndKeptWhileTheyFail)
{
    Fixture f;
    const fs::path tgz = f.Make("a.tar.gz", "tar -czf OUT top.txt sub docs");
    const fs::path zip = f.Make("a.zip", "zip -qr OUT .");
    vdArchivePanes panes;
    panes.SetPane(1, ak::VD_ARCHIVE_ZIP, PanesWide(zip));
    panes.SetPane(2, ak::VD_ARCHIVE_TARGZ, PanesWide(tgz));
    // Copies saved before their members are deleted: the deletion is the later word, for a member and for a
    // folder with it.
    wxString copy;
    ASSERT_EQ(panes.PrepareForChangingArchive(1, "a.txt", copy, PanesWide(zip) + "/docs", 0, nullptr), 1);
    std::ofstream(copy.ToStdString()) << "saved before the deletion\n";
    ASSERT_EQ(panes.PrepareForChangingArchive(2, "docs", copy, PanesWide(tgz), 0, nullptr), 1);
    std::ofstream((copy + "/a.txt").ToStdString()) << "saved before the deletion\n";
    ASSERT_TRUE(panes.QueueArchiveDelete(1, PanesWide(zip) + "/docs", "a.txt"));
    EXPECT_FALSE(panes.QueueArchiveDelete(2, PanesWide(tgz) + "/..", "x"));
    EXPECT_FALSE(panes.QueueArchiveDelete(3, PanesWide(tgz), "top.txt")) << "a pane without an archive";
    ASSERT_TRUE(panes.QueueArchiveDelete(2, PanesWide(tgz) + "/sub/dir/", "deep.txt"));
    ASSERT_TRUE(panes.QueueArchiveDelete(2, PanesWide(tgz), "docs"));
    ASSERT_EQ(panes.PendingChanges().size(), 3u);
    EXPECT_EQ(panes.PendingChanges()[1].sPathFrom, PanesWide(tgz) + "/sub/dir/");
    EXPECT_EQ(panes.PendingChanges()[1].sFileName, "deep.txt");
    ASSERT_TRUE(panes.AddToArchive()) << panes.LastError();
    EXPECT_EQ(CommandOutput("tar -tzf '" + tgz.string() + "' | grep -v '/$'"), "top.txt\n");
    EXPECT_EQ(PanesShell("unzip -l '" + zip.string() + "' docs/a.txt > /dev/null"), 11 * 256) << "gone from the zip";
    EXPECT_EQ(PanesShell("unzip -l '" + zip.string() + "' top.txt > /dev/null"), 0);
    EXPECT_TRUE(panes.PendingChanges().empty());
    // An archive that cannot be written keeps its change queued.
    ASSERT_TRUE(panes.QueueArchiveDelete(2, PanesWide(tgz), "top.txt"));
    fs::resize_file(tgz, fs::file_size(tgz) / 2);
    EXPECT_FALSE(panes.AddToArchive());
    EXPECT_EQ(panes.PendingChanges().size(), 1u);
    EXPECT_FALSE(panes.LastError().empty());
}

} // namespace

namespace {

// The archives a pane writes anew, with the commands that make and list them.
struct WritableKind {
    unsigned long code;
    const char* name;
    const char* make;
    const char* show; // prints one member: archive, then member
    const char* list; // prints the member names, one a line
};
constexpr WritableKind kWritableKinds[] = {
    {ak::VD_ARCHIVE_ZIP, "w.zip", "zip -qr OUT .", "unzip -p", "unzip -Z1"},
    {ak::VD_ARCHIVE_TAR, "w.tar", "tar -cf OUT top.txt sub docs", "tar -xOf", "tar -tf"}};

std::string MemberNames(const WritableKind& k, const fs::path& archive)
{
    return CommandOutput(std::string(k.list) + " '" + archive.string() + "'");
}

TEST(ArchivePanes, WhatMergesWriteAndCopiesSavedSinceGoIntoTheArchiveAndOnlyOpenedCopiesDoNot)
{
    const WritableKind kinds[] = {
        {ak::VD_ARCHIVE_ZIP, "m.zip", "zip -qr OUT .", "unzip -p", "unzip -Z1"},
        {ak::VD_ARCHIVE_TARGZ, "m.tar.gz", "tar -czf OUT top.txt sub docs", "tar -xzOf", "tar -tzf"}};
    for (const WritableKind& k : kinds) {
        SCOPED_TRACE(k.name);
        Fixture f;
        const fs::path archive = f.Make(k.name, k.make);
        vdArchivePanes panes;
        panes.SetPane(1, k.code, PanesWide(archive));
        // Copies only opened are the archive's own: a member, and a folder with what it holds, as a merge out of
        // the archive takes it.
        wxString opened;
        ASSERT_EQ(panes.PrepareForChangingArchive(1, "top.txt", opened, PanesWide(archive), 0, nullptr), 1);
        wxString folder;
        ASSERT_EQ(panes.PrepareForChangingArchive(1, "sub", folder, PanesWide(archive), 0, nullptr), 1);
        EXPECT_EQ(Slurp(folder + "/dir/deep.txt"), "deep bytes\n");
        EXPECT_FALSE(panes.HasPendingChanges());
        // The copy saved from an editor is the user's change to the member, and the editor's backup beside it
        // is nobody's; opening the member again shows the saved copy.
        std::ofstream(opened.ToStdString()) << "edited copy\n";
        std::ofstream((opened + ".bak").ToStdString()) << "top\n";
        std::ofstream((folder + "/dir/deep.txt").ToStdString()) << "deep edited\n";
        EXPECT_TRUE(panes.HasPendingChanges());
        ASSERT_EQ(panes.PrepareForChangingArchive(1, "top.txt", opened, PanesWide(archive), 0, nullptr), 1);
        EXPECT_EQ(Slurp(opened), "edited copy\n");
        // Two merges in: a member anew, a file in a new folder.
        wxString target;
        ASSERT_EQ(panes.PrepareForChangingArchive(1, "a.txt", target, PanesWide(archive) + "/docs", 1, nullptr), 1);
        std::ofstream(target.ToStdString()) << "merged a\n";
        ASSERT_EQ(panes.PrepareForChangingArchive(1, "n.txt", target, PanesWide(archive) + "/fresh", 1, nullptr), 1);
        std::ofstream(target.ToStdString()) << "new\n";
        EXPECT_TRUE(panes.HasPendingChanges());
        ASSERT_TRUE(panes.AddToArchive()) << panes.LastError();
        const std::string show = std::string(k.show) + " '" + archive.string() + "' ";
        EXPECT_EQ(CommandOutput(show + "docs/a.txt"), "merged a\n");
        EXPECT_EQ(CommandOutput(show + "fresh/n.txt"), "new\n");
        EXPECT_EQ(CommandOutput(show + "top.txt"), "edited copy\n");
        const std::string names = MemberNames(k, archive);
        std::istringstream lines(names);
        int tops = 0;
        for (std::string line; std::getline(lines, line);)
            tops += line == "top.txt" ? 1 : 0;
        EXPECT_EQ(tops, 1) << "the saved copy takes the member's place: " << names;
        EXPECT_EQ(names.find("top.txt.bak"), std::string::npos) << names;
        EXPECT_EQ(CommandOutput(show + "sub/dir/deep.txt"), "deep edited\n");
        EXPECT_FALSE(panes.HasPendingChanges());
        // The editor still holds the copy and saves it once more, after the archive was written.
        fs::create_directories(fs::path(opened.ToStdString()).parent_path());
        std::ofstream(opened.ToStdString()) << "edited twice\n";
        EXPECT_TRUE(panes.HasPendingChanges());
        ASSERT_TRUE(panes.AddToArchive()) << panes.LastError();
        EXPECT_EQ(CommandOutput(show + "top.txt"), "edited twice\n");
    }
    // A RAR archive is only read: no merge target is given.
    Fixture f;
    vdArchivePanes panes;
    panes.SetPane(1, ak::VD_ARCHIVE_RAR, PanesWide(f.dir / "r.rar"));
    wxString target = "kept";
    EXPECT_EQ(panes.PrepareForChangingArchive(1, "a.txt", target, PanesWide(f.dir / "r.rar"), 1, nullptr), 0);
    EXPECT_EQ(target, "kept");
    EXPECT_FALSE(panes.LastError().empty());
}

TEST(ArchivePanes, AMemberDeletedAfterItsSavedCopyWasTakenIntoTheMergeFolderStaysDeleted)
{
    for (const WritableKind& k : kWritableKinds) {
        SCOPED_TRACE(k.name);
        Fixture f;
        const fs::path archive = f.Make(k.name, k.make);
        vdArchivePanes panes;
        panes.SetPane(1, k.code, PanesWide(archive));
        // The third pane shows the same archive: a deletion through it is as final as one through the first.
        panes.SetPane(3, k.code, PanesWide(archive));
        // A member and a folder's member saved; taking out another item moves both saved copies into the merge
        // folder before their deletions are queued.
        wxString copy;
        ASSERT_EQ(panes.PrepareForChangingArchive(1, "top.txt", copy, PanesWide(archive), 0, nullptr), 1);
        std::ofstream(copy.ToStdString()) << "saved, then deleted\n";
        ASSERT_EQ(panes.PrepareForChangingArchive(1, "docs", copy, PanesWide(archive), 0, nullptr), 1);
        std::ofstream((copy + "/a.txt").ToStdString()) << "saved, then deleted with its folder\n";
        ASSERT_EQ(panes.PrepareForChangingArchive(1, "sub", copy, PanesWide(archive), 0, nullptr), 1);
        ASSERT_TRUE(fs::exists(panes.MergeFolder(1).ToStdString() + "/top.txt"));
        ASSERT_TRUE(panes.QueueArchiveDelete(3, PanesWide(archive), "top.txt"));
        ASSERT_TRUE(panes.QueueArchiveDelete(1, PanesWide(archive), "docs"));
        ASSERT_TRUE(panes.AddToArchive()) << panes.LastError();
        const std::string names = MemberNames(k, archive);
        EXPECT_EQ(names.find("top.txt"), std::string::npos) << names;
        EXPECT_EQ(names.find("docs/a.txt"), std::string::npos) << names;
        EXPECT_NE(names.find("sub/dir/deep.txt"), std::string::npos) << names;
        EXPECT_FALSE(panes.HasPendingChanges());
    }
}

// Takes the item out through the pane and answers its path; empty when it cannot be.
wxString TakeOut(vdArchivePanes& panes, int pane, const wxString& folder, const wxString& name)
{
    wxString path;
    EXPECT_EQ(panes.PrepareForChangingArchive(pane, name, path, folder, 0, nullptr), 1) << panes.LastError();
    return path;
}

// Saves the copy as an editor does, `age` seconds ago, so that which of two saves is the later one is plain.
void SaveCopy(const wxString& path, const std::string& bytes, int age)
{
    std::ofstream(path.ToStdString(), std::ios::binary | std::ios::trunc) << bytes;
    fs::last_write_time(path.ToStdString(), fs::file_time_type::clock::now() - std::chrono::seconds(age));
}

TEST(ArchivePanes, AnArchiveInTwoPanesTakesWhatWasSavedOrMergedThroughEitherAndTheLaterSave)
{
    const struct {
        WritableKind kind;
        int first, second;
    } rows[] = {{kWritableKinds[0], 1, 2}, {kWritableKinds[1], 3, 2}, {kWritableKinds[1], 1, 3}};
    for (const auto& r : rows) {
        const WritableKind& k = r.kind;
        SCOPED_TRACE(std::string(k.name) + " in panes " + std::to_string(r.first) + " and " + std::to_string(r.second));
        Fixture f;
        f.dir.write("src/docs/b.txt", "old b\n");
        const fs::path archive = f.Make(k.name, k.make);
        const wxString top = PanesWide(archive);
        vdArchivePanes panes;
        panes.SetPane(r.first, k.code, top);
        panes.SetPane(r.second, k.code, top);
        // A member saved through each pane alone.
        SaveCopy(TakeOut(panes, r.second, top, "top.txt"), "top through the second pane\n", 30);
        SaveCopy(TakeOut(panes, r.first, top + "/docs", "a.txt"), "a through the first pane\n", 30);
        // Members saved through both: the later save wins, whichever pane it came through.
        const wxString b1 = TakeOut(panes, r.first, top + "/docs", "b.txt");
        const wxString b2 = TakeOut(panes, r.second, top + "/docs", "b.txt");
        SaveCopy(b1, "b earlier, first pane\n", 20);
        SaveCopy(b2, "b later, second pane\n", 10);
        const wxString deep1 = TakeOut(panes, r.first, top + "/sub/dir", "deep.txt");
        const wxString deep2 = TakeOut(panes, r.second, top + "/sub/dir", "deep.txt");
        SaveCopy(deep2, "deep earlier, second pane\n", 20);
        SaveCopy(deep1, "deep later, first pane\n", 10);
        // A merge into the second pane.
        wxString target;
        ASSERT_EQ(panes.PrepareForChangingArchive(r.second, "n.txt", target, top + "/fresh", 1, nullptr), 1);
        std::ofstream(target.ToStdString()) << "merged through the second pane\n";
        ASSERT_TRUE(panes.AddToArchive()) << panes.LastError();
        const std::string show = std::string(k.show) + " '" + archive.string() + "' ";
        EXPECT_EQ(CommandOutput(show + "top.txt"), "top through the second pane\n");
        EXPECT_EQ(CommandOutput(show + "docs/a.txt"), "a through the first pane\n");
        EXPECT_EQ(CommandOutput(show + "docs/b.txt"), "b later, second pane\n");
        EXPECT_EQ(CommandOutput(show + "sub/dir/deep.txt"), "deep later, first pane\n");
        EXPECT_EQ(CommandOutput(show + "fresh/n.txt"), "merged through the second pane\n");
        EXPECT_FALSE(panes.HasPendingChanges()) << "nothing is left behind in either pane";
        // Either pane takes out what was written.
        EXPECT_EQ(Slurp(TakeOut(panes, r.first, top, "top.txt")), "top through the second pane\n");
        EXPECT_EQ(Slurp(TakeOut(panes, r.second, top + "/sub/dir", "deep.txt")), "deep later, first pane\n");
        // The first pane turns to another archive while a merge through the second waits: that merge stays the
        // second pane's, and what goes into the other archive stays out of this one.
        ASSERT_EQ(panes.PrepareForChangingArchive(r.second, "late.txt", target, top, 1, nullptr), 1);
        std::ofstream(target.ToStdString()) << "late\n";
        const fs::path other = f.Make(std::string("other-") + k.name, k.make);
        panes.SetPane(r.first, k.code, PanesWide(other));
        ASSERT_EQ(panes.PrepareForChangingArchive(r.first, "elsewhere.txt", target, PanesWide(other), 1, nullptr), 1);
        std::ofstream(target.ToStdString()) << "elsewhere\n";
        EXPECT_NE(panes.MergeFolder(r.first), panes.MergeFolder(r.second));
        ASSERT_TRUE(panes.AddToArchive()) << panes.LastError();
        EXPECT_EQ(CommandOutput(show + "late.txt"), "late\n");
        EXPECT_EQ(MemberNames(k, archive).find("elsewhere.txt"), std::string::npos);
        EXPECT_EQ(CommandOutput(std::string(k.show) + " '" + other.string() + "' elsewhere.txt"), "elsewhere\n");
    }
}

TEST(ArchivePanes, ASaveTakenInThroughOnePaneStaysWhenThatPaneTurnsToAnotherArchive)
{
    for (const WritableKind& k : kWritableKinds) {
        SCOPED_TRACE(k.name);
        Fixture f;
        const fs::path archive = f.Make(k.name, k.make);
        const fs::path other = f.Make(std::string("other-") + k.name, k.make);
        const wxString top = PanesWide(archive);
        vdArchivePanes panes;
        panes.SetPane(1, k.code, top);
        panes.SetPane(2, k.code, top);
        SaveCopy(TakeOut(panes, 2, top, "top.txt"), "saved through the second pane\n", 20);
        // Taking something out through the first pane takes the second pane's save into the merge folder first.
        TakeOut(panes, 1, top + "/docs", "a.txt");
        panes.SetPane(1, k.code, PanesWide(other));
        EXPECT_TRUE(panes.HasPendingChanges());
        ASSERT_TRUE(panes.AddToArchive()) << panes.LastError();
        EXPECT_EQ(CommandOutput(std::string(k.show) + " '" + archive.string() + "' top.txt"), "saved through the second pane\n");
    }
}

// An editor may still hold a copy of a member of the archive a pane showed before; the archive shown now has a
// member of that path too. The old copy's save must reach neither archive: it is refused as abandoned, and the
// new archive's copy and the new archive keep their own bytes.
TEST(ArchivePanes, ACopyOfTheArchiveAPaneShowedBeforeNeverGoesIntoTheOneItShowsNow)
{
    for (const WritableKind& k : kWritableKinds) {
        SCOPED_TRACE(k.name);
        Fixture f;
        const fs::path first = f.Make(std::string("first-") + k.name, k.make);
        f.dir.write("src/top.txt", "second top\n");
        const fs::path second = f.Make(std::string("second-") + k.name, k.make);
        vdArchivePanes panes;
        panes.SetPane(1, k.code, PanesWide(first));
        const wxString old = TakeOut(panes, 1, PanesWide(first), "top.txt");
        panes.SetPane(1, k.code, PanesWide(second));
        const wxString now = TakeOut(panes, 1, PanesWide(second), "top.txt");
        ASSERT_EQ(Slurp(now), "second top\n");
        EXPECT_TRUE(vdArchivePanes::IsAbandonedCopy(old)) << "its pane shows another archive";
        EXPECT_FALSE(vdArchivePanes::IsAbandonedCopy(now));
        // The editor's save of the old copy, as a save that went ahead anyway would write it.
        fs::create_directories(fs::path(old.ToStdString()).parent_path());
        SaveCopy(old, "edited in the first archive's copy\n", 5);
        EXPECT_EQ(Slurp(now), "second top\n");
        EXPECT_FALSE(panes.HasPendingChanges());
        ASSERT_TRUE(panes.AddToArchive()) << panes.LastError();
        const std::string show = std::string(k.show) + " '";
        EXPECT_EQ(CommandOutput(show + second.string() + "' top.txt"), "second top\n");
        EXPECT_EQ(CommandOutput(show + first.string() + "' top.txt"), "top\n");
    }
}

TEST(ArchivePanes, AMemberTakenOutAgainBeforeTheArchiveIsWrittenShowsWhatWasSavedOrMergedIntoIt)
{
    for (const WritableKind& k : kWritableKinds) {
        SCOPED_TRACE(k.name);
        Fixture f;
        const fs::path archive = f.Make(k.name, k.make);
        const wxString top = PanesWide(archive);
        vdArchivePanes panes;
        panes.SetPane(1, k.code, top);
        panes.SetPane(3, k.code, top);
        SaveCopy(TakeOut(panes, 1, top, "top.txt"), "saved once\n", 20);
        const wxString again = TakeOut(panes, 1, top, "top.txt");
        EXPECT_EQ(Slurp(again), "saved once\n");
        EXPECT_EQ(Slurp(TakeOut(panes, 3, top, "top.txt")), "saved once\n") << "through the other pane too";
        // A folder taken out again holds its member's saved copy; a member merged in shows what was merged.
        SaveCopy(TakeOut(panes, 1, top, "sub") + "/dir/deep.txt", "deep saved\n", 20);
        EXPECT_EQ(Slurp(TakeOut(panes, 1, top, "sub") + "/dir/deep.txt"), "deep saved\n");
        wxString target;
        ASSERT_EQ(panes.PrepareForChangingArchive(1, "a.txt", target, top + "/docs", 1, nullptr), 1);
        std::ofstream(target.ToStdString()) << "merged a\n";
        EXPECT_EQ(Slurp(TakeOut(panes, 3, top + "/docs", "a.txt")), "merged a\n");
        ASSERT_EQ(panes.PrepareForChangingArchive(1, "n.txt", target, top + "/fresh", 1, nullptr), 1);
        std::ofstream(target.ToStdString()) << "merged anew\n";
        EXPECT_EQ(Slurp(TakeOut(panes, 3, top + "/fresh", "n.txt")), "merged anew\n") << "not in the archive yet";
        // A further edit of the copy taken out again builds on the first and is what the archive gets.
        SaveCopy(again, Slurp(again) + "and more\n", 10);
        ASSERT_TRUE(panes.AddToArchive()) << panes.LastError();
        const std::string show = std::string(k.show) + " '" + archive.string() + "' ";
        EXPECT_EQ(CommandOutput(show + "top.txt"), "saved once\nand more\n");
        EXPECT_EQ(CommandOutput(show + "sub/dir/deep.txt"), "deep saved\n");
        EXPECT_EQ(CommandOutput(show + "docs/a.txt"), "merged a\n");
        EXPECT_EQ(Slurp(TakeOut(panes, 1, top, "top.txt")), "saved once\nand more\n");
        EXPECT_FALSE(panes.HasPendingChanges());
    }
}

TEST(ArchivePanes, FilesBesideAFolderTakenOutAgainThatAreNoMembersAreNeverPacked)
{
    for (const WritableKind& k : kWritableKinds) {
        SCOPED_TRACE(k.name);
        Fixture f;
        const fs::path archive = f.Make(k.name, k.make);
        vdArchivePanes panes;
        panes.SetPane(1, k.code, PanesWide(archive));
        // A backup and a swap file left beside a member are in the folder when it is taken out again.
        wxString folder;
        ASSERT_EQ(panes.PrepareForChangingArchive(1, "sub", folder, PanesWide(archive), 0, nullptr), 1);
        const std::string dir = (folder + "/dir/").ToStdString();
        std::ofstream(dir + "deep.txt.bak") << "deep bytes\n";
        std::ofstream(dir + ".deep.txt.swp") << "swap\n";
        ASSERT_EQ(panes.PrepareForChangingArchive(1, "sub", folder, PanesWide(archive), 0, nullptr), 1);
        EXPECT_FALSE(panes.HasPendingChanges());
        std::ofstream(dir + "deep.txt.bak") << "deep bytes, backed up again\n";
        std::ofstream(dir + ".deep.txt.swp") << "swap changed\n";
        EXPECT_FALSE(panes.HasPendingChanges()) << "only files that are no members changed";
        std::ofstream(dir + "deep.txt") << "deep edited\n";
        ASSERT_TRUE(panes.AddToArchive()) << panes.LastError();
        const std::string names = MemberNames(k, archive);
        EXPECT_EQ(names.find(".bak"), std::string::npos) << names;
        EXPECT_EQ(names.find(".swp"), std::string::npos) << names;
        EXPECT_EQ(CommandOutput(std::string(k.show) + " '" + archive.string() + "' sub/dir/deep.txt"), "deep edited\n");
    }
}

// What a write could not take stays the concern of every pane showing that archive, and of no other, until a
// write takes it: a file merged in and a deletion queued for an archive in a read-only folder, a copy saved of
// another archive, which is written.
TEST(ArchivePanes, ChangesAWriteCouldNotTakeStayTheirArchivesPanesUntilAWriteTakesThem)
{
    for (const WritableKind& k : kWritableKinds) {
        SCOPED_TRACE(k.name);
        Fixture f;
        fs::create_directories(f.dir / "locked");
        const fs::path archive = f.Make(std::string("locked/") + k.name, k.make);
        const fs::path other = f.Make(std::string("other-") + k.name, k.make);
        const wxString top = PanesWide(archive);
        vdArchivePanes panes;
        panes.SetPane(1, k.code, top);
        panes.SetPane(2, k.code, PanesWide(other));
        panes.SetPane(3, k.code, top);
        const auto unwritten = [&] {
            return std::string() + (panes.HasUnwrittenChanges(1) ? "1" : "-") +
                   (panes.HasUnwrittenChanges(2) ? "2" : "-") + (panes.HasUnwrittenChanges(3) ? "3" : "-");
        };
        EXPECT_EQ(unwritten(), "---");
        TakeOut(panes, 1, top, "top.txt");
        EXPECT_EQ(unwritten(), "---") << "a copy only opened changes nothing";
        wxString merged;
        ASSERT_EQ(panes.PrepareForChangingArchive(1, "new.txt", merged, top, 1, nullptr), 1);
        std::ofstream(merged.ToStdString()) << "merged\n";
        EXPECT_EQ(unwritten(), "1-3");
        SaveCopy(TakeOut(panes, 2, PanesWide(other), "top.txt"), "saved\n", 20);
        EXPECT_EQ(unwritten(), "123");
        {
            vdtest::ReadOnlyFolders readOnly({f.dir / "locked"});
            ASSERT_TRUE(readOnly.Made());
            ASSERT_TRUE(panes.QueueArchiveDelete(3, top, "top.txt"));
            EXPECT_FALSE(panes.AddToArchive());
            EXPECT_EQ(unwritten(), "1-3") << panes.LastError();
            EXPECT_EQ(CommandOutput(std::string(k.show) + " '" + other.string() + "' top.txt"), "saved\n");
        }
        // Writable again: the next write takes the merged file and the deletion.
        ASSERT_TRUE(panes.AddToArchive()) << panes.LastError();
        EXPECT_EQ(unwritten(), "---");
        const std::string names = MemberNames(k, archive);
        EXPECT_NE(names.find("new.txt"), std::string::npos) << names;
        EXPECT_EQ(names.find("top.txt"), std::string::npos) << names;
    }
}

// A copy saved in a pane's own unpack folder lives only there until a merge folder takes it. When that folder
// cannot be made (a file stands where it must go), the write fails and the pane that holds the copy must stay,
// even though another pane goes on showing the archive; the pane that stays holds its own copies itself.
TEST(ArchivePanes, APaneHoldingASavedCopyNoMergeFolderCouldTakeStaysThoughAnotherShowsTheArchive)
{
    const struct {
        int savedThrough;
        bool firstStays, secondStays; // what each pane is to show next: its archive, else nothing
        std::vector<int> mustStay;
        bool deletion; // a deletion queued too: the archive itself is written without the copy
    } rows[] = {
        {1, false, true, {1}, false},    // the first pane closes with the only copy
        {1, false, true, {1}, true},
        {2, false, true, {}, false},     // the second pane, which stays, holds the copy itself
        {1, false, false, {1, 2}, false}, // both close: the archive is kept by neither
        {1, true, true, {}, false},      // nothing turns away
    };
    for (const WritableKind& k : kWritableKinds) {
        for (const auto& r : rows) {
            SCOPED_TRACE(std::string(k.name) + " saved through " + std::to_string(r.savedThrough) + ", staying " +
                         std::to_string(r.firstStays) + std::to_string(r.secondStays) +
                         (r.deletion ? ", a deletion queued" : ""));
            Fixture f;
            const fs::path archive = f.Make(k.name, k.make);
            const wxString top = PanesWide(archive);
            vdArchivePanes panes;
            panes.SetPane(1, k.code, top);
            panes.SetPane(2, k.code, top);
            const wxString copy = TakeOut(panes, r.savedThrough, top, "top.txt");
            TakeOut(panes, 3 - r.savedThrough, top + "/docs", "a.txt");
            SaveCopy(copy, "saved\n", 20);
            if (r.deletion) {
                ASSERT_TRUE(panes.QueueArchiveDelete(2, top + "/docs", "a.txt"));
            }
            // The session folder holds the unpack folders: <session>/<n>/VDUnzip1.
            const fs::path session = fs::path(panes.UnpackFolder(1).ToStdString()).parent_path().parent_path();
            for (int n = 1; n <= 3; ++n)
                std::ofstream(session / ("VDMerged" + std::to_string(n))) << "in the way\n";
            EXPECT_FALSE(panes.AddToArchive());
            EXPECT_FALSE(panes.LastError().empty());
            EXPECT_TRUE(panes.HasUnwrittenChanges(1));
            const std::array<wxString, 3> next = {r.firstStays ? top : wxString(), r.secondStays ? top + "/" : wxString(),
                                                  wxString()};
            EXPECT_EQ(panes.PanesThatMustStay(next), r.mustStay);
            EXPECT_EQ(Slurp(copy), "saved\n") << "the copy is still there";
            // Once the folder can be made, the write takes the copy.
            for (int n = 1; n <= 3; ++n)
                fs::remove(session / ("VDMerged" + std::to_string(n)));
            ASSERT_TRUE(panes.AddToArchive()) << panes.LastError();
            EXPECT_EQ(CommandOutput(std::string(k.show) + " '" + archive.string() + "' top.txt"), "saved\n");
            EXPECT_EQ(MemberNames(k, archive).find("a.txt") == std::string::npos, r.deletion);
            EXPECT_TRUE(panes.PanesThatMustStay({}).empty());
        }
    }
}

} // namespace

// A copy an editor holds is backed while some write of its archive will take it: after a write (the unpack
// folder goes, the note stays) still; once its pane shows another archive, its member was deleted, or its
// session closed, a save into it would be lost. Files outside every unpack folder are none of this.
TEST(ArchivePanes, ACopyIsAbandonedOnceNoWriteOfItsArchiveTakesItAnyMore)
{
    Fixture f;
    const fs::path zip = f.Make("c.zip", "zip -qr OUT .");
    const fs::path tar = f.Make("c.tar", "tar -cf OUT top.txt docs");
    EXPECT_FALSE(vdArchivePanes::IsAbandonedCopy(PanesWide(f.src / "top.txt")));
    wxString top, a, fromTar;
    auto panes = std::make_unique<vdArchivePanes>();
    panes->SetPane(1, ak::VD_ARCHIVE_ZIP, PanesWide(zip));
    panes->SetPane(2, ak::VD_ARCHIVE_TAR, PanesWide(tar));
    ASSERT_EQ(panes->PrepareForChangingArchive(1, "top.txt", top, PanesWide(zip), 0, nullptr), 1);
    ASSERT_EQ(panes->PrepareForChangingArchive(1, "a.txt", a, PanesWide(zip) + "/docs", 0, nullptr), 1);
    ASSERT_EQ(panes->PrepareForChangingArchive(2, "top.txt", fromTar, PanesWide(tar), 0, nullptr), 1);
    EXPECT_FALSE(vdArchivePanes::IsAbandonedCopy(top));
    EXPECT_TRUE(vdArchivePanes::IsAbandonedCopy(top + ".bak")) << "no member of the archive";
    std::ofstream(top.ToStdString()) << "saved\n";
    ASSERT_TRUE(panes->AddToArchive()) << panes->LastError();
    EXPECT_FALSE(wxFileExists(top));
    EXPECT_FALSE(vdArchivePanes::IsAbandonedCopy(top)) << "a save after the write goes in at the next";
    ASSERT_TRUE(panes->QueueArchiveDelete(1, PanesWide(zip) + "/docs", "a.txt"));
    EXPECT_TRUE(vdArchivePanes::IsAbandonedCopy(a)) << "its member was deleted";
    panes->SetPane(2, ak::VD_ARCHIVE_ZIP, PanesWide(zip));
    EXPECT_TRUE(vdArchivePanes::IsAbandonedCopy(fromTar)) << "its pane shows another archive";
    EXPECT_FALSE(vdArchivePanes::IsAbandonedCopy(top));
    panes.reset();
    EXPECT_TRUE(vdArchivePanes::IsAbandonedCopy(top)) << "its session closed";
}
