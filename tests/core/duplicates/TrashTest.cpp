// Deleting found files to the desktop trash: names, information files, other mounts, failures; the trash read
// back with the desktop's own trash tool.
#include <gtest/gtest.h>

#include <sys/stat.h>
#include <unistd.h>

#include <cstdio>
#include <filesystem>
#include <fstream>
#include <string>
#include <vector>

#include "duplicates/FDUtils.h"
#include "support/ReadOnlyFolder.h"
#include "support/ScopedEnv.h"
#include "support/CommandOutput.h"
#include "support/TempDir.h"
#include "support/TextPatterns.h"

namespace fs = std::filesystem;

namespace {

// Paths as the program holds them: in the file-name encoding, as the folder walk reads them.
wxString W(const fs::path& p) { return wxString(p.c_str(), *wxConvFileName); }
// s.fn_str() converts with the file-name encoding, the inverse of W, so a name with bytes outside
// ASCII comes back byte for byte.
fs::path P(const wxString& s) { return fs::path(std::string(s.fn_str())); }

// Every test gets a home of its own, so the user's real home trash is not touched. homeEnv_ and
// trash_ are built from home_, and members are initialised in the order they are declared, so
// home_ has to stay first.
class Trash : public testing::Test {
protected:
    vdtest::TempDir home_;
    vdtest::ScopedEnv homeEnv_{"HOME", home_.path().string()};
    vdtest::ScopedEnv dataEnv_{"XDG_DATA_HOME", std::nullopt};
    vdtest::TempDir files_;
    fs::path trash_ = home_.path() / ".local/share/Trash";

