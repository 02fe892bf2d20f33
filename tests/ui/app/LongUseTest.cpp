// A main window kept open for a long sitting: sessions of every mode opened, compared and closed again and
// again, and the dialogs and windows beside them, give back what they took: open files, threads, child
// processes and temporary files are at their level again once the sessions are closed.
#include <gtest/gtest.h>

#include <sys/types.h>
#include <unistd.h>

#include <algorithm>
#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <functional>
#include <sstream>
#include <string>
#include <utility>
#include <vector>

#include <wx/listctrl.h>
#include <wx/textctrl.h>

#include "LoopbackBridge.h"
#include "SessionPageFixture.h"
#include "app/ui/MainFrameFileLoads.h"
#include "app/ui/MainFrameToolCommands.h"
#include "commands/CommandIds.h"
#include "duplicates/ui/FindDuplicatesDlg.h"
#include "foundation/compare/GitModeBits.h"
#include "net/NetManager.h"
#include "support/GitRepo.h"
#include "support/ModalAnswers.h"
#include "support/PumpUntil.h"
#include "support/RecordingPrompt.h"

namespace vdtest {
namespace {

namespace fs = std::filesystem;

// What the open descriptors name, less those the browser view of the start page opens for itself whenever it
// first looks or paints, which no session touches: its memory watch (files under /proc and /sys) and the memory
// it shares with its page process.
std::vector<std::string> OpenFiles()
{
    std::error_code failed;
    std::vector<std::string> targets;
    for (fs::directory_iterator it("/proc/self/fd", failed), end; !failed && it != end; it.increment(failed)) {
        std::error_code unread;
        const std::string target = fs::read_symlink(it->path(), unread).string();
        if (target.rfind("/proc/", 0) != 0 && target.rfind("/sys/", 0) != 0 && target.rfind("/memfd:WebKit", 0) != 0)
            targets.push_back(target);
    }
    std::sort(targets.begin(), targets.end());
    return targets;
}

std::size_t Threads()
{
    std::error_code failed;
    std::size_t n = 0;
    for (fs::directory_iterator it("/proc/self/task", failed), end; !failed && it != end; it.increment(failed))
        ++n;
    return n;
}

std::size_t AllEntries(const fs::path& folder)
{
    std::error_code failed;
    std::size_t n = 0;
    for (fs::recursive_directory_iterator it(folder, failed), end; !failed && it != end; it.increment(failed))
        ++n;
    return n;
}

// This process's children, and those of them that ended without being waited for.
std::pair<int, int> Children()
{
    int alive = 0, zombies = 0;
    const std::string me = std::to_string(::getpid());
    std::error_code failed;
    for (fs::directory_iterator it("/proc", failed), end; !failed && it != end; it.increment(failed)) {
        std::ifstream stat(it->path() / "stat");
        std::string line;
        if (!std::getline(stat, line) || line.rfind(')') == std::string::npos)
            continue;
        std::istringstream rest(line.substr(line.rfind(')') + 2));
        std::string state, parent;
        rest >> state >> parent;
        if (parent != me)
            continue;
        ++alive;
        zombies += state == "Z" ? 1 : 0;
    }
    return {alive, zombies};
}

struct Holdings {
    std::vector<std::string> files;
    std::size_t threads = 0, temporary = 0;
    int children = 0, zombies = 0;

