// The program-wide sync rule sets between runs: a first start stores the built-in sets, and what was saved at exit
// is what the next start reads.
#include <gtest/gtest.h>

#include <unistd.h>

#include <cerrno>
#include <cstring>
#include <filesystem>
#include <fstream>
#include <iterator>
#include <string>

#include <wx/defs.h>

#include "app/DefaultRules.h"
#include "foundation/files/UserFolders.h"
#include "config/Config.h"
#include "support/ConfigHome.h"
#include "support/LogCapture.h"
#include "support/ReadOnlyFolder.h"
#include "support/RecordingPrompt.h"

namespace vdtest {
namespace {

class DefaultRules : public ConfigHome {};

TEST_F(DefaultRules, AFirstStartStoresTheBuiltInSetsAndLaterStartsReadWhatWasSaved)
{
    wxString name;
    vSyncRules rules;
    rules.push_back({L"stale", L"", 0, L"g", 0, {}}); // the list is emptied first
    ReadDefaultRules(name, rules);
    EXPECT_EQ(name, korta_util::GetVdxUserDirectoryPath(true) + "DefaultRules.rlf");
    ASSERT_EQ(rules.size(), 5u);
    EXPECT_EQ(rules[0].wsRulesName, L"Update Left To Right");
    EXPECT_TRUE(std::filesystem::exists(name.ToStdString())) << "written at once";

    rules.push_back({L"Mine", L"my own", 0, L"g2", 0, {{1, 4, 1, 4, L"/a", L""}}});
    wxString unnamed;
    ASSERT_TRUE(SaveDefaultRules(unnamed, rules));
    EXPECT_EQ(unnamed, name) << "named when no name was known";
    vSyncRules next;
    wxString again;
    ReadDefaultRules(again, next);
    ASSERT_EQ(next.size(), 6u);
    EXPECT_EQ(next[5].wsRulesName, L"Mine");
    ASSERT_EQ(next[5].actions.size(), 1u);
    EXPECT_EQ(next[5].actions[0].wsPath1, L"/a");
}

std::string Bytes(const wxString& path)
{
    std::ifstream in(path.ToStdString(), std::ios::binary);
    return {std::istreambuf_iterator<char>(in), std::istreambuf_iterator<char>()};
}

void Put(const wxString& path, const std::string& bytes)
{
    std::ofstream(path.ToStdString(), std::ios::binary | std::ios::trunc) << bytes;
}

// A file the start could not read whole is written over with fewer sets at exit: the user's bytes must survive
// in a copy the start's notice names, and a later damage must not write over an earlier copy.
TEST_F(DefaultRules, ADamagedFileIsKeptAsideBeforeAShorterListReplacesIt)
{
    wxString name;
    vSyncRules rules;
    ReadDefaultRules(name, rules);
    rules.push_back({L"Mine", L"my own", 0, L"g2", 0, {{1, 4, 1, 4, L"/a", L""}}});
    ASSERT_TRUE(SaveDefaultRules(name, rules));
    const std::string whole = Bytes(name);
    ASSERT_GT(whole.size(), 40u);

    struct Row {
        const char* name;
        std::string bytes;
        int answer;          // to the out-of-date question, when the version field is not the current one
        std::size_t sets;    // read at start
        const char* outcome; // the notice's words for what became of the file
    };
    const Row rows[] = {
        {"cut in the last set", whole.substr(0, whole.size() - 10), wxID_NO, 5, "damaged"},
        {"garbage, kept as read", std::string(300, 'g'), wxID_NO, 0, "damaged"},
        {"garbage, replaced on request", std::string(300, 'g'), wxID_YES, 5, "replaced by the built-in"},
    };
    std::vector<wxString> copies;
    for (const Row& row : rows) {
        Put(name, row.bytes);
        RecordingPrompt prompt(row.answer);
        vSyncRules read;
        wxString again;
        const wxString notice = ReadDefaultRules(again, read);
        EXPECT_EQ(read.size(), row.sets) << row.name;
        EXPECT_TRUE(notice.Contains(row.outcome)) << row.name << ": " << notice;
        ASSERT_TRUE(notice.Contains(name)) << row.name << ": " << notice;
        // The notice ends naming the copy.
        const int at = notice.Find("kept as ");
        ASSERT_NE(at, wxNOT_FOUND) << row.name << ": " << notice;
        const wxString copy = notice.Mid(at + 8).BeforeLast('.');
        EXPECT_TRUE(copy.StartsWith(name.BeforeLast('.')) && copy.EndsWith(".rlf.old")) << row.name << ": " << copy;
        EXPECT_EQ(Bytes(copy), row.bytes) << row.name;
        copies.push_back(copy);
        ASSERT_TRUE(SaveDefaultRules(again, read)) << row.name; // the exit
        EXPECT_EQ(Bytes(copy), row.bytes) << row.name << ": the copy outlives the exit";
    }
    EXPECT_NE(copies[0], copies[1]);
    EXPECT_NE(copies[1], copies[2]);
    EXPECT_EQ(Bytes(copies[0]), rows[0].bytes) << "an earlier copy is never written over";

    // A file read whole, and one cut to nothing, leave no copy and no notice.
    vSyncRules read;
    wxString again;
    EXPECT_TRUE(ReadDefaultRules(again, read).empty());
    Put(name, "");
    EXPECT_TRUE(ReadDefaultRules(again, read).empty());
    EXPECT_TRUE(read.empty());
}

// The exit saves the settings and then the rule sets into a folder that takes no writes: the settings' flushes
// tell nothing while the exit holds its tells, and its end tells every file that failed, the rules file with the
// settings files, in one message; the old rules file stays whole.
TEST_F(DefaultRules, TheExitTellsTheRulesFileWithTheSettingsFilesInOneMessage)
{
    vdConfig& config = Config();
    ASSERT_TRUE(config.Flush());
    wxString name;
    vSyncRules rules;
    ReadDefaultRules(name, rules);
    const std::string before = Bytes(name);
    rules.push_back({L"Mine", L"my own", 0, L"g2", 0, {}});
    config.SetTabStopValue(7);
    LogCapture log;
    wxString failure;
    {
        ReadOnlyFolders locked({korta_util::GetVdxUserDirectoryPath(false).ToStdString()});
        ASSERT_TRUE(locked.Made());
        config.HoldFailureTells(true);
        EXPECT_FALSE(config.Flush());
        EXPECT_FALSE(SaveDefaultRules(name, rules, &failure));
    }
    const wxString reason = std::strerror(::geteuid() == 0 ? EPERM : EACCES);
    EXPECT_EQ(failure, name + ": " + reason);
    EXPECT_TRUE(log.text.empty()) << log.text;
    config.NoteOwnFileFailure(failure);
    config.HoldFailureTells(false);
    config.TellWriteFailure();
    const wxString told = "The settings could not be saved:\n" + config.WriteFailure() + "\n" + failure + "\n";
    EXPECT_TRUE(log.text.EndsWith(told)) << log.text;
    EXPECT_EQ(wxString(log.text).Replace("could not be saved", ""), 1u) << "one message: " << log.text;
    EXPECT_EQ(Bytes(name), before);
    // Told once: a later tell has nothing new to say.
    const wxString once = log.text;
    config.TellWriteFailure();
    EXPECT_EQ(log.text, once);
}

} // namespace
} // namespace vdtest
