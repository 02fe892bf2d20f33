// The store's files: first run, persistence of changes, what gets written, version rebuilds and crash safety.
#include "ConfigFixture.h"

#include "config/ConfigFile.h"
#include "config/ConfigHandlers.h"
#include "foundation/encoding/EncodingTable.h"
#include "foundation/files/FileStamp.h"
#include "foundation/services/CPData.h"
#include "support/ChildWork.h"
#include "support/KnownFileClock.h"
#include "support/LogCapture.h"
#include "support/ReadOnlyFolder.h"

#include <wx/confbase.h>

#include <sys/stat.h>
#include <unistd.h>

#include <cerrno>
#include <chrono>
#include <csignal>
#include <cstring>
#include <filesystem>
#include <fstream>
#include <functional>
#include <iterator>
#include <set>
#include <string>

namespace vdtest {
namespace {

using Entries = std::map<std::string, std::string>;

TEST_F(ConfigStoreTest, FirstRunCreatesBothFilesAndWritesOnlyVersionsAndNonCanonicalDefaults)
{
    vdConfig* cfg = vdConfig::Instance();
    EXPECT_TRUE(cfg->IsVDXRunningVeryFirstTime());
    ASSERT_TRUE(std::filesystem::exists(MainFile()));
    ASSERT_TRUE(std::filesystem::exists(VolatileFile()));
    EXPECT_EQ(readBytes(MainFile()), "");

    cfg->Flush();

    // Rows whose default text is lower-case hexadecimal or "FALSE" differ from their own written form,
    // so the first save writes them even though nothing changed; every other row stays absent.
    const Entries expectedMain = {
        {"Settings/Config Version", "5"},
        {"Settings/DisableWORDParsing", "false"},
        {"Settings/DisablePDFParsing", "false"},
        {"IgnoreOptions/IgnoreFoldersFileTypes", "2A2E73766E"},
        {"TableOptions/Table delimiter 1", "5C74"},
        {"TableOptions/Table delimiter 2", "5C74"},
        {"Display/Set Date and Time Format", "4D2F642F7979797920683A6D6D3A7373207474"},
        {"FindDuplicate/FileMaxSizeType", "4B42"},
        {"FindDuplicate/FileMinSizeType", "4B42"},
        {"Settings/CurrentRules", "557064617465204C65667420546F205269676874"},
        {"PrintSettings/Page Header", "26662025782C202558"},
        {"PrintSettings/Page Footer", "2672506167653A202670"},
        {"PrintSettings/PSFontFace",
         "7B33303731423335322D394139422D343642342D384245462D3442344133414435313141417D"},
    };
    EXPECT_EQ(MainEntries(), expectedMain);
    EXPECT_EQ(VolatileEntries(), (Entries{{"Settings/Config Version", "6"}}));
    // The INI class escapes the blank in the key name.
    EXPECT_NE(readBytes(MainFile()).find("Config\\ Version=5"), std::string::npos);

    EXPECT_FALSE(Restart()->IsVDXRunningVeryFirstTime());
}

TEST_F(ConfigStoreTest, DefaultsOfAFreshStore)
{
    vdConfig* cfg = vdConfig::Instance();
    EXPECT_EQ(cfg->TabStopValue(), 2);
    EXPECT_EQ(cfg->HighlightingMode(), 1);
    EXPECT_EQ(cfg->DateTimeAlignment(), 2);
    EXPECT_EQ(cfg->IgnoreFoldersFileTypes(), "*.svn");
    EXPECT_EQ(cfg->Delimiter1(), "\\t");
    EXPECT_EQ(cfg->FolderSetDateTimeFormat(), "M/d/yyyy h:mm:ss tt");
    EXPECT_FALSE(cfg->DisableWORDParsing());
    EXPECT_TRUE(cfg->ScrollMap());
    EXPECT_EQ(cfg->KeyMapMode(), -1);
    EXPECT_EQ(cfg->winRc(), wxRect(-1, -1, -1, -1));
    EXPECT_EQ(cfg->PrintPreviewWinRc(), wxRect(-1, -1, 900, 700));
    EXPECT_EQ(cfg->FDFileMaxSizeType(), "KB");
    EXPECT_EQ(cfg->PageFooter(), "&rPage: &p");
    EXPECT_EQ(cfg->PSFontFaceNew(), "DejaVu Serif");
    EXPECT_EQ(cfg->PSFontFamilyNew(), 70);
    EXPECT_EQ(cfg->DiffBlockSizeInFile(), 20);
    EXPECT_EQ(cfg->DiffBlockSizeInLine(), 512);
    EXPECT_EQ(cfg->DefaultCodePage(), 4);
    EXPECT_EQ(cfg->DefaultEncoding(), 1);
    EXPECT_TRUE(cfg->ShareFTPAccounts());
    EXPECT_TRUE(cfg->SessionProperty().empty());
}

TEST_F(ConfigStoreTest, PrintFontFallsBackOnlyForItsMarkers)
{
    vdConfig* cfg = vdConfig::Instance();
    cfg->SetPSFontFace("");
    EXPECT_EQ(cfg->PSFontFaceNew(), "");
    cfg->SetPSFontFace("Serif");
    EXPECT_EQ(cfg->PSFontFaceNew(), "Serif");
    EXPECT_EQ(cfg->PSFontFace(), "Serif");
    cfg->SetPSFontFamily(75);
    EXPECT_EQ(cfg->PSFontFamilyNew(), 75);
    cfg->SetPSFontFamily(0);
    EXPECT_EQ(cfg->PSFontFamilyNew(), 0);
    cfg->SetPSFontFamily(-5);
    EXPECT_EQ(cfg->PSFontFamilyNew(), 70);
    EXPECT_EQ(cfg->PSFontFamily(), -5);
}

TEST_F(ConfigStoreTest, ChangedValuesSurviveARestartAndOnlyTheyAreAdded)
{
    vdConfig* cfg = vdConfig::Instance();
    cfg->Flush();
    const Entries mainBefore = MainEntries();
    const Entries volatileBefore = VolatileEntries();

    wxArrayString sessions;
    sessions.Add("first");
    sessions.Add(wxString::FromUTF8("sch\xC3\xB6n"));
    cfg->SetIgnoreFirstNoOfLines(5);
    cfg->SetShowTabs(true);
    cfg->SetBackupPath(wxString::FromUTF8("/home/\xC3\xA9t\xC3\xA9"));
    cfg->SetSessionProperty(sessions);
    cfg->SetwinRc(wxRect(10, 20, 800, 600));
    cfg->SetFindWhat("needle");
    cfg->SetLoadFileBeforeCompare(true);
    cfg->SetGoToLineCol("12");
    cfg->Flush();

    Entries mainAdded = MainEntries();
    for (const auto& [key, value] : mainBefore)
        mainAdded.erase(key);
    EXPECT_EQ(mainAdded, (Entries{
                             {"IgnoreOptions/Ignore First specified numbers of lines", "5"},
                             {"Settings/ShowTabs", "true"},
                             {"BackupSave/Merge backup path", "2F686F6D652FC3A974C3A9"},
                             {"Settings/Session Property", "6669727374|736368C3B66E"},
                             // Keys holding "/" live one group further down.
                             {"Layout/Load file/folder before comparision", "true"},
                             {"Settings/Go to Line/Column", "3132"},
                         }));
    Entries volatileAdded = VolatileEntries();
    for (const auto& [key, value] : volatileBefore)
        volatileAdded.erase(key);
    EXPECT_EQ(volatileAdded, (Entries{
                                 {"Settings/State", "10|20|800|600"},
                                 {"Find/Replace/Find What", "6E6565646C65"},
                             }));

    cfg = Restart();
    EXPECT_EQ(cfg->IgnoreFirstNoOfLines(), 5);
    EXPECT_TRUE(cfg->ShowTabs());
    EXPECT_EQ(cfg->BackupPath(), wxString::FromUTF8("/home/\xC3\xA9t\xC3\xA9"));
    EXPECT_EQ(cfg->SessionProperty(), sessions);
    EXPECT_EQ(cfg->winRc(), wxRect(10, 20, 800, 600));
    EXPECT_EQ(cfg->FindWhat(), "needle");
    EXPECT_TRUE(cfg->LoadFileBeforeCompare());
    EXPECT_EQ(cfg->GoToLineCol(), "12");
    EXPECT_FALSE(cfg->IgnoreCaseInTextCompare());
}

// Another instance (its options dialog, or a hand edit) may write the files while this one runs: this one's saves,
// and its exit's, write what it changed itself and keep the rest as the other wrote it, never its stale copy.
TEST_F(ConfigStoreTest, SavesKeepWhatAnotherProcessWroteToSettingsThisStoreLeftAlone)
{
    vdConfig* cfg = vdConfig::Instance();
    cfg->SetShowTabs(true);
    cfg->Flush();
    const auto otherWrites = [](const std::filesystem::path& file, const std::string& section) {
        std::ofstream(file, std::ios::app) << section;
    };
    otherWrites(MainFile(), "[Settings]\nAllowMultipleInstance=false\nTabStopValue=5\n");
    otherWrites(VolatileFile(), "[Find/Replace]\nHex Find Match Case=true\n");
    cfg->SetTabStopValue(8);            // changed here as well: this instance's change wins
    cfg->SetAllowMultipleInstance(true); // set to what it was (an options dialog's OK): no change of its own
    ASSERT_TRUE(cfg->Flush());
    EXPECT_FALSE(cfg->AllowMultipleInstance()) << "the running store keeps its stale value";
    EXPECT_TRUE(cfg->HexFindMatchCase());

    otherWrites(MainFile(), "[Settings]\nShowTabs=false\n");
    vdConfig::Cleanup(); // the exit's write
    const Entries main = MainEntries();
    EXPECT_EQ(main.at("Settings/AllowMultipleInstance"), "false");
    EXPECT_EQ(main.at("Settings/TabStopValue"), "8");
    EXPECT_EQ(main.at("Settings/ShowTabs"), "false");
    EXPECT_EQ(VolatileEntries().at("Find/Replace/Hex Find Match Case"), "true");
    cfg = vdConfig::Instance();
    EXPECT_FALSE(cfg->AllowMultipleInstance());
    EXPECT_FALSE(cfg->ShowTabs());
}

// One file written while the other's write fails holds this store's values: a change back to what that file held
// before is still this store's own change, not one a later re-read of the file may undo.
TEST_F(ConfigStoreTest, AChangeBackAfterTheOtherFilesWriteFailedIsKept)
{
    vdConfig* cfg = vdConfig::Instance();
    ASSERT_TRUE(cfg->Flush(false));
    std::filesystem::remove(VolatileFile());
    std::filesystem::create_directories(VolatileFile() / "x"); // a folder in the file's place: its write fails
    cfg->SetTabStopValue(8);
    ASSERT_FALSE(cfg->Flush(false));
    ASSERT_EQ(MainEntries().at("Settings/TabStopValue"), "8");
    cfg->SetTabStopValue(2);
    std::ofstream(MainFile(), std::ios::app) << "[Stray]\nkey=1\n"; // another writer touches the main file
    cfg->Flush(false);
    EXPECT_EQ(cfg->TabStopValue(), 2);
    EXPECT_EQ(MainEntries().at("Settings/TabStopValue"), "2");
}

// Names in the files compare without case, so a hand-edited file or one of an older release that spelled a
// section or key in another case still sets the setting, and a save keeps the file's spelling.
TEST_F(ConfigStoreTest, SettingsAreReadWhateverTheCaseOfTheirNames)
{
    const std::string main = "[settings]\nconfig\\ version=5\ntabstopvalue=4\n"
                             "[LAYOUT]\nSHOW\\ PROGRESS\\ WHILE\\ COMPARING\\ FILES=false\n"
                             "[layout/LOAD\\ file]\nFolder\\ Before\\ Comparision=true\n";
    const std::string volatileText = "[SETTINGS]\nConfig\\ Version=6\nlastactivecfgpage=3\n";
    const auto store = vdConfig::FromTexts(main, volatileText);
    EXPECT_EQ(store->TabStopValue(), 4);
    EXPECT_FALSE(store->ShowProgress());
    EXPECT_TRUE(store->LoadFileBeforeCompare()) << "a key holding \"/\" one group down";
    EXPECT_EQ(store->nLastActiveCfgPage(), 3);

    store->SetTabStopValue(6);
    const auto [savedMain, savedVolatile] = store->SavedTexts();
    EXPECT_NE(savedMain.find("tabstopvalue=6"), std::string::npos) << savedMain;
    EXPECT_EQ(savedMain.find("TabStopValue"), std::string::npos) << "no second entry";
    EXPECT_NE(savedVolatile.find("lastactivecfgpage=3"), std::string::npos) << savedVolatile;
}

// What a store writes is what it reads back and writes again: a second round changes nothing.
TEST_F(ConfigStoreTest, WhatAStoreWritesAStoreOfItWritesAgain)
{
    const struct {
        const char* name;
        std::string text;
    } cases[] = {
        // The written text ends every line with LF, so a header the folding missed behind a CR was folded
        // only in the second round.
        {"a header repeated behind lines ended by a CR alone",
         "[Settings]\nConfig Version=5\nState=05|20|onfig\\\r[]\nCoig\\\r[]\nCD702F62\n"},
        // Two entries of one name answered by where a search landed, and the save's new entries moved it.
        {"a setting fixed below its plain line", "[Settings]\nConfig Version=5\nTabStopValue=s\n!TabStopValue=4\n"},
        // A fixed entry without a name let the next line without a name pass, until the save's new entries
        // came between them.
        {"a fixed entry without a name", "[Settings]\nConfig Version=5\n!=\n="},
        {"a repeated section and a malformed line", "[Settings]\nConfig Version=5\nx\n[a]\ny=1\n[A]\nz=2\n"},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        const auto first = vdConfig::FromTexts(c.text, c.text)->SavedTexts();
        const auto second = vdConfig::FromTexts(first.first, first.second)->SavedTexts();
        EXPECT_EQ(second.first, first.first);
        EXPECT_EQ(second.second, first.second);
    }
}

// A value unlike every other row's and unlike the row's default, so a row that shares its entry with
// another, or is not written or read back, shows up.
bool Distinct(bool current, int) { return !current; }
int Distinct(int, int row) { return 1000 + row; }
wxString Distinct(const wxString&, int row) { return wxString::Format("row %d ", row) + wxString::FromUTF8("\xC3\xA9|x"); }
wxArrayString Distinct(const wxArrayString&, int row)
{
    wxArrayString list;
    list.Add(wxString::Format("row %d", row));
    list.Add("");
    list.Add("second");
    return list;
}
wxRect Distinct(const wxRect&, int row) { return wxRect(row, -row, 3 * row, 7); }
// A setting kept inside a range takes a value of its own inside it, unlike its default and every other row's.
template <typename T>
T InRange(const char*, T value)
{
    return value;
}
int InRange(const char* name, int value)
{
    static const std::map<std::string, int> inRange = {{"TabStopValue", 7},        {"DiffBlockSizeInFile", 33},
                                                       {"DateTimeAlignment", 1},   {"nLastActiveCfgPage", 5},
                                                       {"KeyMapMode", 3}};
    const auto it = inRange.find(name);
    return it == inRange.end() ? value : it->second;
}

// Each row's steps are functions of their own, one per row: the rows written out in one test body made a single
// function the compiler spent over a minute on.
using RowStep = void (*)(vdConfig* cfg, int row);
constexpr int kCatalogueRows = 0
#define VD_SETTING(type, name, section, key, def, extra, file) +1
#include "config/Settings.def"
#undef VD_SETTING
    ;

TEST_F(ConfigStoreTest, EveryRowKeepsItsOwnValueAcrossARestart)
{
    static constexpr RowStep sets[] = {
#define VD_SETTING(type, name, section, key, def, extra, file)                                                  \
    [](vdConfig* cfg, int row) { cfg->Set##name(InRange(#name, Distinct(cfg->name(), row))); },
#include "config/Settings.def"
#undef VD_SETTING
    };
    static constexpr RowStep checks[] = {
#define VD_SETTING(type, name, section, key, def, extra, file)                                                  \
    [](vdConfig* cfg, int row) {                                                                                 \
        type defaultValue{};                                                                                     \
        FromString(defaultValue, def, extra, "");                                                                \
        EXPECT_TRUE(cfg->name() == InRange(#name, Distinct(defaultValue, row))) << #name " did not keep it";     \
    },
#include "config/Settings.def"
#undef VD_SETTING
    };
    vdConfig* cfg = vdConfig::Instance();
    for (int row = 0; row < kCatalogueRows; ++row)
        sets[row](cfg, row);

    cfg = Restart();
    for (int row = 0; row < kCatalogueRows; ++row)
        checks[row](cfg, row);
}

// A load passes by the rows its files do not hold and a save the rows it has nothing to write for, many at a
// time: one setting set alone, wherever its row is in the catalogue, is still written and read back.
TEST_F(ConfigStoreTest, ASettingSetAloneIsWrittenAndReadWhereverItsRowIs)
{
    using Texts = std::pair<std::string, std::string>;
    using SetAlone = void (*)(const Texts& start, int row);
    static constexpr SetAlone rows[] = {
#define VD_SETTING(type, name, section, key, def, extra, file)                                                  \
    [](const Texts& start, int row) {                                                                            \
        SCOPED_TRACE(#name);                                                                                     \
        const auto store = vdConfig::FromTexts(start.first, start.second);                                      \
        const type wanted = InRange(#name, Distinct(store->name(), row));                                        \
        store->Set##name(wanted);                                                                                \
        const auto texts = store->SavedTexts();                                                                  \
        EXPECT_NE(texts, start);                                                                                 \
        EXPECT_TRUE(vdConfig::FromTexts(texts.first, texts.second)->name() == wanted);                          \
    },
#include "config/Settings.def"
#undef VD_SETTING
    };
    const Texts start = vdConfig::FromTexts("", "")->SavedTexts();
    for (int row = 0; row < kCatalogueRows; ++row)
        rows[row](start, row);
}

TEST_F(ConfigStoreTest, ValueBackToDefaultKeepsItsEntryAndEqualTextIsNotRewritten)
{
    vdConfig* cfg = vdConfig::Instance();
    cfg->SetTabStopValue(8);
    cfg->Flush();
    cfg->SetTabStopValue(2);
    cfg->Flush();
    EXPECT_EQ(MainEntries().at("Settings/TabStopValue"), "2");

    // A text that reads as the same value but is not the written form is rewritten; one that is, is not.
    vdConfig::Cleanup();
    std::ofstream(MainFile(), std::ios::app) << "[Layout]\nShow\\ Progress\\ while\\ comparing\\ files=TRUE\n";
    cfg = vdConfig::Instance();
    EXPECT_TRUE(cfg->ShowProgress());
    cfg->Flush();
    EXPECT_EQ(MainEntries().at("Layout/Show Progress while comparing files"), "true");
}

// A save passes by the settings it last read or wrote unchanged; whatever else changed their entries
// since, a stored text in another form or the document behind the store's back, is set right by it.
TEST_F(ConfigStoreTest, ASaveRewritesEntriesNotSayingTheirSettingsValue)
{
    using Peer = vdConfigTestPeer;
    const std::string head = "[Settings]\nConfig Version=5\n";
    const struct {
        const char* name;
        std::string stored;
        std::function<void(vdConfig&)> meanwhile;
        const char* section;
        const char* key;
        const char* saved;
    } cases[] = {
        {"a number with a leading zero", "TabStopValue=04\n", {}, "Settings", "TabStopValue", "4"},
        {"a number with a sign", "TabStopValue=+4\n", {}, "Settings", "TabStopValue", "4"},
        {"yes as a digit", "ShowTabs=1\n", {}, "Settings", "ShowTabs", "true"},
        {"a text in lower-case digits", "[IgnoreOptions]\nIgnore Lines which contain a string=6a\n", {}, "IgnoreOptions",
         "Ignore Lines which contain a string", "6A"},
        {"an entry rewritten through single-entry access", "TabStopValue=4\n",
         [](vdConfig& c) { Peer::Write(c, "Settings", "TabStopValue", "7", false); }, "Settings", "TabStopValue", "4"},
        {"an entry deleted through single-entry access", "TabStopValue=4\n",
         [](vdConfig& c) { Peer::Delete(c, "Settings", "TabStopValue", false); }, "Settings", "TabStopValue", "4"},
        {"a setting changed, saved and changed back", "TabStopValue=4\n",
         [](vdConfig& c) {
             c.SetTabStopValue(9);
             c.SavedTexts();
             c.SetTabStopValue(4);
         },
         "Settings", "TabStopValue", "4"},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        const auto store = vdConfig::FromTexts(head + c.stored, "[Settings]\nConfig Version=6\n");
        if (c.meanwhile)
            c.meanwhile(*store);
        const Entries saved = IniEntries(store->SavedTexts().first);
        const auto entry = saved.find(std::string(c.section) + "/" + c.key);
        ASSERT_NE(entry, saved.end());
        EXPECT_EQ(entry->second, c.saved);
    }

    // The toolkit's view of the volatile file writes into the same document.
    vdConfig* cfg = vdConfig::Instance();
    cfg->SetnLastActiveCfgPage(3);
    cfg->Flush();
    wxConfigBase::Get()->Write("/Settings/LastActiveCfgPage", 8);
    cfg->Flush();
    EXPECT_EQ(VolatileEntries().at("Settings/LastActiveCfgPage"), "3");
}

TEST_F(ConfigStoreTest, HandEditedNumbersOutOfRangeLoadAsTheNearestValidValueAndAreWrittenBack)
{
    const struct {
        const char* section;
        const char* key;
        const char* stored;
        int (vdConfig::*read)() const;
        int loaded;
        bool volatileFile;
    } cases[] = {
        {"Settings", "TabStopValue", "0", &vdConfig::TabStopValue, 1, false},
        {"Settings", "TabStopValue", "1000", &vdConfig::TabStopValue, 100, false},
        {"Settings", "Different Block Size", "-5", &vdConfig::DiffBlockSizeInFile, 0, false},
        {"Settings", "Different Block Size", "99999999999", &vdConfig::DiffBlockSizeInFile, 100, false},
        {"Settings", "Different Block Size", "400", &vdConfig::DiffBlockSizeInFile, 100, false},
        {"IgnoreOptions", "Ignore First specified numbers of lines", "-3", &vdConfig::IgnoreFirstNoOfLines, 0, false},
        {"IgnoreOptions", "Ignore Last specified numbers of lines", "2000000000", &vdConfig::IgnoreLastNoOfLines,
         100000000, false},
        {"Display", "Date Time Alignment", "9", &vdConfig::DateTimeAlignment, 2, false},
        {"Settings", "KeyMapMode", "17", &vdConfig::KeyMapMode, 4, false},
        {"Settings", "KeyMapMode", "-1", &vdConfig::KeyMapMode, -1, false},
        {"Settings", "LastActiveCfgPage", "40", &vdConfig::nLastActiveCfgPage, 12, true},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(std::string(c.key) + "=" + c.stored);
        const std::string entry = std::string("[") + c.section + "]\n" + c.key + "=" + c.stored + "\n";
        const std::string plain = "[Settings]\nConfig Version=6\n";
        const std::string mainText = c.volatileFile ? plain : "[Settings]\nConfig Version=5\n" + entry;
        const std::string volatileText = c.volatileFile ? plain + entry : plain;
        const auto store = vdConfig::FromTexts(mainText, volatileText);
        EXPECT_EQ(((*store).*c.read)(), c.loaded);
        const auto texts = store->SavedTexts();
        const Entries saved = IniEntries(c.volatileFile ? texts.second : texts.first);
        const auto written = saved.find(std::string(c.section) + "/" + c.key);
        ASSERT_NE(written, saved.end());
        EXPECT_EQ(written->second, std::to_string(c.loaded));
    }
}

TEST_F(ConfigStoreTest, EntriesNoRowNamesSurviveEveryRewrite)
{
    std::filesystem::create_directories(UserFolder());
    std::ofstream(MainFile()) << "; hand-written note\n[Settings]\nConfig\\ Version=5\nTabStopValue=4\n"
                                 "[Elsewhere]\nmine=kept as is\n";
    std::ofstream(VolatileFile()) << "[Settings]\nConfig\\ Version=6\n[wxWindows/FontMapper]\nx=1\n";
    vdConfig* cfg = vdConfig::Instance();
    EXPECT_FALSE(cfg->IsVDXRunningVeryFirstTime());
    EXPECT_EQ(cfg->TabStopValue(), 4);
    cfg->Flush();
    cfg->Flush();
    vdConfig::Cleanup();

    EXPECT_EQ(MainEntries().at("Elsewhere/mine"), "kept as is");
    EXPECT_EQ(MainEntries().at("Settings/TabStopValue"), "4");
    EXPECT_NE(readBytes(MainFile()).find("; hand-written note"), std::string::npos);
    EXPECT_EQ(VolatileEntries().at("wxWindows/FontMapper/x"), "1");
}

TEST_F(ConfigStoreTest, AFileOfAnotherVersionIsRebuiltAndTheOldOneKept)
{
    struct Case {
        const char* name;
        const char* versionLine; // nullptr: the key is missing
    };
    const Case cases[] = {
        {"older", "Config\\ Version=4"},
        {"newer", "Config\\ Version=6"},
        {"same number, other text", "Config\\ Version=05"},
        {"missing key", nullptr},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        vdConfig::Cleanup();
        std::filesystem::remove_all(UserFolder());
        std::filesystem::create_directories(UserFolder());
        const std::string oldMain =
            std::string("[Settings]\n") + (c.versionLine ? c.versionLine : "") + "\nTabStopValue=7\n";
        std::ofstream(MainFile()) << oldMain;
        std::ofstream(VolatileFile()) << "[Settings]\nConfig\\ Version=6\nLastActiveCfgPage=3\n";

        vdConfig* cfg = vdConfig::Instance();
        EXPECT_FALSE(cfg->IsVDXRunningVeryFirstTime());
        EXPECT_EQ(cfg->TabStopValue(), 2) << "main settings take their defaults";
        EXPECT_EQ(cfg->nLastActiveCfgPage(), 3) << "the volatile file is not touched";
        EXPECT_EQ(readBytes(UserFolder() / "vdx.conf.bak"), oldMain);

        vdConfig::Cleanup();
        EXPECT_EQ(MainEntries().at("Settings/Config Version"), "5");
        EXPECT_EQ(MainEntries().count("Settings/TabStopValue"), 0u);
    }
}

TEST_F(ConfigStoreTest, AnUnreadableFileIsMovedAsideAndRebuilt)
{
    // Something at the file's path that cannot be read as a file.
    std::filesystem::create_directories(MainFile() / "inside");
    vdConfig* cfg = vdConfig::Instance();
    EXPECT_EQ(cfg->TabStopValue(), 2);
    cfg->Flush();
    EXPECT_TRUE(std::filesystem::is_directory(UserFolder() / "vdx.conf.bak" / "inside"));
    EXPECT_EQ(MainEntries().at("Settings/Config Version"), "5");
}

TEST_F(ConfigStoreTest, RepeatedRebuildsKeepEveryOldFile)
{
    std::filesystem::create_directories(UserFolder());
    std::ofstream(MainFile()) << "[Settings]\nConfig\\ Version=3\n";
    vdConfig::Instance();
    vdConfig::Cleanup();
    std::ofstream(MainFile(), std::ios::trunc) << "[Settings]\nConfig\\ Version=4\n";
    vdConfig::Instance();
    vdConfig::Cleanup();
    EXPECT_EQ(readBytes(UserFolder() / "vdx.conf.bak"), "[Settings]\nConfig\\ Version=3\n");
    EXPECT_EQ(readBytes(UserFolder() / "vdx.conf.bak2"), "[Settings]\nConfig\\ Version=4\n");
}

TEST_F(ConfigStoreTest, OnlyTheVolatileFileMissingIsAFirstRunThatKeepsMainSettings)
{
    vdConfig* cfg = vdConfig::Instance();
    cfg->SetTabStopValue(6);
    cfg->SetnLastActiveCfgPage(2);
    cfg->SetLastActiveCfgSubPage(4);
    vdConfig::Cleanup();
    std::filesystem::remove(VolatileFile());

    cfg = vdConfig::Instance();
    EXPECT_TRUE(cfg->IsVDXRunningVeryFirstTime());
    EXPECT_EQ(cfg->TabStopValue(), 6);
    EXPECT_EQ(cfg->LastActiveCfgSubPage(), 4);
    EXPECT_EQ(cfg->nLastActiveCfgPage(), 0);
}

TEST_F(ConfigStoreTest, AMissingFolderIsRecreatedAtExitButNotByFlush)
{
    vdConfig* cfg = vdConfig::Instance();
    cfg->SetTabStopValue(9);
    std::filesystem::remove_all(home_.path() / ".korta");
    cfg->Flush();
    EXPECT_FALSE(std::filesystem::exists(MainFile()));
    vdConfig::Cleanup();
    EXPECT_EQ(MainEntries().at("Settings/TabStopValue"), "9");
    EXPECT_EQ(VolatileEntries().at("Settings/Config Version"), "6");
}

TEST_F(ConfigStoreTest, FlushReplacesTheFileWithoutLeavingTemporaryFiles)
{
    vdConfig* cfg = vdConfig::Instance();
    cfg->Flush();
    ::chmod(MainFile().c_str(), 0600);
    cfg->SetTabStopValue(3);
    cfg->Flush();
    struct stat st {};
    ASSERT_EQ(::stat(MainFile().c_str(), &st), 0);
    EXPECT_EQ(st.st_mode & 0777, 0600u) << "the file keeps its permissions";
    std::set<std::string> names;
    for (const auto& entry : std::filesystem::directory_iterator(UserFolder()))
        names.insert(entry.path().filename().string());
    EXPECT_EQ(names, (std::set<std::string>{"vdx.conf", "vdx.conf_vol"}));
}

TEST_F(ConfigStoreTest, AFlushWithNothingChangedLeavesTheFilesAlone)
{
    // Every replacement makes a new file (a new inode) and waits for the disk; an unchanged store must not.
    auto inode = [](const std::string& path) {
        struct stat st {};
        return ::stat(path.c_str(), &st) == 0 ? st.st_ino : 0;
    };
    vdConfig* cfg = vdConfig::Instance();
    cfg->SetTabStopValue(5);
    cfg->Flush();
    const ino_t main = inode(MainFile());
    const ino_t vol = inode(VolatileFile());
    ASSERT_NE(main, 0u);
    cfg->Flush();
    cfg->SetTabStopValue(5);
    cfg->Flush();
    EXPECT_EQ(inode(MainFile()), main);
    EXPECT_EQ(inode(VolatileFile()), vol);

    // Files left alone for an hour: a flush finds them as it knows them and passes them by unread.
    const auto anHourAgo = std::filesystem::file_time_type::clock::now() - std::chrono::hours(1);
    std::filesystem::last_write_time(MainFile(), anHourAgo);
    std::filesystem::last_write_time(VolatileFile(), anHourAgo);
    vdtest::KnownFileClock clock(korta_util::FileStampOf(MainFile().string()).changed +
                                std::chrono::nanoseconds(std::chrono::hours(1)).count());
    cfg->Flush();
    cfg->Flush();
    EXPECT_EQ(inode(MainFile()), main);
    EXPECT_EQ(inode(VolatileFile()), vol);
    // Changed in place to a text of the same length, as another program's write may leave it.
    {
        std::ifstream in(MainFile(), std::ios::binary);
        std::string text((std::istreambuf_iterator<char>(in)), std::istreambuf_iterator<char>());
        const std::size_t at = text.find("TabStopValue=5");
        ASSERT_NE(at, std::string::npos);
        text[at + 13] = '7';
        std::fstream(MainFile(), std::ios::in | std::ios::out | std::ios::binary) << text;
    }
    ASSERT_EQ(MainEntries().at("Settings/TabStopValue"), "7");
    cfg->Flush();
    EXPECT_EQ(cfg->TabStopValue(), 7) << "the other program's change went unseen";
    EXPECT_EQ(MainEntries().at("Settings/TabStopValue"), "7");

    // A real change is written, and so is a file someone else changed or removed in the meantime. Against the
    // file just before: the one written back above freed `main`, which the next new file may take again.
    const ino_t before = inode(MainFile());
    cfg->SetTabStopValue(6);
    cfg->Flush();
    EXPECT_NE(inode(MainFile()), before);
    EXPECT_EQ(MainEntries().at("Settings/TabStopValue"), "6");
    std::ofstream(MainFile(), std::ios::app) << "[Stray]\nkey=1\n";
    cfg->Flush();
    EXPECT_EQ(MainEntries().count("Stray/key"), 0u);
    std::filesystem::remove(VolatileFile());
    cfg->Flush();
    EXPECT_TRUE(std::filesystem::exists(VolatileFile()));
}

TEST_F(ConfigStoreTest, AFailedWriteNamesEveryFileThatFailedOnce)
{
    vdConfig* cfg = vdConfig::Instance();
    ASSERT_TRUE(cfg->Flush());
    const std::string main = readBytes(MainFile());
    cfg->SetTabStopValue(7);
    cfg->SetHexFindWhat("4142");
    LogCapture log;
    {
        ReadOnlyFolders locked({UserFolder()});
        ASSERT_TRUE(locked.Made());
        EXPECT_FALSE(cfg->Flush());
        const wxString reason = std::strerror(::geteuid() == 0 ? EPERM : EACCES);
        const wxString failure =
            wxString::FromUTF8(MainFile().string()) + ": " + reason + "\n" + wxString::FromUTF8(VolatileFile().string()) +
            ": " + reason;
        EXPECT_EQ(cfg->WriteFailure(), failure);
        // One message for both files (after the log's time and level).
        const wxString told = "The settings could not be saved:\n" + failure + "\n";
        EXPECT_TRUE(log.text.EndsWith(told)) << log.text;
        // The closing window flushes again: the same failure is not told twice.
        const wxString once = log.text;
        EXPECT_FALSE(cfg->Flush());
        EXPECT_EQ(log.text, once);
        EXPECT_EQ(readBytes(MainFile()), main);
    }
    EXPECT_TRUE(cfg->Flush());
    EXPECT_TRUE(cfg->WriteFailure().empty());
    EXPECT_EQ(MainEntries().at("Settings/TabStopValue"), "7");
}

// A folder in a file's place is named with its own reason, not with whatever error an earlier step left behind,
// and the file beside it is still written.
TEST_F(ConfigStoreTest, AFolderInAFilesPlaceIsToldAsAFolder)
{
    vdConfig* cfg = vdConfig::Instance();
    ASSERT_TRUE(cfg->Flush());
    ASSERT_TRUE(std::filesystem::remove(VolatileFile()));
    ASSERT_TRUE(std::filesystem::create_directory(VolatileFile()));
    cfg->SetTabStopValue(7);
    LogCapture log;
    EXPECT_FALSE(cfg->Flush());
    EXPECT_TRUE(cfg->MainFileWritten());
    EXPECT_EQ(cfg->WriteFailure(), wxString::FromUTF8(VolatileFile().string()) + ": " + std::strerror(EISDIR));
    EXPECT_EQ(MainEntries().at("Settings/TabStopValue"), "7");
}

// Another run of the program, in the test's home: writes new settings and, once they are complete beside the file
// and not yet renamed, says so and waits to be killed.
VD_CHILD_WORK(FlushUntilKilledBeforeTheRename)
{
    vdconfig::SetBeforeReplaceHook([](const wxString&) {
        const char byte = 'w';
        if (::write(STDOUT_FILENO, &byte, 1) == 1)
            for (;;)
                ::pause();
    });
    vdConfig::SetupPaths("", "");
    vdConfig* cfg = vdConfig::Instance();
    cfg->SetTabStopValue(11);
    cfg->Flush();
    return 1; // reached only when the hook never ran
}

TEST_F(ConfigStoreTest, AKillBetweenWritingAndRenamingLeavesThePreviousFileWhole)
{
    vdConfig* cfg = vdConfig::Instance();
    cfg->SetTabStopValue(4);
    cfg->Flush();
    const std::string before = readBytes(MainFile());

    vdtest::RunningChild child(FlushUntilKilledBeforeTheRename);
    char byte = 0;
    const bool reachedHook = child.ReadByte(byte) && byte == 'w';
    const bool killed = child.Kill();
    ASSERT_TRUE(reachedHook) << "the child never got between writing and renaming";
    EXPECT_TRUE(killed);

    // The new text was complete on disk beside the file when the process died.
    bool newCopyBeside = false;
    for (const auto& entry : std::filesystem::directory_iterator(UserFolder()))
        newCopyBeside = newCopyBeside || readBytes(entry.path()).find("TabStopValue=11") != std::string::npos;
    EXPECT_TRUE(newCopyBeside);

    EXPECT_EQ(readBytes(MainFile()), before);
    EXPECT_EQ(Restart()->TabStopValue(), 4);
}

TEST_F(ConfigStoreTest, AConfigurationFileKeptAsALinkIsRewrittenWhereItPoints)
{
    const std::filesystem::path elsewhere = tmp_ / "dotfiles" / "vdx.conf";
    std::filesystem::create_directories(elsewhere.parent_path());
    std::filesystem::create_directories(UserFolder());
    std::ofstream(elsewhere) << "[Settings]\nConfig\\ Version=5\nTabStopValue=4\n";
    std::filesystem::create_symlink(elsewhere, MainFile());

    vdConfig* cfg = vdConfig::Instance();
    EXPECT_EQ(cfg->TabStopValue(), 4);
    cfg->SetTabStopValue(6);
    cfg->Flush();
    EXPECT_TRUE(std::filesystem::is_symlink(MainFile()));
    EXPECT_EQ(IniEntries(readBytes(elsewhere)).at("Settings/TabStopValue"), "6");
}

TEST_F(ConfigStoreTest, ToolkitComponentsKeepTheirStateInTheVolatileFile)
{
    vdConfig::Instance();
    wxConfigBase* shared = wxConfigBase::Get(false);
    ASSERT_NE(shared, nullptr);
    EXPECT_TRUE(shared->Write("/wxWindows/FontMapper/Charsets/latin", "iso8859-1"));
    vdConfig::Cleanup();
    EXPECT_EQ(wxConfigBase::Get(false), nullptr) << "nothing left pointing at the freed store";
    EXPECT_EQ(VolatileEntries().at("wxWindows/FontMapper/Charsets/latin"), "iso8859-1");
    EXPECT_EQ(MainEntries().count("wxWindows/FontMapper/Charsets/latin"), 0u);
}

TEST_F(ConfigStoreTest, TheToolkitDeletingItsDefaultConfigurationFirstIsHarmless)
{
    vdConfig* cfg = vdConfig::Instance();
    wxConfigBase::Get(false)->Write("/wxWindows/wxHtmlHelpController/x", 5L);
    // What the toolkit does when the application exits, before the store is cleaned up.
    delete wxConfigBase::Set(nullptr);
    cfg->SetTabStopValue(3);
    vdConfig::Cleanup();
    EXPECT_EQ(MainEntries().at("Settings/TabStopValue"), "3");
    EXPECT_EQ(VolatileEntries().at("wxWindows/wxHtmlHelpController/x"), "5");
}

TEST_F(ConfigStoreTest, EncodingRecordsReadTheStoresCodePageSettings)
{
    vdConfig* cfg = vdConfig::Instance();
    cfg->SetDefaultCodePage(10);
    cfg->SetDefaultEncoding(0);
    EXPECT_EQ(korta_util::GetCodePageSettings().m_DefaultCodePage, 10);
    EXPECT_EQ(korta_util::GetCodePageSettings().m_DefaultEncoding, 0);
    // A number the table has no converter for (a hand-edited file's) is no code page: ANSI text then reads as
    // US-ASCII instead of failing to load.
    for (const int stored : {-1, 1, 2, 3, 167, 99999}) {
        cfg->SetDefaultCodePage(stored);
        EXPECT_EQ(korta_util::GetCodePageSettings().m_DefaultCodePage, 0) << stored;
        EXPECT_EQ(korta_util::CVD_CPData().uiCodePage_, unsigned(ENC_ASCII)) << stored;
    }
    cfg->SetDefaultCodePage(ENC_WIN_1252);
    EXPECT_EQ(korta_util::CVD_CPData().uiCodePage_, unsigned(ENC_WIN_1252));
    vdConfig::Cleanup();
    EXPECT_EQ(korta_util::GetCodePageSettings().m_DefaultCodePage, 4) << "defaults once the store is gone";
}

TEST_F(ConfigStoreTest, SingleEntryAccessLeavesUnaskedEntriesAndGroupsAlone)
{
    using Peer = vdConfigTestPeer;
    vdConfig& cfg = *vdConfig::Instance();
    EXPECT_EQ(Peer::Get(cfg, "Own", "missing", true), "absent");
    EXPECT_TRUE(Peer::Write(cfg, "Own", "a", "1", true));
    EXPECT_TRUE(Peer::Write(cfg, "Own", "b", "", true));
    EXPECT_TRUE(Peer::Write(cfg, "Own/Sub", "c", "3", true));
    EXPECT_EQ(Peer::Get(cfg, "Own", "b", true), "") << "an empty entry is not its default";
    EXPECT_EQ(Peer::Get(cfg, "Own", "a", false), "absent") << "the main file is another object";

    vdxStringList keys;
    keys.push_back(L"kept");
    Peer::Keys(cfg, "Own", keys, true);
    EXPECT_EQ(keys, (vdxStringList{L"kept", L"a", L"b"})) << "appended, subgroups not listed";

    EXPECT_TRUE(Peer::Delete(cfg, "Own/Sub", "c", true));
    EXPECT_FALSE(Peer::Delete(cfg, "Own/Sub", "c", true));
    cfg.SetnLastActiveCfgPage(3);
    cfg.Flush();
    const Entries written = VolatileEntries();
    EXPECT_EQ(written.count("Own/missing"), 0u) << "reading a missing entry does not add it";
    EXPECT_EQ(written.at("Own/a"), "1");
    EXPECT_EQ(readBytes(VolatileFile()).find("[Own/Sub]"), std::string::npos) << "the emptied group goes too";
    EXPECT_EQ(written.at("Settings/LastActiveCfgPage"), "3") << "the listing put the current group back";
}

} // namespace
} // namespace vdtest