    // Nothing more held than in `level`; fewer is fine (the toolkit's idle pool threads end in their own time).
    bool AtMost(const Holdings& level) const
    {
        return files.size() <= level.files.size() && threads <= level.threads && temporary <= level.temporary &&
               children <= level.children && zombies <= level.zombies;
    }
    std::string Text() const
    {
        std::string named;
        for (const std::string& f : files)
            named += " " + f;
        return "open files " + std::to_string(files.size()) + " (" + named + " ), threads " + std::to_string(threads) + ", children " +
               std::to_string(children) + " (ended unwaited " + std::to_string(zombies) + "), temporary entries " +
               std::to_string(temporary);
    }
};

class LongUse : public SessionPageTest {
protected:
    Holdings Now() const
    {
        Holdings h;
        h.files = OpenFiles();
        h.threads = Threads();
        h.temporary = AllEntries(home_.tmp().path());
        std::tie(h.children, h.zombies) = Children();
        return h;
    }
    // Closes every session as the user does, the one on top first, and lets what their closing queued run.
    void CloseAll()
    {
        RecordingPrompt no(wxID_NO);
        for (int guard = 0; guard < 20 && frame_->GetNotebook()->GetPageCount() > 0; ++guard) {
            const std::size_t before = frame_->GetNotebook()->GetPageCount();
            Command(ID_SESSION_CLOSE_ACTIVE_SESSION);
            ASSERT_TRUE(PumpUntil([&] { return frame_->GetNotebook()->GetPageCount() < before; }))
                << "a session did not close";
        }
        Settle();
        // The fixture keeps each command line's extension list while its sessions may ask it: none is left.
        retiredExtensions_.clear();
    }
    // `cycle` opens what it uses and the sessions are closed, twice to fill what stays for the whole run (caches,
    // the first worker of a kind), then kTimes more: what is held after them is no more than before them.
    void Cycles(const std::function<void()>& cycle)
    {
        constexpr int kWarm = 2, kTimes = 6;
        for (int i = 0; i < kWarm && !HasFatalFailure(); ++i) {
            cycle();
            CloseAll();
        }
        if (HasFatalFailure())
            return;
        const Holdings before = Now();
        for (int i = 0; i < kTimes && !HasFatalFailure(); ++i) {
            cycle();
            CloseAll();
        }
        if (HasFatalFailure())
            return;
        // Workers and children end on their own a little after the close that let them go.
        vdtest::PumpUntil([&] { return Now().AtMost(before); }, std::chrono::seconds(20));
        const Holdings after = Now();
        EXPECT_TRUE(after.AtMost(before)) << "before: " << before.Text() << "\nafter:  " << after.Text();
    }
    vdMDIChildFrame* Top()
    {
        auto* page = dynamic_cast<vdSessionPage*>(frame_->GetNotebook()->GetCurrentPage());
        return page ? page->GetSessionFrame() : nullptr;
    }
    // Opens what the command line names and waits for its compare.
    void Opened(const std::vector<std::string>& args)
    {
        ASSERT_TRUE(RunCommandLine(args));
        if (frame_->GetNotebook()->GetPageCount() == 1)
            VeldaneXApp::StartStartupSession(frame_);
        vdMDIChildFrame* s = Top();
        ASSERT_NE(s, nullptr);
        ASSERT_TRUE(PumpUntil([s] { return !s->IsInProgress() && !s->IsCompareRunning() && s->m_bComparisonCompleted; }));
    }
};

// The sessions of each mode, opened from a command line as a later start of the program hands them over.
TEST_F(LongUse, Text)
{
    StartFrame();
    const std::string a = Write("a.txt", "one\ntwo\nthree\n"), b = Write("b.txt", "one\nTWO\nthree\nfour\n");
    const std::string c = Write("c.txt", "zero\none\ntwo\n");
    ASSERT_NO_FATAL_FAILURE(Cycles([&] { Opened({a, b}); }));
    ASSERT_NO_FATAL_FAILURE(Cycles([&] { Opened({"-3", a, b, c}); }));
}

TEST_F(LongUse, Folder)
{
    StartFrame();
    fs::create_directories(dir_.path() / "l" / "sub");
    fs::create_directories(dir_.path() / "r" / "sub");
    Write("l/a.txt", "one\n");
    Write("r/a.txt", "two\n");
    Write("l/sub/b.txt", "same\n");
    Write("r/sub/b.txt", "same\n");
    Write("l/only.txt", "x\n");
    const std::string l = (dir_.path() / "l").string(), r = (dir_.path() / "r").string();
    ASSERT_NO_FATAL_FAILURE(Cycles([&] { Opened({"-d", "-r", l, r}); }));
}

TEST_F(LongUse, TableAndBinary)
{
    StartFrame();
    const std::string a = Write("a.csv", "id,name\n1,apple\n2,pear\n");
    const std::string b = Write("b.csv", "id,name\n1,apple\n2,plum\n");
    ASSERT_NO_FATAL_FAILURE(Cycles([&] { Opened({"-tb", a, b}); }));
    ASSERT_NO_FATAL_FAILURE(Cycles([&] { Opened({"-p", a, b}); }));
}

// A folder compare with an archive side: its listing's temporary folder and workers go with the session.
TEST_F(LongUse, Archive)
{
    StartFrame();
    fs::create_directories(dir_.path() / "src");
    Write("src/a.txt", "one\n");
    Write("src/b.txt", "two\n");
    ASSERT_EQ(std::system(("cd '" + dir_.path().string() + "' && zip -qr arc.zip src").c_str()), 0);
    const std::string src = (dir_.path() / "src").string(), arc = (dir_.path() / "arc.zip").string();
    ASSERT_NO_FATAL_FAILURE(Cycles([&] { Opened({"-d", "-r", src + "/", arc}); }));
}

TEST_F(LongUse, Report)
{
    StartFrame();
    const std::string a = Write("a.txt", "one\ntwo\nthree\n"), b = Write("b.txt", "one\nTWO\nthree\nfour\n");
    const std::string out = (dir_.path() / "report.txt").string();
    ASSERT_NO_FATAL_FAILURE(Cycles([&] { Opened({a, b, "-o", out}); }));
}

// A Git version session compares copies of the file that git gives for each version.
TEST_F(LongUse, Git)
{
    services_.m_bHasMainWindow = true;
    ASSERT_EQ(Git(dir_, {"init", "-q"}), 0);
    Write("f.txt", "one\ntwo\n");
    ASSERT_EQ(Git(dir_, {"add", "."}), 0);
    ASSERT_EQ(Git(dir_, {"commit", "-qm", "first"}), 0);
    Write("f.txt", "one\nTWO\n");
    ASSERT_EQ(Git(dir_, {"commit", "-qam", "second"}), 0);
    Write("f.txt", "one\nTWO\nthree\n");
    const std::string file = (dir_.path() / "f.txt").string();
    StartFrame();
    Cycles([&] {
        vdOpenSession* opened = nullptr;
        frame_->NewSessionMode(VD_MODE_GIT, -1, VD_GIT_CREATE_VERSIONS, &opened, -1);
        auto* page = dynamic_cast<vdSessionPage*>(opened);
        ASSERT_NE(page, nullptr);
        vdMDIChildFrame* s = page->GetSessionFrame();
        s->InitSession(false, VD_GIT_SPECIAL_VERSIONS, wxString::FromUTF8(file).wc_str(), false, false);
        ASSERT_TRUE(PumpUntil([&] {
            const vdSessionDetails* d = s->GetSessionDetails();
            return !d->Git().GetVCCommit(1).empty() && !page->IsInProgress() && !page->IsCompareRunning(false, false) &&
                   !d->m_bCompareNothing;
        }));
    });
}

// Remote files are compared through the copies downloaded for their session.
class LongRemoteUse : public LongUse, public testing::WithParamInterface<ServerCase> {};

TEST_P(LongRemoteUse, Remote)
{
    korta::NetManager::ClassInit(wxString());
    ASSERT_TRUE(korta::NetManager::TransferReady());
    LoopbackRemoteFolder remote(GetParam(), dir_.path() / "known_hosts", "long");
    ASSERT_TRUE(remote.problem().empty()) << remote.problem();
    remote.Write("left.txt", "one\ntwo\n");
    remote.Write("right.txt", "one\nTWO\n");
    const std::string l = Write("l.txt", "l\n"), r = Write("r.txt", "r\n");
    StartFrame();
    Cycles([&] {
        Opened({l, r});
        vdMDIChildFrame* s = Top();
        for (const auto& [pane, url] : {std::pair{1, remote.Url("left.txt")}, std::pair{2, remote.Url("right.txt")}}) {
            frame_->FileLoads().LoadFileToFrame(pane, wxString::FromUTF8(url), "ACC", 0);
            ASSERT_TRUE(WaitForCompare(s));
        }
    });
    // The frame goes while the bridge to the server is still there.
    DestroyFrame();
}

INSTANTIATE_TEST_SUITE_P(Servers, LongRemoteUse,
                         testing::Values(ServerCase{"ftp", LoopbackServer::Kind::Ftp, korta::ProtocolTypeFTP},
                                         ServerCase{"sftp", LoopbackServer::Kind::SftpPassword,
                                                    korta::ProtocolTypeSFTP}),
                         [](const auto& info) { return std::string(info.param.name); });

// The options, find, session properties and theme windows opened over a session; the find-duplicates window
// opened, searching and closed.
TEST_F(LongUse, DialogsAndDuplicates)
{
    StartFrame();
    const std::string a = Write("a.txt", "one\ntwo\n"), b = Write("b.txt", "one\nTWO\n");
    Cycles([&] {
        Opened({a, b});
        for (int id : {ID_EDIT_PREFERENCES, ID_EDIT_FIND, ID_SESSION_PROPERTIES, ID_VIEW_MANAGE_THEMES}) {
            ModalAnswers cancel(wxID_CANCEL);
            Command(id);
            Pump();
        }
    });
    fs::create_directories(dir_.path() / "d");
    Write("d/one.txt", "alpha\nbeta\n");
    Write("d/two.txt", "alpha\nbeta\n");
    auto window = [this] { return frame_->ToolCommands().FindDuplicatesWindow(); };
    auto click = [&](int id) {
        wxCommandEvent event(wxEVT_BUTTON, id);
        event.SetEventObject(window()->FindWindow(id));
        window()->FindWindow(id)->GetEventHandler()->ProcessEvent(event);
    };
    bool first = true;
    Cycles([&] {
        Command(ID_FILE_FIND_DUPLICATES);
        ASSERT_NE(window(), nullptr);
        if (first) {
            dynamic_cast<wxTextCtrl*>(window()->FindWindow(vdxFindDuplicatesDlg::ID_FOLDER_PATH))
                ->SetValue(wxString::FromUTF8((dir_.path() / "d").string()));
            click(vdxFindDuplicatesDlg::ID_ADD_SEARCH_PATH);
            auto* criteria = dynamic_cast<wxListCtrl*>(window()->FindWindow(vdxFindDuplicatesDlg::ID_CRITERIA_LIST));
            window()->SetChecked(criteria, vdxFindDuplicatesDlg::kCriterionName, false);
            window()->SetChecked(criteria, vdxFindDuplicatesDlg::kCriterionContent, true);
            first = false;
        }
        click(vdxFindDuplicatesDlg::ID_START);
        ASSERT_TRUE(PumpUntil([&] { return !window()->IsSearchRunning(); }));
        EXPECT_EQ(window()->GroupKeys().size(), 1u);
        window()->Close(true);
        ASSERT_TRUE(PumpUntil([&] { return window() == nullptr; }));
    });
}

} // namespace
} // namespace vdtest
