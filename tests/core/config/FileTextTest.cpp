// What the store takes from a settings file's text: values exactly as written, and a file the toolkit cannot
// parse whole kept aside and rebuilt like any other damaged file.
#include "ConfigFixture.h"
#include "support/LogCapture.h"

#include <wx/confbase.h>

#include <algorithm>
#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <vector>

namespace vdtest {
namespace {

namespace fs = std::filesystem;
using Peer = vdConfigTestPeer;

// Texts the toolkit would take for variables to expand; HOME and a variable of the test's own are set.
const struct {
    const char* name;
    const char* value;
} kVariableLookalikes[] = {
    {"dollar and name", "$HOME"},
    {"braced name", "${HOME}/notes"},
    {"parenthesised name", "$(VD_FILE_TEXT_VAR) x"},
    {"percent pair", "%VD_FILE_TEXT_VAR%"},
    {"escaped dollar", "\\$HOME"},
    {"name of an unset variable", "$VD_NOT_SET_ANYWHERE"},
};

TEST_F(ConfigStoreTest, StoredValuesComeBackAsTheyWereWrittenWithNoVariableExpanded)
{
    ::setenv("VD_FILE_TEXT_VAR", "expanded", 1);
    fs::create_directories(UserFolder());
    // Written by hand: every value on a line of its own, read as the file says.
    std::string mainText = "[Settings]\nConfig\\ Version=5\n[Own]\n";
    for (std::size_t i = 0; i < std::size(kVariableLookalikes); ++i) {
        // A backslash in a value is written doubled, as the file's syntax asks.
        std::string value;
        for (const char* c = kVariableLookalikes[i].value; *c; ++c)
            value += *c == '\\' ? std::string(2, *c) : std::string(1, *c);
        mainText += "hand" + std::to_string(i) + "=" + value + "\n";
    }
    std::ofstream(MainFile()) << mainText;

    vdConfig* cfg = vdConfig::Instance();
    for (std::size_t i = 0; i < std::size(kVariableLookalikes); ++i) {
        const auto& row = kVariableLookalikes[i];
        const std::string hand = "hand" + std::to_string(i);
        EXPECT_EQ(Peer::Get(*cfg, "Own", hand.c_str(), false).utf8_string(), row.value) << row.name << ", hand-written";
        const std::string key = "written" + std::to_string(i);
        ASSERT_TRUE(Peer::Write(*cfg, "Own", key.c_str(), row.value, true));
        // Toolkit components go through the default configuration, a view onto the volatile file.
        ASSERT_TRUE(wxConfigBase::Get(false)->Write("/Toolkit/" + key, row.value));
    }

    cfg = Restart();
    for (std::size_t i = 0; i < std::size(kVariableLookalikes); ++i) {
        const auto& row = kVariableLookalikes[i];
        const std::string key = "written" + std::to_string(i);
        EXPECT_EQ(Peer::Get(*cfg, "Own", key.c_str(), true).utf8_string(), row.value) << row.name << ", restarted";
        wxString viaToolkit;
        EXPECT_TRUE(wxConfigBase::Get(false)->Read("/Toolkit/" + key, &viaToolkit));
        EXPECT_EQ(viaToolkit.utf8_string(), row.value) << row.name << ", through the toolkit's default configuration";
    }
    ::unsetenv("VD_FILE_TEXT_VAR");
}

TEST_F(ConfigStoreTest, AFileTheToolkitCannotParseWholeIsKeptAsideAndRebuiltWithoutAnAssertion)
{
    const struct {
        const char* name;
        const char* text;
    } cases[] = {
        {"empty key after a broken section header", "[Settings]\nConfig\\ Version=5\nTabStopValue=7\n[Sett\n=abS|in\n"},
        {"empty key in a good section", "[Settings]\nConfig\\ Version=5\n=x\nTabStopValue=7\n"},
        {"key of blanks only", "[Settings]\nConfig\\ Version=5\nTabStopValue=7\n \t =x\n"},
    };
    for (const auto& c : cases) {
        for (const bool vol : {false, true}) {
            SCOPED_TRACE(std::string(c.name) + (vol ? ", volatile file" : ", main file"));
            vdConfig::Cleanup();
            fs::remove_all(UserFolder());
            fs::create_directories(UserFolder());
            const std::string good = vol ? "[Settings]\nConfig\\ Version=5\nTabStopValue=7\n"
                                         : "[Settings]\nConfig\\ Version=6\nLastActiveCfgPage=3\n";
            std::ofstream(vol ? VolatileFile() : MainFile()) << c.text;
            std::ofstream(vol ? MainFile() : VolatileFile()) << good;

            int tab = 0, page = 0;
            {
                const ToolkitAssertionCount counted;
                vdConfig* cfg = vdConfig::Instance();
                tab = cfg->TabStopValue();
                page = cfg->nLastActiveCfgPage();
                const wxString damaged = (vol ? VolatileFile() : MainFile()).string();
                const auto& told = cfg->ReadProblems();
                EXPECT_TRUE(std::any_of(told.begin(), told.end(), [&](const wxString& problem) {
                    return problem.Contains("\"" + damaged + "\"") &&
                           problem.Contains(wxString::Format("\"%s.bak\"", vol ? "vdx.conf_vol" : "vdx.conf"));
                })) << "the user is told which file was set aside, and where";
                vdConfig::Cleanup();
                EXPECT_EQ(counted.count(), 0);
            }
            const fs::path damaged = vol ? VolatileFile() : MainFile();
            EXPECT_EQ(readBytes(damaged.string() + ".bak"), c.text) << "the damaged file is kept aside";
            EXPECT_EQ(vol ? page : tab, vol ? 0 : 2) << "the damaged file's settings take their defaults";
            EXPECT_EQ(vol ? tab : page, vol ? 7 : 3) << "the other file is read as it is";
            const auto rebuilt = vol ? VolatileEntries() : MainEntries();
            EXPECT_EQ(rebuilt.at("Settings/Config Version"), vol ? "6" : "5");
            EXPECT_EQ(rebuilt.count(vol ? "Settings/LastActiveCfgPage" : "Settings/TabStopValue"), 0u);
        }
    }
}

// A quote inside a quoted value is dropped by the reader; it once made the whole file count as damaged,
// because the reader's warning about it failed a check of its own message while logging was on.
TEST_F(ConfigStoreTest, AQuoteInsideAQuotedValueKeepsTheFileAndItsSettings)
{
    fs::create_directories(UserFolder());
    const std::string text = "[Settings]\nConfig\\ Version=5\nTabStopValue=7\n[Own]\nnote=\"in\"side\"\n";
    std::ofstream(MainFile(), std::ios::binary) << text;
    {
        const ToolkitAssertionCount counted;
        vdConfig* cfg = vdConfig::Instance();
        EXPECT_EQ(cfg->TabStopValue(), 7);
        EXPECT_EQ(Peer::Get(*cfg, "Own", "note", false).utf8_string(), "inside");
        vdConfig::Cleanup();
        EXPECT_EQ(counted.count(), 0);
    }
    EXPECT_FALSE(fs::exists(MainFile().string() + ".bak"));
    const std::string saved = readBytes(MainFile());
    EXPECT_NE(saved.find("TabStopValue=7\n"), std::string::npos) << saved;
    EXPECT_NE(saved.find("note=\"in\"side\"\n"), std::string::npos) << "an unchanged value keeps its line: " << saved;
}

// The store shows nothing: what reading a file passed by is kept, in the words the user is told, for the
// program to show where a window may.
TEST_F(ConfigStoreTest, LinesTheReaderPassesByAreKeptForTheUserAndLoggedNowhere)
{
    const LogCapture log;
    const std::string head = "[Settings]\nConfig\\ Version=5\nTabStopValue=7\n";
    const std::string volatileHead = "[Settings]\nConfig\\ Version=6\n";
    const struct {
        const char* name;
        std::string main, volatileText;
        std::vector<wxString> problems;
    } cases[] = {
        {"clean files", head, volatileHead, {}},
        {"a line without '='", head + "junk\n", volatileHead, {"settings file, line 4: '=' expected"}},
        {"an unclosed group header in the volatile file", head, volatileHead + "[Own\n",
         {"settings file, line 3: unexpected end of a group header"}},
    };
    for (const auto& c : cases) {
        const auto store = vdConfig::FromTexts(c.main, c.volatileText);
        EXPECT_EQ(store->ReadProblems(), c.problems) << c.name;
        EXPECT_EQ(store->TabStopValue(), 7) << c.name << ": the rest of the file is read";
    }
    EXPECT_TRUE(log.text.empty()) << log.text;
}

// Read from disk, each problem names its file: there are two, and the user may want to mend the line. A file
// of another version is set aside whole, and the user is told where it went.
TEST_F(ConfigStoreTest, TheUserIsToldWhichFileAProblemIsIn)
{
    fs::create_directories(UserFolder());
    std::ofstream(MainFile(), std::ios::binary) << "[Settings]\nConfig\\ Version=5\nTabStopValue=7\njunk\n";
    std::ofstream(VolatileFile(), std::ios::binary) << "[Settings]\nConfig\\ Version=4\nLastActiveCfgPage=3\n";
    vdConfig* cfg = vdConfig::Instance();
    const wxString main = MainFile().string(), vol = VolatileFile().string();
    ASSERT_EQ(cfg->ReadProblems().size(), 2u);
    EXPECT_EQ(cfg->ReadProblems()[0], main + ", line 4: '=' expected");
    EXPECT_TRUE(cfg->ReadProblems()[1].Contains("\"" + vol + "\"")) << cfg->ReadProblems()[1];
    EXPECT_TRUE(cfg->ReadProblems()[1].Contains("\"vdx.conf_vol.bak\"")) << cfg->ReadProblems()[1];
    EXPECT_TRUE(fs::exists(vol.utf8_string() + ".bak"));
    EXPECT_EQ(cfg->TabStopValue(), 7);
    EXPECT_EQ(cfg->nLastActiveCfgPage(), 0);
}

TEST_F(ConfigStoreTest, WhatTheStoreWritesFromAnyFileReadsBackTheSame)
{
    const struct {
        const char* name;
        std::string text;
    } cases[] = {
        {"bytes that are no UTF-8 in a key and a value",
         "[Settings]\nConfig Version=5\nTabStopValue\xc3\xcb\xf5\xac\x97\x90\x88\xa7" "abs=true\nState=11|20|300|400\n"
         "[Files]\nOpen Files List=2F746D702F61|i\xf5\xac\x97\x90" "D702F62\n"},
        {"section headers cut short", "[Settings]\nConfig Version=5\n[\n["},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        vdConfig::Cleanup();
        fs::remove_all(UserFolder());
        fs::create_directories(UserFolder());
        std::ofstream(MainFile(), std::ios::binary) << c.text;
        std::ofstream(VolatileFile(), std::ios::binary) << c.text;
        Restart();
        vdConfig::Cleanup();
        const std::string main = readBytes(MainFile()), volatileText = readBytes(VolatileFile());
        Restart();
        vdConfig::Cleanup();
        EXPECT_EQ(readBytes(MainFile()), main);
        EXPECT_EQ(readBytes(VolatileFile()), volatileText);
    }
}

// The fast round trip over texts must answer as the store of real files does, and touch no file itself.
TEST_F(ConfigStoreTest, AStoreOfTextsWritesWhatTheStoreOfFilesWrites)
{
    const struct {
        const char* name;
        std::string main, volatileText;
    } cases[] = {
        {"current files", "[Settings]\nConfig Version=5\nTabStopValue=7\n", "[Settings]\nConfig Version=6\nLastActiveCfgPage=3\n"},
        {"files of another version", "[Settings]\nConfig Version=4\nTabStopValue=7\n", "[Settings]\nConfig Version=1\n"},
        {"empty files", "", ""},
        {"a file the toolkit cannot take whole", "[Settings]\nConfig Version=5\n=x\nTabStopValue=7\n",
         "[Settings]\nConfig Version=6\n"},
        {"repeated sections and bytes that are no UTF-8",
         "[Settings]\nConfig Version=5\nTabStopValue\xc3\xcb=true\n[Files]\nOpen Files List=2F746D702F61|i\xf5\n"
         "[Settings]\nShowTabs=true\n",
         "[Settings]\nConfig Version=6\n[Settings]\nLastActiveCfgPage=2\n"},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        vdConfig::Cleanup();
        fs::remove_all(UserFolder());
        fs::create_directories(UserFolder());
        std::ofstream(MainFile(), std::ios::binary) << c.main;
        std::ofstream(VolatileFile(), std::ios::binary) << c.volatileText;

        const auto texts = vdConfig::FromTexts(c.main, c.volatileText)->SavedTexts();
        EXPECT_EQ(readBytes(MainFile()), c.main) << "a store of texts writes no file";
        EXPECT_EQ(readBytes(VolatileFile()), c.volatileText);
        EXPECT_EQ(std::distance(fs::directory_iterator(UserFolder()), fs::directory_iterator()), 2)
            << "and keeps no file aside";

        Restart();
        vdConfig::Cleanup();
        EXPECT_EQ(texts.first, readBytes(MainFile()));
        EXPECT_EQ(texts.second, readBytes(VolatileFile()));
    }
}

} // namespace
} // namespace vdtest
