// The option table and ParseToken: switches, precedence, paths and their kinds, as one table of cases.
#include <filesystem>
#include <map>
#include <memory>
#include <set>
#include <utility>

#include <gtest/gtest.h>

#include "CmdLineFixture.h"
#include "app/FileExtensions.h"
#include "foundation/compare/CompareMode.h"
#include "support/ConfigHome.h"

namespace {

using vdtest::CmdLineTree;

struct ParseRow {
    const char* name;
    std::vector<std::string> args;
    int mode; // after the switchless choice
    std::vector<std::string> files, folders, others;
    // Names are keys of kFlagFields, without the dash. The check walks that table and not this
    // set, so a name missing from the table would be passed over without a failure.
    std::set<std::string> flags; // options expected set; every other one must be clear
    // True only for the rows that ask for nothing, with no arguments or with -esc alone. The
    // default lets the other rows leave it out.
    bool unknown = false;
};

// Pointers to members let one loop check every flag for every row. A switch added here must at
// once be clear in each row that does not list it. Switches seen through the mode, such as -t and
// -p, have no entry.
const std::map<std::string, bool vdCmdLineOptions::*> kFlagFields = {
    {"i", &vdCmdLineOptions::bIgnoreCase},         {"b", &vdCmdLineOptions::bIgnoreSpace},
    {"B", &vdCmdLineOptions::bIgnoreBlankLine},    {"lt", &vdCmdLineOptions::bIgnoreLineTerm},
    {"rio", &vdCmdLineOptions::bResetIgnore},      {"vert", &vdCmdLineOptions::bVerticalView},
    {"horz", &vdCmdLineOptions::bHorizontalView},  {"cfd", &vdCmdLineOptions::bCodePageFontData},
    {"ff", &vdCmdLineOptions::forceFocus},         {"isi", &vdCmdLineOptions::bIgnoreSingleInstance_},
    {"a", &vdCmdLineOptions::bShowAll},            {"m", &vdCmdLineOptions::bShowMatch},
    {"ne", &vdCmdLineOptions::bShowDiff},          {"dmb", &vdCmdLineOptions::bFolderBasic},
    {"dmf", &vdCmdLineOptions::bFolderFull},       {"dms", &vdCmdLineOptions::bFolderSmart},
    {"r", &vdCmdLineOptions::bFolderRecursive},    {"ft", &vdCmdLineOptions::bForceText},
    {"fb", &vdCmdLineOptions::bForceBin},          {"qc", &vdCmdLineOptions::bQuickCheck},
    {"rom", &vdCmdLineOptions::bReadOnlyMergeMode}, {"o", &vdCmdLineOptions::bOutputFile},
    {"op", &vdCmdLineOptions::bAppendOutputFile},  {"title1", &vdCmdLineOptions::bTitle1},
    {"title2", &vdCmdLineOptions::bTitle2},        {"title3", &vdCmdLineOptions::bTitle3},
    {"esc", &vdCmdLineOptions::bCheckEscape},      {"prf", &vdCmdLineOptions::bRunProfile},
};

// A name on a command line need not exist in the tree: pack.rar and missing2.txt are never created
// and still get a kind. The same input can change kind with its company: bundle.tar goes to the
// others beside text.txt (mode 5), but to the folders beside a folder, where binary.bin still
// stays with the others (mode 2).
const ParseRow kRows[] = {
    {"two text files", {"text.txt", "text2.txt"}, 3, {"text.txt", "text2.txt"}, {}, {}, {}},
    {"text switch wins over smart binary", {"-t", "-x", "text.txt", "binary.bin"}, 3, {"text.txt", "binary.bin"}, {}, {}, {}},
    {"text switch asked first whatever the order", {"-x", "-t", "text.txt", "binary.bin"}, 3, {"text.txt", "binary.bin"}, {}, {}, {}},
    {"fast binary takes text files as binary", {"-p", "text.txt", "text2.txt"}, 5, {}, {}, {"text.txt", "text2.txt"}, {}},
    {"text switch takes binary files as text", {"-t", "binary.bin", "binary2.bin"}, 3, {"binary.bin", "binary2.bin"}, {}, {}, {}},
    {"a folder among files keeps its pane", {"text.txt", "folder", "text2.txt"}, 4, {"text.txt", "text2.txt"},
     {"folder"}, {}, {}},
    {"three files", {"text.txt", "text2.txt", "text3.txt"}, 4, {"text.txt", "text2.txt", "text3.txt"}, {}, {}, {}},
    {"three folders", {"folder", "folder2", "folder3"}, 2, {}, {"folder", "folder2", "folder3"}, {}, {}},
    {"two binaries", {"binary.bin", "binary2.bin"}, 5, {}, {}, {"binary.bin", "binary2.bin"}, {}},
    {"nothing at all", {}, 0, {}, {}, {}, {}, true},
    {"zips open like folders", {"pack.zip", "pack2.zip"}, 1, {}, {"pack.zip", "pack2.zip"}, {}, {}},
    {"zips as text", {"-t", "pack.zip", "pack2.zip"}, 3, {"pack.zip", "pack2.zip"}, {}, {}, {}},
    {"zips as fast binary", {"-p", "pack.zip", "pack2.zip"}, 5, {}, {}, {"pack.zip", "pack2.zip"}, {}},
    {"zip with a folder switch is the archive side", {"-d", "pack.zip", "folder"}, 1, {}, {"pack.zip", "folder"}, {}, {}},
    {"tar family with a folder switch is the archive side", {"-s", "folder", "bundle.tar"}, 7, {}, {"folder", "bundle.tar"},
     {}, {}},
    {"rar with a three-way folder switch is a side", {"-w", "folder", "folder2", "pack.rar"}, 2, {},
     {"folder", "folder2", "pack.rar"}, {}, {}},
    // One text file beside binary inputs would be a text compare with a side alone: the files go as binary ones.
    {"tar stays a file", {"text.txt", "bundle.tar"}, 5, {"text.txt"}, {}, {"bundle.tar"}, {}},
    {"a binary file beside a text file", {"binary2.bin", "text.txt"}, 5, {"text.txt"}, {}, {"binary2.bin"}, {}},
    {"one text file beside two binaries", {"text.txt", "binary.bin", "binary2.bin"}, 5, {"text.txt"}, {},
     {"binary.bin", "binary2.bin"}, {}},
    {"two text files beside a binary stay text", {"text.txt", "binary.bin", "text2.txt"}, 3,
     {"text.txt", "text2.txt"}, {}, {"binary.bin"}, {}},
    {"tars alone are binary inputs", {"bundle.tar", "bundle2.tar.gz"}, 5, {}, {}, {"bundle.tar", "bundle2.tar.gz"},
     {}},
    {"a tar beside a zip is a folder side", {"bundle.tar.gz", "pack.zip"}, 1, {}, {"bundle.tar.gz", "pack.zip"}, {},
     {}},
    {"tars beside a folder keep their order", {"folder", "bundle.tar", "binary.bin", "bundle2.tar.gz"}, 2, {},
     {"folder", "bundle.tar", "bundle2.tar.gz"}, {"binary.bin"}, {}},
    {"missing file is a text input the session reports", {"missing.txt", "text.txt"}, 3, {"missing.txt", "text.txt"},
     {}, {}, {}},
    {"two missing files", {"missing.txt", "missing2.txt"}, 3, {"missing.txt", "missing2.txt"}, {}, {}, {}},
    {"fast binary keeps a missing file binary", {"-p", "missing.txt", "binary.bin"}, 5, {}, {},
     {"missing.txt", "binary.bin"}, {}},
    {"unknown extension read as text", {"notes.xyz", "text.txt"}, 3, {"notes.xyz", "text.txt"}, {}, {}, {}},
    {"documents are text by the extension list", {"report.docx", "report2.docx"}, 3,
     {"report.docx", "report2.docx"}, {}, {}, {}},
    {"a pdf beside a text file", {"paper.pdf", "text.txt"}, 3, {"paper.pdf", "text.txt"}, {}, {}, {}},
    {"a listed binary extension whatever its bytes", {"setup.exe", "text.txt"}, 5, {"text.txt"}, {}, {"setup.exe"},
     {}},
    {"fast binary takes documents as binary", {"-p", "report.docx", "report2.docx"}, 5, {}, {},
     {"report.docx", "report2.docx"}, {}},
    {"read-only merge output need not exist", {"-rom", "text.txt", "text2.txt", "missing.txt"}, 4,
     {"text.txt", "text2.txt", "missing.txt"}, {}, {}, {"rom"}},
    {"three-way text", {"-3", "text.txt", "text2.txt", "text3.txt"}, 4, {"text.txt", "text2.txt", "text3.txt"}, {}, {}, {}},
    {"table", {"-tb", "text.txt", "text2.txt"}, 8, {"text.txt", "text2.txt"}, {}, {}, {}},
    // A table whose extension the list learned as binary (long rows without spaces read so) is still compared.
    {"table switch takes files the list calls binary", {"-tb", "binary.bin", "binary2.bin"}, 8,
     {"binary.bin", "binary2.bin"}, {}, {}, {}},
    {"sync", {"-s", "folder", "folder2"}, 7, {}, {"folder", "folder2"}, {}, {}},
    {"three-way folder", {"-w", "folder", "folder2", "folder3"}, 2, {}, {"folder", "folder2", "folder3"}, {}, {}},
    {"folder methods", {"-dmb", "-dms", "folder", "folder2"}, 1, {}, {"folder", "folder2"}, {}, {"dmb", "dms"}},
    {"both layouts", {"-vert", "-horz"}, 0, {}, {}, {}, {"vert", "horz"}},
    {"every plain switch",
     {"-i", "-b", "-B", "-lt", "-rio", "-r", "-ft", "-fb", "-a", "-m", "-ne", "-qc", "-isi", "-ff", "-dmf"},
     0, {}, {}, {},
     {"i", "b", "B", "lt", "rio", "r", "ft", "fb", "a", "m", "ne", "qc", "isi", "ff", "dmf"}},
    {"escape alone asks for nothing", {"-esc"}, 0, {}, {}, {}, {"esc"}, true},
    {"titles", {"-title1", "Left", "-title2", "Right", "-title3", "Base"}, 0, {}, {}, {}, {"title1", "title2", "title3"}},
    {"profile", {"-prf", "Nightly"}, 0, {}, {}, {}, {"prf"}},
    {"code page data", {"-cfd", "1252|Mono"}, 0, {}, {}, {}, {"cfd"}},
    {"output and append output", {"-o", "result.txt", "-op", "log.txt"}, 0, {}, {}, {}, {"o", "op"}},
    {"dots collapsed", {"folder/../text.txt", "./text2.txt"}, 3, {"text.txt", "text2.txt"}, {}, {}, {}},
    {"final dots collapsed", {"folder2/folder/..", "folder2/."}, 1, {}, {"folder2", "folder2"}, {}, {}},
    {"dollar and tilde are names", {"$HOME", "~"}, 1, {}, {"$HOME", "~"}, {}, {}},
};

// The program's configuration and extension list, in a home of the test's own.
class ParseTokenTable : public vdtest::ConfigHome, public ::testing::WithParamInterface<ParseRow> {};

// Holds accepted command lines only, since the parse must return 0; refused ones have a test of
// their own.
TEST_P(ParseTokenTable, OptionsAndPaths)
{
    const ParseRow& row = GetParam();
    CmdLineTree tree;
    // Folders with these literal names let the last row prove that neither is expanded: the
    // expected paths lie inside the tree, and a home directory put in their place would not match.
    std::filesystem::create_directory(tree.dir() / "$HOME");
    std::filesystem::create_directory(tree.dir() / "~");
    // The application state gets a bare pointer to this list, so the owner is declared before it
    // and before the processor, and is destroyed after both.
    const std::unique_ptr<CFileExtensions> extensions = ReadUserFileExtensions();
    vdCmdLineAppState app;
    app.m_pExtensions = extensions.get();
    CCmdLineProcessor p(&app);
    // The tree's root is the working directory, so a bare text.txt becomes the full path that the
    // lists are compared with. Nothing below means much after a refused parse, hence the
    // assertion.
    ASSERT_EQ(vdtest::ParseArgs(p, row.args, tree.dir().path().string()), 0);
    // A mode set by a switch, as -t does, must not be chosen over. The paths are read after this
    // step, so a row states the kinds as they stand once the mode is settled.
    if (p.m_nCompareMode == VD_MODE_NONE)
        p.SwitchlessCompare();
    EXPECT_EQ(p.m_nCompareMode, row.mode);
    // Compares whole lists, so a lost, extra or reordered path fails. An empty list is a check
    // too: no path of that kind may turn up.
    const auto expect = [&](PARAMTYPE type, const std::vector<std::string>& names) {
        std::vector<wxString> want;
        // The comparison is by text and not by what the paths lead to. For folder2/folder/.. the
        // row expects folder2, which passes only if the dots were really collapsed.
        for (const std::string& n : names)
            want.push_back(wxString::FromUTF8(tree / n));
        EXPECT_EQ(p.Paths(type), want) << "kind " << type;
    };
    expect(FILE_PARAM, row.files);
    expect(FOLDER_PARAM, row.folders);
    expect(NO_PARAM, row.others);
    // Checks both ways: for -vert with -horz these two fields must be set and the other 26 clear.
    // A failure does not stop the loop, so one run shows all the wrong flags of a row.
    for (const auto& [name, field] : kFlagFields)
        EXPECT_EQ(p.m_cmdLineOptions.*field, row.flags.count(name) == 1) << "-" << name;
    EXPECT_EQ(p.m_cmdLineOptions.bIsUnknown, row.unknown);
}

// GoogleTest takes only letters, digits and underscores in these names, so "tar stays a file"
// becomes tar_stays_a_file. Row names must still differ after the change, as a duplicate is
// refused.
INSTANTIATE_TEST_SUITE_P(Rows, ParseTokenTable, ::testing::ValuesIn(kRows), [](const auto& info) {
    std::string n = info.param.name;
    // The cast matters because isalnum is undefined for a negative char.
    for (char& c : n)
        if (!std::isalnum(static_cast<unsigned char>(c)))
            c = '_';
    return n;
});

// Tests of how the stored list sorts paths into kinds. Each prepares the home first and then calls
// Kinds.
class UserExtensionList : public vdtest::ConfigHome {
protected:
    // The kinds the paths of a command line get: {files, others}.
    std::pair<std::vector<wxString>, std::vector<wxString>> Kinds(const CmdLineTree& tree,
                                                                  const std::vector<std::string>& args)
    {
        // Read anew at each call, so a list stored just before is the one that decides.
        const std::unique_ptr<CFileExtensions> extensions = ReadUserFileExtensions();
        vdCmdLineAppState app;
        app.m_pExtensions = extensions.get();
        CCmdLineProcessor p(&app);
        // A fatal assertion cannot be used in a function that returns a value, so a refused parse
        // is recorded and the kinds are returned anyway.
        EXPECT_EQ(vdtest::ParseArgs(p, args, tree.dir().path().string()), 0);
        // Folders are left out: a path taken for a folder would show only by its absence from both
        // lists. No switchless choice is made here either.
        return {p.Paths(FILE_PARAM), p.Paths(NO_PARAM)};
    }
};

TEST_F(UserExtensionList, TheUsersOwnListDecidesAndUnlistedFilesAreJudgedByTheirBytes)
{
    CmdLineTree tree;
    // The length is given because the bytes begin with a NUL; without it the string would end
    // there and the file would be empty.
    tree.dir().write("blob.dat", std::string("\0\x01\0\x02", 4));
    const auto at = [&](const std::string& n) { return wxString::FromUTF8(tree / n); };
    const std::filesystem::path stored = home_.path() / ".korta/vdx/VDExts32.exf";
    {
        // The block ends the writing object before Kinds reads the file back.
        std::filesystem::create_directories(stored.parent_path());
        CFileExtensions mine(wxString::FromUTF8(stored.string()));
        // Both entries go against the bytes of the samples, to prove that the list comes first.
        // Kind 1 puts binary.bin among the files despite its NULs, and kind 2 puts text.txt among
        // the others.
        mine.AddExtension(L"*.bin", L"Dumps I read", 1, 0, false);
        mine.AddExtension(L"*.txt", L"Not text here", 2, 0, false);
        ASSERT_EQ(mine.WriteExtensions(), 1);
    }
    const auto listed = Kinds(tree, {"binary.bin", "text.txt"});
    EXPECT_EQ(listed.first, std::vector<wxString>{at("binary.bin")});
    EXPECT_EQ(listed.second, std::vector<wxString>{at("text.txt")});

    // Not remembering extensions, an unlisted file is judged by its bytes and the list stays as stored.
    Config().SetRememberCompareModeForFileExtensions(false);
    const std::string before = vdtest::readBytes(stored);
    // The stored list has no entry for report.docx, so its zip bytes make it binary, while the
    // built-in list in the table above calls it text. A stored list is thus not filled up with the
    // built-in entries.
    const auto unlisted = Kinds(tree, {"notes.xyz", "blob.dat", "report.docx"});
    EXPECT_EQ(unlisted.first, std::vector<wxString>{at("notes.xyz")});
    EXPECT_EQ(unlisted.second, (std::vector<wxString>{at("blob.dat"), at("report.docx")}));
    EXPECT_EQ(vdtest::readBytes(stored), before);
}

TEST_F(UserExtensionList, WithoutAStoredListTheBuiltInsDecideAndAreStored)
{
    CmdLineTree tree;
    // Only the directory is made, so there is no list to read.
    std::filesystem::create_directories(home_.path() / ".korta/vdx");
    const auto kinds = Kinds(tree, {"report.docx", "setup.exe"});
    EXPECT_EQ(kinds.first, std::vector<wxString>{wxString::FromUTF8(tree / "report.docx")});
    EXPECT_EQ(kinds.second, std::vector<wxString>{wxString::FromUTF8(tree / "setup.exe")});
    // A second object reads the file from disk, so the entry found can only come from what was
    // stored. Kinds has to run first, as that is what stores it.
    CFileExtensions stored(wxString::FromUTF8((home_.path() / ".korta/vdx/VDExts32.exf").string()));
    stored.ReadExtensions();
    stFilesExtensions docx;
    ASSERT_EQ(stored.GetExtensionData("*.docx", docx), 1);
    EXPECT_EQ(docx.wAutodetect, 1);
}

struct ValueRow {
    const char* name;
    std::vector<std::string> args;
    int gitMode, auxFlags, mode;
};

TEST(ParseToken, GitAndAuxiliaryWords)
{
    // The git words give separate values that do not add up: -gitm alone gives 2, but with -gitc
    // the result is 1 and not 3. The auxiliary words behave alike: -korta alone gives 2, and with
    // -frnt it gives 1 in either order.
    const ValueRow rows[] = {
        {"long git-mode is gitc", {"--git-mode"}, 1, 0, 9},
        {"merge tool", {"-gitm"}, 2, 0, 9},
        {"diff tool", {"-gitdt"}, 16, 0, 9},
        {"diff tool temp", {"-gitdttemp"}, 32, 0, 9},
        {"without windows", {"-gitcng"}, 4, 0, 9},
        {"diff", {"-gitdiff"}, 8, 0, 9},
        {"first git switch asked wins", {"-gitm", "-gitc"}, 1, 0, 9},
        {"text switch before git", {"-t", "-gitm"}, 0, 0, 3},
        {"korta then front", {"-korta", "-frnt"}, 0, 1, 0},
        {"front then korta", {"-frnt", "-korta"}, 0, 1, 0},
        {"korta alone", {"-korta"}, 0, 2, 0},
        {"restarted", {"-rstgitdt", "-clrgitmrg"}, 0, 4, 0},
    };
    for (const ValueRow& row : rows) {
        // A new processor for each row keeps one row's options out of the next.
        CCmdLineProcessor p;
        ASSERT_EQ(vdtest::ParseArgs(p, row.args, "/"), 0) << row.name;
        EXPECT_EQ(p.m_cmdLineOptions.iGitCompareMode_, row.gitMode) << row.name;
        EXPECT_EQ(p.m_cmdLineOptions.iAuxFlags_, row.auxFlags) << row.name;
        // No switchless choice is made here, so this is the mode the parse itself set.
        EXPECT_EQ(p.m_nCompareMode, row.mode) << row.name;
    }
}

TEST(ParseToken, ValuesOfOptions)
{
    CmdLineTree tree;
    vdCmdLineAppState app;
    CCmdLineProcessor p(&app);
    ASSERT_EQ(vdtest::ParseArgs(p, {"-o", "out/result.txt", "-op", "../log.txt", "-title1", "Left side", "-dbgFlg",
                                    "7", "-prf", "Nightly", "-cfd", "1252|Mono"},
                                tree.dir().path().string()),
              0);
    const vdCmdLineOptions& o = p.m_cmdLineOptions;
    EXPECT_EQ(o.strOutputfile, wxString::FromUTF8(tree / "out/result.txt"));
    // The working directory is the tree's root, so the two dots lead to its parent.
    EXPECT_EQ(o.strAppendOutputfile,
              wxString::FromUTF8((tree.dir().path().parent_path() / "log.txt").string()));
    EXPECT_EQ(o.strTitle1, "Left side");
    EXPECT_EQ(o.sProfileName, "Nightly");
    EXPECT_EQ(o.strCodePageFontData, "1252|Mono");
    // The processor was given this state by address, and the parse writes to it as well as to the
    // options: the profile name is found in both.
    EXPECT_EQ(app.m_iCmdDebugFlag, 7);
    EXPECT_TRUE(app.m_RunCmdLineOpSilentlyAndQuit);
    EXPECT_TRUE(app.m_bRunProfile);
    EXPECT_EQ(app.m_sProfileName, "Nightly");
}

TEST(ParseToken, SyntaxErrorsAndHelpAreRefused)
{
    // An unknown switch and an option without its value are among these. Each must give a positive
    // result, which sets them apart from the -1 of a request for help.
    const std::vector<std::vector<std::string>> bad = {{"-nosuch"}, {"-o"}, {"--title-first"}};
    for (const auto& args : bad) {
        CCmdLineProcessor p;
        EXPECT_GT(vdtest::ParseArgs(p, args, "/"), 0) << args[0];
    }
    CCmdLineProcessor p;
    EXPECT_EQ(vdtest::ParseArgs(p, {"-h"}, "/"), -1);
}

TEST(ParseToken, ResetKeepsFocusTextsAndGitWord)
{
    CmdLineTree tree;
    CCmdLineProcessor p;
    ASSERT_EQ(vdtest::ParseArgs(p, {"-ff", "-gitdt", "-i", "-title1", "T", "text.txt"}, tree.dir().path().string()), 0);
    p.ResetCmdLineOptions();
    const vdCmdLineOptions& o = p.m_cmdLineOptions;
    EXPECT_TRUE(o.forceFocus);
    EXPECT_EQ(o.iGitCompareMode_, 16);
    // The text outlives the reset while its flag does not, so the text alone does not tell that a
    // title was asked for.
    EXPECT_EQ(o.strTitle1, "T");
    EXPECT_FALSE(o.bTitle1);
    EXPECT_FALSE(o.bIgnoreCase);
    // Back to the answer an empty command line gives, although the focus and git words are kept.
    EXPECT_TRUE(o.bIsUnknown);
    EXPECT_TRUE(o.mapPaths.empty());
    EXPECT_EQ(p.m_nCompareMode, 0);
}

} // namespace
