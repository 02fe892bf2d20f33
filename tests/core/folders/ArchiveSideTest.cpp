// Archives as sides of a folder compare: every kind made by the real tools, listed and paired with the folder it
// was made from, compared at a folder inside the archive, flat, and with hostile, duplicate and damaged members.
#include <gtest/gtest.h>

#include <fcntl.h>
#include <sys/stat.h>

#include <algorithm>
#include <cstdlib>
#include <cstring>
#include <string>
#include <vector>

#include "FolderTrees.h"
#include "archives/ArchiveMembers.h"
#include "archives/ArchivePanes.h"
#include "folders/ArchiveScan.h"
#include "folders/DirModes.h"
#include "folders/FolderResult.h"
#include "folders/FolderRowSides.h"
#include "folders/FolderOpStage.h"
#include "folders/FolderSettings.h"
#include "foundation/paths/ArchiveKind.h"
#include "support/StoredRar.h"

namespace {

namespace fsys = std::filesystem;
using Lines = std::vector<std::string>;

int RunShell(const std::string& command) { return std::system(command.c_str()); }
std::string Quoted(const fsys::path& p) { return "'" + p.string() + "'"; }
wxString WidePath(const fsys::path& p) { return wxString::FromUTF8(p.string()); }

// Times are even seconds, which zip's two-second times keep.
const std::vector<vdtest::TreeEntry> kArchivedTree = {
    {"a.txt", "alpha\n", 0}, {"dir/b.txt", std::string(70000, 'b'), 2}, {"dir/sub/c.txt", "gamma\n", 4},
    {"empty/", "", 0},       {"z.bin", std::string(3, '\0'), 6},
};

TEST(ArchiveSide, EveryKindPairsWithTheFolderItWasMadeFrom)
{
    vdtest::TempDir dir;
    vdtest::WriteTree(dir / "src", kArchivedTree);
    const std::string src = Quoted(dir / "src");
    struct Row {
        const char* name;
        std::string make;
    };
    const Row rows[] = {
        {"a.tar", "tar -C " + src + " -cf OUT ."},
        {"a.tar.gz", "tar -C " + src + " -czf OUT ."},
        {"a.tgz", "tar -C " + src + " -czf OUT ."},
        {"a.tar.bz2", "tar -C " + src + " -cjf OUT ."},
        {"a.tbz", "tar -C " + src + " -cjf OUT ."},
        {"a.zip", "cd " + src + " && zip -qr OUT ."},
        {"a.jar", "cd " + src + " && zip -qr OUT ."},
    };
    // The folder differs from the archives in one file's bytes and one file of its own.
    vdtest::WriteTree(dir / "other", kArchivedTree);
    vdtest::WriteTree(dir / "other", {{"dir/b.txt", "changed", 2}, {"new.txt", "n", 0}});
    const Lines same = {"=\ta.txt", "=\tdir/b.txt", "=\tdir/sub/c.txt", "=\tz.bin"};
    for (const Row& r : rows) {
        SCOPED_TRACE(r.name);
        const fsys::path archive = dir / r.name;
        std::string make = r.make;
        make.replace(make.find("OUT"), 3, Quoted(archive));
        ASSERT_EQ(RunShell(make), 0);
        for (int method : {kFMSBasic, kFMSFull}) {
            SCOPED_TRACE(method);
            vdtest::CompareRun run = vdtest::RunSideCompare({WidePath(dir / "src") + "/", WidePath(archive)}, method);
            EXPECT_EQ(run.result, 1);
            EXPECT_EQ(run.lines, same);
            run = vdtest::RunSideCompare({WidePath(dir / "other") + "/", WidePath(archive)}, method);
            EXPECT_EQ(run.counts.first, 1u);
            EXPECT_EQ(run.counts.different, 1u);
            EXPECT_EQ(run.counts.same, 3u);
        }
    }
}

// Files on the disk have times with parts of a second; their members hold the second alone, and still pair as
// the same with them.
TEST(ArchiveSide, FilesWithPartsOfASecondPairWithTheirWholeSecondMembers)
{
    vdtest::TempDir dir;
    vdtest::WriteTree(dir / "src", {{"a.txt", "alpha\n"}, {"d/b.txt", "beta\n"}});
    for (const auto& [file, second] : {std::pair<const char*, int>{"a.txt", 1}, {"d/b.txt", 4}}) {
        const timespec times[2] = {{0, UTIME_OMIT}, {vdtest::kTreeTimeBase + second, 987654321}};
        ASSERT_EQ(::utimensat(AT_FDCWD, (dir / "src" / file).c_str(), times, 0), 0);
    }
    const std::string src = Quoted(dir / "src");
    for (const auto& [name, make] : {std::pair<const char*, std::string>{"a.tar", "tar -C " + src + " -cf OUT ."},
                                     {"a.zip", "cd " + src + " && zip -qr OUT ."}}) {
        SCOPED_TRACE(name);
        std::string command = make;
        command.replace(command.find("OUT"), 3, Quoted(dir / name));
        ASSERT_EQ(RunShell(command), 0);
        EXPECT_EQ(vdtest::RunSideCompare({WidePath(dir / "src") + "/", WidePath(dir / name)}, kFMSBasic).lines,
                  (Lines{"=\ta.txt", "=\td/b.txt"}));
    }
}

// A name that is not UTF-8 (byte FF) is read from the archive as the folder scan reads it from the disk: the member
// stands on its file's row, as the file does beside itself in a compare of the folder with itself (the scan marks
// such a name), instead of as one name on each side.
TEST(ArchiveSide, AMemberNameThatIsNotUtf8StandsOnItsFilesRow)
{
    vdtest::TempDir dir;
    vdtest::WriteTree(dir / "src", {{"a.txt", "alpha\n", 0}, {"d/\xff.txt", "odd name\n", 2}});
    const wxString folder = WidePath(dir / "src") + "/";
    for (const char* name : {"n.tar", "n.tar.gz"}) {
        SCOPED_TRACE(name);
        const fsys::path archive = dir / name;
        ASSERT_EQ(RunShell(std::string("tar -C ") + Quoted(dir / "src") + (std::strstr(name, ".gz") ? " -czf " : " -cf ") +
                           Quoted(archive) + " ."),
                  0);
        for (int method : {kFMSBasic, kFMSFull}) {
            SCOPED_TRACE(method);
            const vdtest::CompareRun itself = vdtest::RunSideCompare({folder, folder}, method);
            ASSERT_EQ(itself.lines.size(), 2u);
            const vdtest::CompareRun run = vdtest::RunSideCompare({folder, WidePath(archive)}, method);
            EXPECT_EQ(run.lines, itself.lines);
            EXPECT_EQ(run.counts.second, 0u) << "the member stood alone on the archive's side";
        }
    }
}

// The names of a scan folder's chain, in chain order.
Lines Chain(const directory_file_data* first)
{
    Lines out;
    for (const directory_file_data* n = first; n; n = n->pNextItem)
        out.push_back(wxString(n->FileData.ptszFileName).ToStdString(wxConvUTF8));
    return out;
}

const directory_file_data* Child(const directory_file_data* first, const char* name)
{
    for (const directory_file_data* n = first; n; n = n->pNextItem)
        if (wxString(n->FileData.ptszFileName) == name)
            return n;
    return nullptr;
}

struct ArchiveTree {
    vdtest::ScannedTree tree;
    stArchiveListing listing;
    ArchiveTree(const fsys::path& side, bool recursive = true)
    {
        wxString archive, inner, password;
        EXPECT_TRUE(vd::SplitArchiveSidePath(WidePath(side), archive, inner));
        ListArchiveMembers(archive, korta_util::ArchiveKindOfName(archive), listing, password, nullptr);
        tree.root = new directory_file_data{};
        tree.root->FileData.ptszFileName = DupWideText(WidePath(side).wc_str());
        vd::FillArchiveTree(tree.root, archive, inner, listing.members, recursive);
    }
};

// A hard link made by tar has no data of its own; the side shows and compares it as its target.
TEST(ArchiveSide, HardLinkedNamesCompareAsTheirTargetsContent)
{
    vdtest::TempDir dir;
    vdtest::WriteTree(dir / "src", {{"a.txt", "same bytes\n", 0}, {"d/x.bin", std::string(9000, 'x'), 2}});
    ASSERT_EQ(RunShell("cd " + Quoted(dir / "src") + " && ln a.txt b.txt && ln d/x.bin d/y.bin"), 0);
    const fsys::path archive = dir / "l.tar.gz";
    ASSERT_EQ(RunShell("tar -C " + Quoted(dir / "src") + " -czf " + Quoted(archive) + " a.txt b.txt d"), 0);
    // The folder side holds the names as separate files; one of them differs. An archive side is compared by
    // size and time, so the difference is one of size.
    vdtest::WriteTree(dir / "other", {{"a.txt", "same bytes\n", 0}, {"b.txt", "same bytes, more\n", 0},
                                      {"d/x.bin", std::string(9000, 'x'), 2}, {"d/y.bin", std::string(9000, 'x'), 2}});
    for (int method : {kFMSBasic, kFMSFull}) {
        SCOPED_TRACE(method);
        const vdtest::CompareRun run = vdtest::RunSideCompare({WidePath(dir / "src") + "/", WidePath(archive)}, method);
        EXPECT_EQ(run.result, 1);
        EXPECT_EQ(run.lines, (Lines{"=\ta.txt", "=\tb.txt", "=\td/x.bin", "=\td/y.bin"}));
    }
    const vdtest::CompareRun run = vdtest::RunSideCompare({WidePath(dir / "other") + "/", WidePath(archive)}, kFMSFull);
    EXPECT_EQ(run.counts.same, 3u);
    EXPECT_EQ(run.counts.different, 1u);
}

// Zip's own time field has two-second steps; the extended time fields hold the second itself.
TEST(ArchiveSide, ZipMembersKeepOddSecondsInAndOutOfTheArchive)
{
    vdtest::TempDir dir;
    // Odd seconds, which the two-second field cannot hold.
    vdtest::WriteTree(dir / "src", {{"a.txt", "alpha\n", 1}, {"d/b.txt", "beta\n", 3}});
    vdtest::WriteTree(dir / "more", {{"n.txt", "new\n", 5}});
    const fsys::path archive = dir / "a.zip";
    ASSERT_EQ(RunShell("cd " + Quoted(dir / "src") + " && zip -qr " + Quoted(archive) + " ."), 0);
    const Lines same = {"=\ta.txt", "=\td/b.txt"};
    EXPECT_EQ(vdtest::RunSideCompare({WidePath(dir / "src") + "/", WidePath(archive)}, kFMSBasic).lines, same)
        << "as the zip tool wrote them";

    // A file merged in, as the merge executor copies it, then the archive written anew around it.
    vdArchivePanes panes;
    panes.SetPane(2, korta_util::VD_ARCHIVE_ZIP, WidePath(archive));
    wxString target;
    ASSERT_EQ(panes.PrepareForChangingArchive(2, "n.txt", target, WidePath(archive), 1, nullptr), 1);
    ASSERT_TRUE(vd::folderop::CopyOneFile((dir / "more/n.txt").string(), target.ToStdString(),
                                          vdtest::kTreeTimeBase + 5));
    ASSERT_TRUE(panes.AddToArchive()) << panes.LastError();
    EXPECT_EQ(vdtest::RunSideCompare({WidePath(dir / "more") + "/", WidePath(archive)}, kFMSBasic).lines,
              (Lines{"=\tn.txt", ">\ta.txt", ">\td/b.txt"}));
    EXPECT_EQ(vdtest::RunSideCompare({WidePath(dir / "src") + "/", WidePath(archive)}, kFMSBasic).lines,
              (Lines{"=\ta.txt", "=\td/b.txt", ">\tn.txt"}))
        << "members copied by the rewrite keep their times";

    // A member merged out gets the time the compare showed for it.
    wxString member;
    ASSERT_EQ(panes.PrepareForChangingArchive(2, "b.txt", member, WidePath(archive) + "/d", 0, nullptr), 1);
    EXPECT_EQ(fsys::last_write_time(member.ToStdString()), fsys::last_write_time(dir / "src/d/b.txt"));
    stArchiveListing listing;
    wxString password;
    ListArchiveMembers(WidePath(archive), korta_util::VD_ARCHIVE_ZIP, listing, password, nullptr);
    const auto b = std::find_if(listing.members.begin(), listing.members.end(),
                                [](const stArchiveMember& m) { return m.sPath == "d/b.txt"; });
    ASSERT_NE(b, listing.members.end());
    EXPECT_EQ(b->when.GetTicks(), vdtest::kTreeTimeBase + 3);
    fsys::create_directories(dir / "out/d");
    ASSERT_TRUE(vd::folderop::CopyOneFile(member.ToStdString(), (dir / "out/d/b.txt").string(), b->when.GetTicks()));
    EXPECT_EQ(vdtest::RunSideCompare({WidePath(dir / "out") + "/", WidePath(archive)}, kFMSBasic).lines,
              (Lines{"=\td/b.txt", ">\ta.txt", ">\tn.txt"}));

    // Other tools read the times this program wrote.
    ASSERT_EQ(RunShell("unzip -qo " + Quoted(archive) + " -d " + Quoted(dir / "unzipped")), 0);
    for (const char* f : {"a.txt", "d/b.txt", "n.txt"}) {
        SCOPED_TRACE(f);
        const fsys::path from = fsys::exists(dir / "src" / f) ? dir / "src" / f : dir / "more" / f;
        EXPECT_EQ(fsys::last_write_time(dir / "unzipped" / f), fsys::last_write_time(from));
    }
}

TEST(ArchiveSide, AFolderInsideTheArchiveAndAFlatCompareListWhatLiesBelow)
{
    vdtest::TempDir dir;
    // Written in this order so that the archive holds its members out of name order.
    vdtest::WriteTree(dir / "src", {{"a/", "", 0}, {"a/b.txt", "b", 0}, {"c.txt", "c", 0}, {"a/A.txt", "A", 0},
                                    {"a/deep/d.txt", "d", 0}, {"B.txt", "B", 0}});
    const fsys::path zip = dir / "t.zip";
    ASSERT_EQ(RunShell("cd " + Quoted(dir / "src") + " && zip -q " + Quoted(zip) +
                       " c.txt a/ a/b.txt B.txt a/deep/d.txt a/A.txt"),
              0);
    {
        ArchiveTree top(zip);
        EXPECT_EQ(Chain(top.tree.root->pFirstFile), (Lines{"B.txt", "c.txt"}));
        EXPECT_EQ(Chain(top.tree.root->pFirstFolder), (Lines{"a"}));
        const directory_file_data* a = Child(top.tree.root->pFirstFolder, "a");
        EXPECT_EQ(Chain(a->pFirstFile), (Lines{"A.txt", "b.txt"}));
        EXPECT_EQ(wxString(a->ptszPath), WidePath(zip) + "/a/");
        EXPECT_EQ(top.tree.root->dwItemsCount, 7u);
    }
    {
        // Compared at its folder a, the archive's top lies above and is not listed.
        ArchiveTree inside(zip / "a");
        EXPECT_EQ(Chain(inside.tree.root->pFirstFile), (Lines{"A.txt", "b.txt"}));
        EXPECT_EQ(Chain(inside.tree.root->pFirstFolder), (Lines{"deep"}));
        EXPECT_EQ(Chain(inside.tree.root->pFirstFolder->pFirstFile), (Lines{"d.txt"}));
        const vdtest::CompareRun run =
            vdtest::RunSideCompare({WidePath(dir / "src" / "a") + "/", WidePath(zip) + "/a/"}, kFMSBasic);
        EXPECT_EQ(run.lines, (Lines{"=\tA.txt", "=\tb.txt", "=\tdeep/d.txt"}));
    }
    {
        ArchiveTree flat(zip, false);
        EXPECT_EQ(Chain(flat.tree.root->pFirstFile), (Lines{"B.txt", "c.txt"}));
        const directory_file_data* a = Child(flat.tree.root->pFirstFolder, "a");
        ASSERT_NE(a, nullptr);
        EXPECT_EQ(a->pFirstFile, nullptr);
        EXPECT_EQ(a->ptszPath, nullptr) << "a flat compare opens the folder when asked";
    }
}

TEST(ArchiveSide, ASingleCompressedFileListsOneFileNamedAfterTheArchive)
{
    vdtest::TempDir dir;
    const std::string text(5000, 'n');
    vdtest::WriteTree(dir / "f", {{"notes.txt", text, 0}});
    for (const char* tool : {"gzip", "bzip2"}) {
        SCOPED_TRACE(tool);
        const std::string ext = std::string(tool) == "gzip" ? ".gz" : ".bz2";
        const fsys::path archive = dir / ("notes.txt" + ext);
        ASSERT_EQ(RunShell(std::string(tool) + " -c " + Quoted(dir / "f/notes.txt") + " > " + Quoted(archive) +
                           " && touch -r " + Quoted(dir / "f/notes.txt") + " " + Quoted(archive)),
                  0);
        ArchiveTree single(archive);
        ASSERT_EQ(Chain(single.tree.root->pFirstFile), (Lines{"notes.txt"}));
        EXPECT_EQ(single.tree.root->pFirstFile->FileData.nFileSize, text.size());
        const vdtest::CompareRun run = vdtest::RunSideCompare({WidePath(dir / "f") + "/", WidePath(archive)}, kFMSBasic);
        EXPECT_EQ(run.lines, (Lines{"=\tnotes.txt"})) << "the archive's own time is the file's";
    }
}

TEST(ArchiveSide, HostileDuplicateAndDamagedMembers)
{
    vdtest::TempDir dir;
    const fsys::path tar = dir / "h.tar";
    // Names that leave the unpack folder, links, and a name twice: the later member is the one extraction keeps.
    const std::string script = "import tarfile, io\n"
                               "t = tarfile.open('" + tar.string() + "', 'w', format=tarfile.GNU_FORMAT)\n"
                               "def add(name, data=b'x', kind=tarfile.REGTYPE, link=''):\n"
                               "    i = tarfile.TarInfo(name); i.type = kind; i.linkname = link\n"
                               "    i.size = len(data) if kind == tarfile.REGTYPE else 0\n"
                               "    t.addfile(i, io.BytesIO(data) if kind == tarfile.REGTYPE else None)\n"
                               "add('../../x'); add('a/../../x'); add('/abs.txt'); add('ok.txt')\n"
                               "add('l', kind=tarfile.SYMTYPE, link='/etc'); add('h', kind=tarfile.LNKTYPE, link='ok.txt')\n"
                               "add('./d.txt', b'1'); add('d.txt', b'22')\n"
                               "t.close()\n";
    const fsys::path py = dir.write("make.py", script);
    ASSERT_EQ(RunShell("python3 " + Quoted(py)), 0);
    {
        ArchiveTree hostile(tar);
        // The toolkit's reader drops a leading "/", as extraction does.
        // The hard link h is ok.txt's content under a second name.
        EXPECT_EQ(Chain(hostile.tree.root->pFirstFile), (Lines{"abs.txt", "d.txt", "h", "ok.txt"}));
        EXPECT_EQ(Child(hostile.tree.root->pFirstFile, "d.txt")->FileData.nFileSize, 2u);
        EXPECT_EQ(Child(hostile.tree.root->pFirstFile, "h")->FileData.nFileSize, 1u);
        EXPECT_EQ(hostile.tree.root->pFirstFolder, nullptr);
        EXPECT_EQ(hostile.listing.nRefused, 3u);
        EXPECT_TRUE(hostile.listing.sError.empty());
    }
    // A cut archive keeps what was read before the cut and tells that the side is not whole.
    vdtest::WriteTree(dir / "src", kArchivedTree);
    const fsys::path cut = dir / "cut.tar.gz";
    ASSERT_EQ(RunShell("tar -C " + Quoted(dir / "src") + " -czf - . | head -c 300 > " + Quoted(cut)), 0);
    const vdtest::CompareRun run = vdtest::RunSideCompare({WidePath(dir / "src") + "/", WidePath(cut)}, kFMSBasic);
    EXPECT_EQ(run.result, 1);
    EXPECT_EQ(run.rootError[1], vd::folderstatus::kScanUnreadable);
    EXPECT_EQ(run.rootError[0], 0);
    ArchiveTree damaged(cut);
    EXPECT_FALSE(damaged.listing.sError.empty());
}

TEST(ArchiveSide, RarMembersAreListedThroughTheOutsideLister)
{
    vdtest::TempDir dir;
    const fsys::path rar = dir / "set.rar";
    ASSERT_TRUE(vdtest::StoredRar::Write(rar.string(), {{"x.txt", "xx"}, {"sub", "", true}, {"sub/[a].txt", "abc"},
                                                         {"../out.txt", "no"}}));
    ArchiveTree listed(rar);
    ASSERT_TRUE(listed.listing.sError.empty()) << listed.listing.sError;
    EXPECT_EQ(Chain(listed.tree.root->pFirstFile), (Lines{"x.txt"}));
    ASSERT_NE(listed.tree.root->pFirstFolder, nullptr);
    EXPECT_EQ(Chain(listed.tree.root->pFirstFolder->pFirstFile), (Lines{"[a].txt"}));
    EXPECT_EQ(listed.tree.root->pFirstFolder->pFirstFile->FileData.nFileSize, 3u);
    EXPECT_EQ(listed.listing.nRefused, 1u);
}

TEST(ArchiveSide, AFolderOfTheArchiveStaysOnItsSideWhenComparedAgain)
{
    vdtest::TempDir dir;
    vdtest::WriteTree(dir / "src", {{"a.txt", "a", 0}, {"dir/c.txt", "c", 0}});
    vdtest::WriteTree(dir / "other", {{"a.txt", "changed", 0}, {"dir/c.txt", "c", 0}, {"new/n.txt", "n", 0}});
    // Made by the real tools: zip names its members bare, tar from "." with a leading "./".
    for (const std::string kind : {"zip", "tar.gz"}) {
        SCOPED_TRACE(kind);
        const fsys::path archive = dir / ("t." + kind);
        ASSERT_EQ(RunShell(kind == "zip" ? "cd " + Quoted(dir / "src") + " && zip -qr " + Quoted(archive) + " ."
                                         : "tar -C " + Quoted(dir / "src") + " -czf " + Quoted(archive) + " ."),
                  0);
        CDirModes modes{nullptr, 0, 0};
        modes.Session().View().SetRecursy(0);
        modes.Session().SetFileNameSet(1, true);
        modes.Session().SetFileNameSet(2, true);
        // Where each top row is, as its existence bits say: "12", "1-" or "-2".
        const auto topRows = [&] {
            Lines out;
            for (auto* chain : {modes.GetDirResult()->GetRootItem()->pFirstFolder,
                                modes.GetDirResult()->GetRootItem()->pFirstFile})
                for (const directory_result_file_data* r = chain; r; r = r->pNextItem)
                    out.push_back(std::string(vd::folderrow::Exists(r, 1) ? "1" : "-") +
                                  (vd::folderrow::Exists(r, 2) ? "2 " : "- ") +
                                  wxString(r->ptsFileName1 ? r->ptsFileName1 : r->ptsFileName2).ToStdString());
            return out;
        };
        const auto compare = [&] {
            ASSERT_EQ(modes.LoadFileDir(WidePath(dir / "other"), 1, false, true, false), 1);
            ASSERT_EQ(modes.LoadFileDir(WidePath(archive), 2, false, true, false), 1);
            modes.InitAll();
            ASSERT_TRUE(modes.Compare(0, 0, false));
            ASSERT_EQ(modes.WaitForCompare(), 1);
        };
        compare();
        EXPECT_EQ(topRows(), (Lines{"12 dir", "1- new", "12 a.txt"}));
        // The archive's folder opened: its member is compared under it.
        directory_result_file_data* sub = modes.GetDirResult()->GetRootItem()->pFirstFolder;
        ASSERT_NE(sub, nullptr);
        ASSERT_TRUE(modes.GetNestedResult(vd::folderrow::Dir(sub, 1), vd::folderrow::Dir(sub, 2), wxString(), sub));
        ASSERT_EQ(modes.WaitForCompare(), 1);
        ASSERT_NE(sub->pFirstFile, nullptr);
        EXPECT_TRUE(vd::folderrow::Exists(sub->pFirstFile, 2)) << "dir/c.txt once opened";
        // Compared again from the top, the folder and the member under it are still in the archive.
        compare();
        sub = modes.GetDirResult()->GetRootItem()->pFirstFolder;
        EXPECT_EQ(topRows(), (Lines{"12 dir", "1- new", "12 a.txt"}));
        ASSERT_NE(sub->pFirstFile, nullptr);
        EXPECT_TRUE(vd::folderrow::Exists(sub->pFirstFile, 2)) << "dir/c.txt compared again";
    }
}

} // namespace