    // Asking for the path also makes the trash with its files and info folders when it is missing,
    // so a test may call this for that effect alone.
    wxString TrashPath()
    {
        wxString path;
        // Starts as the opposite of what is expected, so the check below also proves that the call
        // wrote it.
        bool flat = true;
        EXPECT_TRUE(vdxFDUtils::IsTrashPathExist(path, &flat));
        EXPECT_FALSE(flat);
        return path;
    }
    // Returns the name the file got in the trash, which differs from its own when that name was
    // taken. A failed move is reported here, and the test goes on.
    std::string Trashed(const fs::path& file)
    {
        wxString error, as;
        EXPECT_TRUE(vdxFDUtils::MoveToTrash(TrashPath(), false, W(file), error, &as)) << error;
        return P(as).filename().string();
    }
};

TEST_F(Trash, AMissingTrashIsMadeAndTheFileIsListedByTheDesktopsTrashTool)
{
    ASSERT_FALSE(fs::exists(trash_));
    // The blank, the two bytes of the accented letter and the # all need escaping in the
    // information file, while the name in the trash keeps them as they are.
    const fs::path file = files_.write("dir with blank/caf\xc3\xa9 #1.txt", "bytes");
    EXPECT_EQ(Trashed(file), "caf\xc3\xa9 #1.txt");
    EXPECT_FALSE(fs::exists(file));
    EXPECT_EQ(vdtest::readBytes(trash_ / "files/caf\xc3\xa9 #1.txt"), "bytes");
    const std::string info = vdtest::readBytes(trash_ / "info/caf\xc3\xa9 #1.txt.trashinfo");
    // The path escaped as URLs are ("/" kept), the time local and without a zone.
    const std::string form = "\\[Trash Info\\]\nPath=(.*)\nDeletionDate=\\d{4}-\\d\\d-\\d\\dT\\d\\d:\\d\\d:\\d\\d\n";
    std::vector<std::string> m;
    ASSERT_TRUE(vdtest::MatchesWhole(info, form, &m)) << info;
    // m[1] is the text after "Path=". Only the tail is written escaped here, so the temporary
    // folder's own path must hold nothing that escaping would change.
    EXPECT_EQ(m[1], (files_.path() / "dir%20with%20blank/caf%C3%A9%20%231.txt").string());
    // 2>&1 brings the tool's error messages into the text shown when the check fails.
    const std::string listed = vdtest::CommandOutput("HOME='" + home_.path().string() + "' trash-list 2>&1");
    EXPECT_NE(listed.find(file.string()), std::string::npos) << listed;
}

TEST_F(Trash, ANameTakenInTheTrashGetsTheNextNumber)
{
    struct Row {
        const char* name;
        const char* second;
        const char* third;
    };
    // The number starts at 2 and goes before the extension, or at the end without one. A name that
    // is nothing but a dot and a word counts as all extension, so it stands on both sides of the
    // number.
    const Row rows[] = {
        {"photo.jpg", "photo.2.jpg", "photo.3.jpg"},
        {"README", "README.2", "README.3"},
        {".profile", ".profile.2.profile", ".profile.3.profile"},
    };
    for (const Row& r : rows) {
        SCOPED_TRACE(r.name);
        // Three folders give three files of one name, and their different contents show below
        // which of them landed under the second name.
        EXPECT_EQ(Trashed(files_.write(std::string("a/") + r.name, "1")), r.name);
        EXPECT_EQ(Trashed(files_.write(std::string("b/") + r.name, "2")), r.second);
        EXPECT_EQ(Trashed(files_.write(std::string("c/") + r.name, "3")), r.third);
        EXPECT_EQ(vdtest::readBytes(trash_ / "files" / r.second), "2");
    }
}

TEST_F(Trash, AFolderOrADanglingLinkOfTheNameMakesItTaken)
{
    // Makes the files and info folders, without which the entries below could not be created.
    TrashPath();
    fs::create_directory(trash_ / "files/dir.txt");
    // A check that follows links would find nothing at this name, yet the entry is there and a
    // move onto it would replace it.
    fs::create_symlink("/nonexistent/target", trash_ / "files/link.txt");
    std::ofstream(trash_ / "info/info-only.txt.trashinfo") << "[Trash Info]\n";
    EXPECT_EQ(Trashed(files_.write("dir.txt", "d")), "dir.2.txt");
    EXPECT_EQ(Trashed(files_.write("link.txt", "l")), "link.2.txt");
    // An information file left without its file is never overwritten either.
    EXPECT_EQ(Trashed(files_.write("info-only.txt", "i")), "info-only.2.txt");
    EXPECT_EQ(vdtest::readBytes(trash_ / "info/info-only.txt.trashinfo"), "[Trash Info]\n");
}

TEST_F(Trash, AFileThatCannotBeMovedStaysAndLeavesNoInformationFile)
{
    const fs::path file = files_.write("locked/keep.txt", "keep");
    // Moving a file away takes write permission on its folder, not on the file.
    ASSERT_TRUE(vdtest::ReadOnly(file.parent_path(), true));
    wxString error;
    const bool moved = vdxFDUtils::MoveToTrash(TrashPath(), false, W(file), error);
    // Unlocked before the checks, so that the folder can be removed again whatever they find.
    vdtest::ReadOnly(file.parent_path(), false);
    EXPECT_FALSE(moved);
    EXPECT_FALSE(error.empty());
    EXPECT_EQ(vdtest::readBytes(file), "keep");
    EXPECT_TRUE(fs::is_empty(trash_ / "info"));
    EXPECT_TRUE(fs::is_empty(trash_ / "files"));

    EXPECT_FALSE(vdxFDUtils::MoveToTrash(TrashPath(), false, W(files_.path() / "gone.txt"), error));
}

TEST_F(Trash, AFileOnAnotherMountGoesToThatMountsOwnTrash)
{
    struct stat shm, tmp;
    // Two paths are on the same file system when their device numbers match, and then the file
    // would go to the home trash.
    if (stat("/dev/shm", &shm) != 0 || stat(files_.path().c_str(), &tmp) != 0 || shm.st_dev == tmp.st_dev)
        GTEST_SKIP() << "no second file system at /dev/shm";
    // mkdtemp writes the final name over the X characters, so this must be a writable array and is
    // read only after the call.
    char pattern[] = "/dev/shm/vd-trash-XXXXXX";
    ASSERT_NE(mkdtemp(pattern), nullptr);
    const fs::path folder = pattern;
    const fs::path file = folder / "far.txt";
    std::ofstream(file) << "far";
    const fs::path own = fs::path("/dev/shm") / (".Trash-" + std::to_string(getuid()));
    // This may be a trash the user already has. It is looked up before the move, so that the end
    // of the test removes the whole folder only if it was not there before.
    const bool hadOwn = fs::exists(own);
    wxString error, as;
    EXPECT_TRUE(vdxFDUtils::MoveToTrash(TrashPath(), false, W(file), error, &as)) << error;
    EXPECT_EQ(P(as).parent_path(), own / "files");
    // Taken from the result, since an older far.txt in that trash would give this one a number.
    const fs::path trashed = P(as);
    const fs::path info = own / "info" / (trashed.filename().string() + ".trashinfo");
    // Paths in a mount's trash are relative to the mount's top.
    EXPECT_NE(vdtest::readBytes(info).find("\nPath=" + file.string().substr(std::string("/dev/shm/").size()) + "\n"),
              std::string::npos);
    EXPECT_TRUE(fs::is_empty(trash_ / "files"));
    fs::remove(trashed);
    fs::remove(info);
    fs::remove_all(folder);
    if (!hadOwn)
        fs::remove_all(own);
}

TEST_F(Trash, TheFlatHomeTrashNumbersCopies)
{
    // The presence of this folder in the home is what makes the flat trash the chosen one.
    fs::create_directory(home_.path() / ".Trash");
    wxString path;
    bool flat = false;
    ASSERT_TRUE(vdxFDUtils::IsTrashPathExist(path, &flat));
    EXPECT_TRUE(flat);
    auto trash = [&](const std::string& dir, const std::string& name) {
        wxString error, as;
        EXPECT_TRUE(vdxFDUtils::MoveToTrash(path, true, W(files_.write(dir + "/" + name, dir)), error, &as));
        return P(as).filename().string();
    };
    EXPECT_EQ(trash("a", "notes.txt"), "notes.txt");
    EXPECT_EQ(trash("b", "notes.txt"), "notes (copy).txt");
    EXPECT_EQ(trash("c", "notes.txt"), "notes (another copy).txt");
    // A name that already carries a copy suffix is numbered on from it.
    EXPECT_EQ(trash("d", "notes (copy).txt"), "notes (3rd copy).txt");
}

TEST(TrashNames, CopySuffixesCountInEnglish)
{
    // 11, 12 and 112 take "th" although they end in 1 and 2, while 21 and 22 take "st" and "nd":
    // the last two digits decide.
    const std::pair<int, const char*> rows[] = {{1, " (copy)"},       {2, " (another copy)"}, {3, " (3rd copy)"},
                                                {4, " (4th copy)"},   {11, " (11th copy)"},   {12, " (12th copy)"},
                                                {21, " (21st copy)"}, {22, " (22nd copy)"},   {112, " (112th copy)"}};
    for (const auto& [n, text] : rows)
        EXPECT_EQ(vdxFDUtils::GetFileCopyName(n), text) << n;
}

TEST(FoundFile, ASizeOrTimeChangedSinceTheSearchOrAVanishedFileIsTold)
{
    vdtest::TempDir dir;
    const fs::path file = dir.write("f.txt", "12345");
    struct stat st;
    ASSERT_EQ(stat(file.c_str(), &st), 0);
    EXPECT_EQ(CheckFoundFile(W(file), 5, st.st_mtime), FoundFileState::Same);
    EXPECT_EQ(CheckFoundFile(W(file), 6, st.st_mtime), FoundFileState::Changed);
    EXPECT_EQ(CheckFoundFile(W(file), 5, st.st_mtime - 10), FoundFileState::Changed);
    // The size and time passed below still match the old file, so only its absence can give the
    // answer.
    fs::remove(file);
    EXPECT_EQ(CheckFoundFile(W(file), 5, st.st_mtime), FoundFileState::Gone);
}

} // namespace
