// The extension list: its file, malformed lines, learning by content, and the content rule itself.
#include "app/FileExtensions.h"
#include "app/FileExtensionListEdit.h"

#include <sys/stat.h>
#include <unistd.h>

#include <cerrno>
#include <clocale>
#include <fstream>
#include <functional>
#include <string>
#include <vector>

#include "foundation/files/OpenForReading.h"
#include "foundation/text/SystemError.h"
#include "support/ConfigHome.h"
#include "support/ReadOnlyFolder.h"
#include "support/ScopedLocale.h"

namespace {

// The file's bytes for lines given in plain text (UTF-32 little-endian after the marker).
std::string ExtFile(const std::u32string& text, bool marker = true)
{
    std::string bytes = marker ? std::string("\xFF\xFE") : std::string();
    for (char32_t c : text)
        for (int k = 0; k < 4; ++k)
            bytes += static_cast<char>((c >> (8 * k)) & 0xFF);
    return bytes;
}

class ExtensionList : public vdtest::ConfigHome {
protected:
    std::filesystem::path File() const { return home_.path() / "VDExts32.exf"; }
    CFileExtensions Fresh() { return CFileExtensions(wxString::FromUTF8(File().string())); }
    std::vector<std::string> Patterns(CFileExtensions& list)
    {
        vdxList<stFilesExtensions> copy;
        list.GetMainExtensionMap(copy);
        std::vector<std::string> out;
        for (VDX_POSITION pos = copy.GetHeadPosition(); pos;) {
            const stFilesExtensions& e = copy.GetNext(pos);
            out.push_back(std::to_string(e.wAutodetect) + e.sExt.utf8_string() + "|" + e.sDesc.utf8_string());
        }
        return out;
    }
};

TEST_F(ExtensionList, MissingFileGivesTheBuiltInsAndWritesThem)
{
    CFileExtensions list = Fresh();
    list.ReadExtensions();
    const auto patterns = Patterns(list);
    ASSERT_EQ(patterns.size(), 25u);
    EXPECT_EQ(patterns.front(), "4...|FOLDER");
    EXPECT_EQ(patterns.back(), "5*.zip|ZIP archive");
    const std::string bytes = vdtest::readBytes(File());
    EXPECT_EQ(bytes.substr(0, 2), "\xFF\xFE");
    EXPECT_EQ(bytes.substr(2, 4 * 4), ExtFile(U"DIR\a", false));

    CFileExtensions again = Fresh();
    again.ReadExtensions();
    EXPECT_EQ(Patterns(again), patterns);
}

// A file not read whole is the user's: reading leaves it as it is; the repair puts it aside under a free name, with
// a notice naming the copy, before what was read (or the built-ins) is written over it.
TEST_F(ExtensionList, ReadingToleratesBadLinesAndKeepsADamagedFileAside)
{
    const std::vector<std::string> builtIns = [&] {
        std::filesystem::remove(File());
        CFileExtensions list = Fresh();
        list.ReadExtensions();
        return Patterns(list);
    }();
    const struct {
        const char* what;
        std::string bytes;
        std::vector<std::string> expected; // empty: the built-ins
        bool damaged;
    } cases[] = {
        {"unknown type word is skipped, later lines kept",
         ExtFile(U"XYZ\a*.abc\ax\nTXT\a*.md\aMarkdown\n"), {"1*.md|Markdown"}, true},
        {"empty description", ExtFile(U"BIN\a*.bin\a\nTXT\a*.md\aMd\n"), {"2*.bin|", "1*.md|Md"}, false},
        {"no marker", ExtFile(U"arc\a*.7z\aSeven\n", false), {"5*.7z|Seven"}, false},
        {"carriage return at a field's start", ExtFile(U"TXT\a*.md\aMd\r\n\rDIR\a...\aF\n"), {"1*.md|Md\r", "4...|F"},
         false},
        {"empty line", ExtFile(U"TXT\a*.md\aMd\n\n"), {"1*.md|Md"}, false},
        {"short pattern refused", ExtFile(U"TXT\a*.\aNone\nTXT\a*.md\aMd\n"), {"1*.md|Md"}, false},
        {"line feed in a pattern drops the field", ExtFile(U"TXT\a*.m\nd\aMd\n"), {}, true},
        {"last line cut short", ExtFile(U"TXT\a*.md\aMd\nBIN\a*.ex"), {"1*.md|Md"}, true},
        {"bytes that make no whole character", ExtFile(U"TXT\a*.md\aMd\n") + "\x41", {"1*.md|Md"}, true},
        {"plain text, not the list's form", "*.md=text\n*.bin=binary\n", {}, true},
    };
    for (const auto& c : cases) {
        for (const char* name : {"VDExts32.exf", "VDExts32.exf.old"})
            std::filesystem::remove(home_.path() / name);
        home_.write("VDExts32.exf", c.bytes);
        CFileExtensions list = Fresh();
        list.ReadExtensions();
        const std::vector<std::string> expected = c.expected.empty() ? builtIns : c.expected;
        EXPECT_EQ(Patterns(list), expected) << c.what;
        EXPECT_EQ(list.IsFileDamaged(), c.damaged) << c.what;
        const std::filesystem::path aside = home_.path() / "VDExts32.exf.old";
        EXPECT_FALSE(std::filesystem::exists(aside)) << c.what << ": reading alone keeps nothing aside";
        EXPECT_EQ(vdtest::readBytes(File()), c.bytes) << c.what << ": reading alone writes nothing";
        const wxString notice = list.RepairDamagedFile();
        EXPECT_EQ(std::filesystem::exists(aside), c.damaged) << c.what;
        if (!c.damaged) {
            EXPECT_TRUE(notice.empty()) << c.what;
            EXPECT_EQ(vdtest::readBytes(File()), c.bytes) << c.what << ": a file read whole is not written";
            continue;
        }
        EXPECT_EQ(vdtest::readBytes(aside), c.bytes) << c.what;
        EXPECT_NE(notice.Find(wxString::FromUTF8(File().string())), wxNOT_FOUND) << c.what;
        EXPECT_NE(notice.Find(wxString::FromUTF8(aside.string())), wxNOT_FOUND) << notice;
        // Written anew from what was read: the next start reads it whole and keeps no second copy.
        CFileExtensions again = Fresh();
        again.ReadExtensions();
        EXPECT_EQ(Patterns(again), expected) << c.what;
        EXPECT_FALSE(again.IsFileDamaged()) << c.what;
        EXPECT_TRUE(again.RepairDamagedFile().empty()) << c.what;
        EXPECT_FALSE(std::filesystem::exists(home_.path() / "VDExts32 (0).exf.old")) << c.what;
    }
}

// Without a copy of the damaged file it stays as it was, and the list is used from memory; nothing written
// before the repair (a pattern learned meanwhile) goes over it either.
TEST_F(ExtensionList, ADamagedFileThatCannotBeKeptAsideIsLeftAsItIs)
{
    const std::string garbage = "not a list\n";
    home_.write("VDExts32.exf", garbage);
    // The copy's name is taken by a folder.
    std::filesystem::create_directory(home_.path() / "VDExts32.exf.old");
    CFileExtensions list = Fresh();
    list.ReadExtensions();
    stFilesExtensions learned;
    learned.sExt = "*.learned";
    learned.wAutodetect = 1;
    list.AddExtension(learned, 1);
    EXPECT_EQ(list.WriteExtensions(), 0);
    EXPECT_EQ(vdtest::readBytes(File()), garbage);
    EXPECT_TRUE(list.RepairDamagedFile().empty());
    EXPECT_EQ(list.Count(), 26u) << "the built-ins and the learned pattern, in memory";
    EXPECT_EQ(vdtest::readBytes(File()), garbage);
    EXPECT_TRUE(std::filesystem::is_empty(home_.path() / "VDExts32.exf.old"));
    EXPECT_FALSE(std::filesystem::exists(home_.path() / "VDExts32 (0).exf.old"));
}

// A list kept as a link into a folder that takes no writes cannot be replaced: no copy is left behind at each
// start, and the notice says the file could not be replaced rather than that it was.
TEST_F(ExtensionList, ADamagedFileThatCannotBeReplacedKeepsNoCopyAndSaysSo)
{
    const std::string garbage = "not a list\n";
    const std::filesystem::path target = home_.write("shared/VDExts32.exf", garbage);
    std::filesystem::create_symlink(target, File());
    vdtest::ReadOnlyFolders locked({home_.path() / "shared"});
    ASSERT_TRUE(locked.Made());
    for (int start = 0; start < 3; ++start) {
        CFileExtensions list = Fresh();
        list.ReadExtensions();
        const wxString notice = list.RepairDamagedFile();
        EXPECT_EQ(list.Count(), 25u) << start;
        EXPECT_TRUE(notice.StartsWith("The file extensions list " + wxString::FromUTF8(File().string()) +
                                      " is damaged and could not be replaced: "))
            << notice;
        EXPECT_EQ(notice.Find("written over"), wxNOT_FOUND) << notice;
        EXPECT_TRUE(list.IsFileDamaged()) << "later writes still leave it as it is";
    }
    EXPECT_EQ(vdtest::readBytes(target), garbage);
    for (const char* copy : {"VDExts32.exf.old", "VDExts32 (0).exf.old", "VDExts32 (1).exf.old"})
        EXPECT_FALSE(std::filesystem::exists(home_.path() / copy)) << copy;
}

// A list that is there but cannot be read is the user's as much as a damaged one: the built-ins are used, nothing
// is written over it in the run, and the notice gives the system's reason.
TEST_F(ExtensionList, AFileThatCannotBeReadIsLeftAsItIsAndToldWhy)
{
    struct Case {
        const char* what;
        std::function<void(const std::filesystem::path&)> make;
        wxString reason;
    };
    std::vector<Case> cases = {
        {"a folder", [](const std::filesystem::path& p) { std::filesystem::create_directories(p / "keep"); },
         korta_util::SystemErrorText(EISDIR)},
        {"a link that loops", [](const std::filesystem::path& p) { std::filesystem::create_symlink(p.filename(), p); },
         korta_util::SystemErrorText(ELOOP)},
        {"a pipe, never opened", [](const std::filesystem::path& p) { ASSERT_EQ(::mkfifo(p.c_str(), 0600), 0); },
         korta_util::NotARegularFile()},
    };
    // Root reads any file whatever its rights.
    if (::geteuid() != 0)
        cases.push_back({"a file without read rights",
                         [](const std::filesystem::path& p) {
                             std::ofstream(p) << "mine";
                             std::filesystem::permissions(p, std::filesystem::perms::owner_write);
                         },
                         korta_util::SystemErrorText(EACCES)});
    for (const Case& c : cases) {
        std::filesystem::remove_all(File());
        c.make(File());
        const std::filesystem::file_status before = std::filesystem::symlink_status(File());
        CFileExtensions list = Fresh();
        list.ReadExtensions();
        EXPECT_EQ(list.Count(), 25u) << c.what;
        EXPECT_TRUE(list.IsFileDamaged()) << c.what;
        EXPECT_EQ(list.WriteExtensions(), 0) << c.what;
        const wxString notice = list.RepairDamagedFile();
        EXPECT_EQ(notice, "The file extensions list " + wxString::FromUTF8(File().string()) + " could not be read: " +
                              c.reason +
                              ". The built-in list is used and the file is left as it is; changes to the list are "
                              "not saved in this run.")
            << c.what;
        EXPECT_EQ(list.WriteExtensions(), 0) << c.what << ": still not written after the notice";
        EXPECT_EQ(std::filesystem::symlink_status(File()).type(), before.type()) << c.what;
        EXPECT_FALSE(std::filesystem::exists(home_.path() / "VDExts32.exf.old")) << c.what;
    }
}

TEST_F(ExtensionList, AddingUpdatesRatherThanDoubling)
{
    CFileExtensions list = Fresh();
    stFilesExtensions txt;
    txt.sExt = "*.txt";
    txt.sDesc = "mine";
    txt.wAutodetect = 2;
    EXPECT_EQ(list.AddExtension(txt, 1), 0);
    txt.sExt = "*.";
    EXPECT_EQ(list.AddExtension(txt, 1), 3);
    list.LoadInitialExtensions(0);
    stFilesExtensions found;
    ASSERT_EQ(list.GetExtensionData("*.TXT", found), 1);
    EXPECT_EQ(found.wAutodetect, 1);
    EXPECT_EQ(found.sDesc, "Text file");
    EXPECT_EQ(list.Count(), 25u);
    EXPECT_EQ(list.GetExtensionType("*.zip"), "Archive");
    EXPECT_EQ(list.GetExtensionType("*.nothing"), "");
}

class Detection : public ExtensionList {
protected:
    int Detect(CFileExtensions& list, const std::filesystem::path& path, unsigned char& type, int ignoreStored = 0,
               unsigned char force = 0)
    {
        return list.DetectFileType(0, nullptr, wxString::FromUTF8(path.string()), type, force, ignoreStored, 0,
                                   nullptr, 0);
    }
};

TEST_F(Detection, ByContentWhenRemembering)
{
    Config().SetRememberCompareModeForFileExtensions(true);
    std::string utf16;
    for (char c : std::string("first line\r\nsecond line\r\n")) {
        utf16 += c;
        utf16 += '\0';
    }
    std::string binary;
    for (int i = 0; i < 4000; ++i)
        binary += static_cast<char>((i * 37) % 251 == 10 ? 0 : (i * 37) % 251);
    const struct {
        const char* what;
        const char* name;
        std::string bytes;
        int decided;
        unsigned char type;
    } cases[] = {
        {"plain text", "a.abc", "hello\nworld\n", 1, 1},
        {"utf-16 without byte-order mark", "b.u16", utf16, 1, 1},
        {"binary with zero bytes", "c.bin2", binary, 1, 2},
        {"no line breaks and no zeros", "d.one", std::string(500, 'x'), 1, 1},
        {"empty file is undecided", "e.emp", "", 0, 0},
    };
    CFileExtensions list = Fresh();
    list.ReadExtensions();
    for (const auto& c : cases) {
        unsigned char type = 0;
        EXPECT_EQ(Detect(list, home_.write(c.name, c.bytes), type), c.decided) << c.what;
        EXPECT_EQ(type, c.type) << c.what;
    }
    stFilesExtensions learned;
    ASSERT_EQ(list.GetExtensionData("*.abc", learned), 1);
    EXPECT_EQ(learned.sDesc, "Extension was added by Veldane");
    EXPECT_FALSE(list.GetExtensionData("*.emp", learned));
    const std::string stored = vdtest::readBytes(File());
    EXPECT_NE(stored.find(ExtFile(U"TXT\a*.abc\aExtension was added by Veldane\n", false)), std::string::npos);

    // Learned once: a second file of that extension is decided from the list, even when unreadable.
    unsigned char type = 0;
    EXPECT_EQ(Detect(list, home_.path() / "missing.bin2", type), 1);
    EXPECT_EQ(type, 2);
}

// A name without an extension is judged by its content every time and never learned: the list it cannot join is
// not written again for it (a folder of many such files wrote the whole list once per file).
TEST_F(Detection, ANameWithoutExtensionLeavesTheListFileAlone)
{
    Config().SetRememberCompareModeForFileExtensions(true);
    CFileExtensions list = Fresh();
    list.ReadExtensions();
    unsigned char type = 0;
    ASSERT_EQ(Detect(list, home_.write("first.abc", "text\n"), type), 1);
    const std::size_t count = list.Count();
    const auto inode = [this] {
        struct stat st {};
        return ::stat(File().c_str(), &st) == 0 ? st.st_ino : ino_t{0};
    };
    const ino_t before = inode();
    ASSERT_NE(before, ino_t{0});
    const struct {
        const char* name;
        std::string bytes;
        unsigned char type;
    } files[] = {{"README", "plain words\n", 1}, {"blob", std::string("\x01\x00\x02", 3), 2}};
    for (const auto& f : files) {
        type = 0;
        EXPECT_EQ(Detect(list, home_.write(f.name, f.bytes), type), 1) << f.name;
        EXPECT_EQ(type, f.type) << f.name;
    }
    EXPECT_EQ(list.Count(), count) << "nothing was learned";
    EXPECT_EQ(inode(), before) << "the list file was written again";
}

// Patterns a hand-edited file may hold: empty ones and "**" never enter the list (nothing of them could type a
// file), and a pattern twice, in any case, is one entry whose later line decides, as the window keeps it.
TEST_F(Detection, OddPatternsAreRefusedOrKeptWithoutTypingOtherFiles)
{
    Config().SetRememberCompareModeForFileExtensions(false);
    home_.write("VDExts32.exf", ExtFile(U"TXT\a\aEmpty\nTXT\a*.\aDot\nBIN\a**\aStars\nTXT\a*.log\aFirst\n"
                                        U"BIN\a*.LOG\aSecond\nTXT\a*.md\aMd\n"));
    CFileExtensions list = Fresh();
    list.ReadExtensions();
    EXPECT_EQ(Patterns(list), (std::vector<std::string>{"2*.log|Second", "1*.md|Md"}));
    // Written and read back as they stand.
    vdxList<stFilesExtensions> copy;
    list.GetMainExtensionMap(copy);
    list.SetMainExtensionMap(copy, true);
    CFileExtensions again = Fresh();
    again.ReadExtensions();
    EXPECT_EQ(Patterns(again), Patterns(list));
    // Files are typed by their own extension, or not at all.
    const struct {
        const char* name;
        int decided;
        unsigned char type;
    } files[] = {{"notes.md", 1, 1}, {"app.log", 1, 2}, {"data.xyz", 0, 0}, {"star.*", 0, 0}};
    for (const auto& f : files) {
        unsigned char type = 0;
        EXPECT_EQ(Detect(again, home_.write(f.name, "text\n"), type), f.decided) << f.name;
        EXPECT_EQ(type, f.type) << f.name;
    }
}

// A Turkish locale lowers "I" to a dotless i; patterns and type words still match in either case there.
TEST_F(Detection, PatternsMatchInEitherCaseUnderATurkishLocale)
{
    const vdtest::ScopedLocale turkish(LC_CTYPE, "tr_TR.UTF-8");
    ASSERT_TRUE(turkish) << "tr_TR.UTF-8 missing: run scripts/setup";
    Config().SetRememberCompareModeForFileExtensions(false);
    home_.write("VDExts32.exf", ExtFile(U"bin\a*.ini\aSettings\nTXT\a*.MID\aNotes\n"));
    CFileExtensions list = Fresh();
    list.ReadExtensions();
    EXPECT_EQ(Patterns(list), (std::vector<std::string>{"2*.ini|Settings", "1*.MID|Notes"}));
    const struct {
        const char* name;
        unsigned char type;
    } files[] = {{"SETUP.INI", 2}, {"Boot.Ini", 2}, {"song.mid", 1}};
    for (const auto& f : files) {
        unsigned char type = 0;
        EXPECT_EQ(Detect(list, home_.write(f.name, "text\n"), type), 1) << f.name;
        EXPECT_EQ(type, f.type) << f.name;
    }
    stFilesExtensions found;
    EXPECT_EQ(list.GetExtensionData("*.INI", found), 1);
    EXPECT_EQ(found.sDesc, "Settings");
    // The lists window's edits of its copy, and a rescan's update, find a pattern in the other case too.
    vdxList<stFilesExtensions> copy;
    list.GetMainExtensionMap(copy);
    stFilesExtensions edited;
    edited.sExt = "*.mid";
    edited.wAutodetect = 2;
    edited.sDesc = "Songs";
    EXPECT_TRUE(korta_util::MergeExtension(copy, edited));
    EXPECT_EQ(copy.GetCount(), 2u);
    EXPECT_TRUE(korta_util::RemoveExtension(copy, "*.INI"));
    EXPECT_EQ(copy.GetCount(), 1u);
    edited.sExt = "*.INI";
    edited.wAutodetect = 1;
    edited.sDesc = "Text now";
    EXPECT_EQ(list.AddExtension(edited, 1), 2) << "a binary entry updated";
    EXPECT_EQ(Patterns(list), (std::vector<std::string>{"1*.ini|Text now", "1*.MID|Notes"}));
}

TEST_F(Detection, ListFoldersSettingsAndForcing)
{
    CFileExtensions list = Fresh();
    list.ReadExtensions();
    unsigned char type = 0;
    EXPECT_EQ(Detect(list, home_.path() / "." / "", type), 1);
    EXPECT_EQ(type, 4);
    type = 0;
    const std::string doubled = home_.path().string() + "//report.TXT";
    home_.write("report.TXT", "x");
    EXPECT_EQ(list.DetectFileType(0, nullptr, wxString::FromUTF8(doubled), type, 0, 0, 0, nullptr, 0), 1);
    EXPECT_EQ(type, 1);

    Config().SetRememberCompareModeForFileExtensions(false);
    type = 0;
    const std::size_t before = list.Count();
    EXPECT_EQ(Detect(list, home_.write("n.unlisted", "text\n"), type), 0);
    EXPECT_EQ(list.Count(), before);
    EXPECT_EQ(Detect(list, home_.path() / "n.unlisted", type, 0, 1 | 2), 0); // forcing needs the setting or the flag

    // Ignoring stored entries: archives still come from the list, other kinds are read and relearned.
    type = 0;
    EXPECT_EQ(Detect(list, home_.path() / "a.zip", type, 1), 1);
    EXPECT_EQ(type, 5);
    type = 0;
    EXPECT_EQ(Detect(list, home_.write("bin.txt", std::string("\0\x01\x02\x03", 4)), type, 1), 1);
    EXPECT_EQ(type, 2);
    stFilesExtensions txt;
    list.GetExtensionData("*.txt", txt);
    EXPECT_EQ(txt.wAutodetect, 2);
    EXPECT_EQ(txt.sDesc, "Extension was added by Veldane");
    EXPECT_EQ(list.Count(), before);

    // A removed "*.zip" entry: a zip file is not read.
    vdxList<stFilesExtensions> edited;
    list.GetMainExtensionMap(edited);
    vdxList<stFilesExtensions> withoutZip;
    for (VDX_POSITION pos = edited.GetHeadPosition(); pos;) {
        const stFilesExtensions& e = edited.GetNext(pos);
        if (e.sExt != "*.zip")
            withoutZip.AddTail(e);
    }
    EXPECT_EQ(list.SetMainExtensionMap(withoutZip, true), 1);
    Config().SetRememberCompareModeForFileExtensions(true);
    type = 0;
    EXPECT_EQ(Detect(list, home_.write("b.zip", "PK text\n"), type), 0);
    type = 0;
    EXPECT_EQ(Detect(list, home_.write("f.forced", std::string("\0\0", 2)), type, 0, 1), 1);
    EXPECT_EQ(type, 1);
}

TEST(ContentRule, SharesDecide)
{
    auto classify = [](const std::string& bytes) {
        return korta_util::ClassifyFileContent(reinterpret_cast<const unsigned char*>(bytes.data()), bytes.size());
    };
    std::string mixed(1000, 'a');
    for (int i = 0; i < 30; ++i)
        mixed[i * 33 + 1] = ' ';
    for (int i = 0; i < 20; ++i)
        mixed[i * 50] = '\n'; // one lands on a space: 2.0 % line feeds, 2.9 % spaces
    EXPECT_EQ(classify(mixed), 1);
    std::string fewSpaces(1000, 'a');
    for (int i = 0; i < 20; ++i)
        fewSpaces[i * 50] = '\n';
    EXPECT_EQ(classify(fewSpaces), 2);
    EXPECT_EQ(classify(std::string("a\0b\0", 4)), 2);
    EXPECT_EQ(classify(std::string("a\0\r\nb\0\r\n", 8)), 1);
    EXPECT_EQ(classify("plain words without breaks"), 1);
}

} // namespace
