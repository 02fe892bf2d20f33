// The program's own sessions in the main frame: a command line opens a real
// session page whose compare start-up runs, and sessions write to the Output
// pane from any thread.
#include <fcntl.h>
#include <unistd.h>

#include <gtest/gtest.h>

#include <cstdio>
#include <thread>
#include <vector>

#include <wx/gauge.h>
#include <wx/statusbr.h>

#include "app/ui/MainFrameDockedPanes.h"
#include "app/ui/MainFrameStatusBar.h"
#include "SessionPageFixture.h"
#include "app/ui/MainFrameSessionNotebook.h"
#include "app/ui/OutputPane.h"
#include "app/ui/ToolbarManager.h"
#include "commands/CommandIds.h"
#include "app/ui/VeldaneXApp.h"
#include "folders/ui/PlacesPanel.h"
#include "foundation/compare/CompareMode.h"
#include "foundation/services/ProgramEvents.h"
#include "model/HighlightRangeHelpers.h"
#include "model/HighlightResult.h"
#include "model/MainTextWrapper.h"
#include "session/SessionDetails.h"
#include "session/SessionHost.h"
#include "sessionframe/ui/MDIChildFrame.h"
#include "sessionframe/ui/SessionPage.h"
#include "sessionframe/ui/TextCompareFrm.h"
#include "widgets/ui/VdxComboBox.h"
#include "support/DocumentFixtures.h"
#include "support/ModalAnswers.h"
#include "support/TempDir.h"
#include "widgets/ui/FileErrorDialog.h"

namespace vdtest {
namespace {

TEST_F(SessionPageTest, CommandLineOpensAComparedTextSessionCaptionedWithItsFiles)
{
    const std::string a = Write("a.txt", "alpha\nbeta\ngamma\n");
    const std::string b = Write("b.txt", "alpha\nBETA\ngamma\ndelta\n");
    StartFrame();
    ASSERT_TRUE(RunCommandLine({a, b}));
    VeldaneXApp::StartStartupSession(frame_);
    ASSERT_EQ(frame_->GetNotebook()->GetPageCount(), 1u);
    vdSessionPage* page = Page(0);
    ASSERT_NE(page, nullptr);
    EXPECT_EQ(frame_->GetSessionAt(0), static_cast<vdOpenSession*>(page));
    ASSERT_TRUE(WaitForCompare(page));
    bool cannotOpen = true, nothing = true, same = true;
    page->GetCompareOutcome(cannotOpen, nothing, same);
    EXPECT_FALSE(cannotOpen);
    EXPECT_FALSE(nothing);
    EXPECT_FALSE(same);
    EXPECT_TRUE(page->HasInputPaths());
    EXPECT_EQ(frame_->GetNotebook()->GetPageText(0), "a.txt | b.txt");
    EXPECT_EQ(page->GetSessionSetup()->GetSessionDetails()->GetFileName(2), wxString::FromUTF8(b).ToStdWstring());
}

// The second field names the map kind of a text or table session and a text session's line terminators, input
// by input, and follows the map command.
TEST_F(SessionPageTest, TheStatusBarNamesTheMapKindAndEachInputsLineTerminators)
{
    const auto told = [this] { return frame_->GetStatusBar()->GetStatusText(2).utf8_string(); };
    const auto kind = [](bool scaled) { return std::string(scaled ? "Scaled Map" : "Scrollable Map"); };
    struct Case {
        std::string sw;
        std::vector<std::string> contents;
        std::string terminators; // none for a table
    };
    const Case cases[] = {
        {"-t", {"alpha\nbeta\n", "alpha\r\nBETA\r\n"}, "  Unix(LF) | DOS (CR/LF)"},
        {"-3", {"a\rb\r", "a\nc\n", "a\r\nd\r\n"}, "  Mac (CR) | Unix(LF) | DOS (CR/LF)"},
        {"-tb", {"id,v\n1,a\n", "id,v\n1,b\n"}, ""},
        // Both sides of a conflicted file come from that one file, so they share its terminators.
        {"-gitc", {"a\n<<<<<<< HEAD\nb\n=======\nB\n>>>>>>> topic\nc\n"}, "  Unix(LF) | Unix(LF)"},
        {"-gitc", {"a\r\n<<<<<<< HEAD\r\nb\r\n=======\r\nB\r\n>>>>>>> topic\r\nc\r\n"}, "  DOS (CR/LF) | DOS (CR/LF)"},
    };
    StartFrame();
    for (const Case& c : cases) {
        std::vector<std::string> args{c.sw};
        for (std::size_t k = 0; k < c.contents.size(); ++k)
            args.push_back(Write(c.sw.substr(1) + std::to_string(&c - cases) + "_" + std::to_string(k) +
                                     (c.sw == "-tb" ? ".csv" : ".txt"),
                                 c.contents[k]));
        const bool first = frame_->GetSessionsCount() == 0;
        ASSERT_TRUE(RunCommandLine(args)) << c.sw;
        if (first)
            VeldaneXApp::StartStartupSession(frame_);
        vdSessionPage* page = dynamic_cast<vdSessionPage*>(frame_->GetNotebook()->GetCurrentPage());
        ASSERT_NE(page, nullptr) << c.sw;
        ASSERT_TRUE(WaitForCompare(page)) << c.sw;
        const vdSessionDetails* d = page->GetSessionSetup()->GetSessionDetails();
        for (int flip = 0; flip < 2; ++flip) {
            const std::string expected = kind(d->m_bShowScaledMap) + c.terminators;
            EXPECT_TRUE(PumpUntil([&] { return told() == expected; })) << c.sw << " " << flip << ": " << told();
            // The map command belongs to the text and table sessions; a Git session's map toggles from its own menu.
            if (c.sw == "-gitc")
                break;
            const bool before = d->m_bShowScaledMap;
            Command(ID_NOGRP_SCALED_SCROLLABLE);
            ASSERT_NE(d->m_bShowScaledMap, before) << c.sw;
        }
    }
}

// Documents are zips or PDFs by their bytes; named without a mode switch they still open as a text compare of
// their text, as the extension list says.
TEST_F(SessionPageTest, DocumentsNamedWithoutASwitchOpenAsATextCompareOfTheirText)
{
    ASSERT_TRUE(MakeDocx(dir_ / "old.docx", WordBodyXml({WordRun("alpha"), WordRun("beta"), WordRun("gamma")})));
    MakePdf(dir_ / "new.pdf", {"alpha", "BETA", "gamma"});
    StartFrame();
    ASSERT_TRUE(RunCommandLine({(dir_ / "old.docx").string(), (dir_ / "new.pdf").string()}));
    VeldaneXApp::StartStartupSession(frame_);
    ASSERT_EQ(frame_->GetNotebook()->GetPageCount(), 1u);
    vdSessionPage* page = Page(0);
    vdMDIChildFrame* s = page->GetSessionFrame();
    const vdSessionDetails& d = *s->GetSessionDetails();
    ASSERT_EQ(d.GetCompareMode(), VD_MODE_TEXT);
    ASSERT_TRUE(WaitForCompare(page));
    EXPECT_TRUE(s->GetErrorNotice().empty()) << s->GetErrorNotice();
    EXPECT_EQ(d.m_nNumBlocks, 1);
    const std::pair<const char*, const char*> rows[] = {{"alpha", "alpha"}, {"beta", "BETA"}, {"gamma", "gamma"}};
    for (int row = 0; row < 3; ++row) {
        EXPECT_EQ(Held(s, 1, row), rows[row].first) << "row " << row;
        EXPECT_EQ(Held(s, 2, row), rows[row].second) << "row " << row;
    }
}

// A file named on the command line that is not there is reported in the file error notice, once, over the
// main window; at start-up the notice waits until the window shows. The session keeps the other file.
TEST_F(SessionPageTest, ACommandLinePathThatNamesNothingIsReportedOverTheWindow)
{
    struct Case {
        const char* name;
        bool windowFirst;
    };
    for (const Case& c : {Case{"window shown", true}, Case{"at start-up", false}}) {
        SCOPED_TRACE(c.name);
        const std::string a = Write("a.txt", "alpha\n");
        const std::string missing = (dir_.path() / "missing.txt").string();
        bool namesPath = false, overWindow = false;
        ModalAnswers notices(wxID_OK, [&](wxDialog* d) {
            auto* notice = dynamic_cast<vdxFileErrorDialog*>(d);
            ASSERT_NE(notice, nullptr);
            EXPECT_EQ(notice->FirstLine(), "Cannot open file:");
            namesPath = ShowsText(notice, wxString::FromUTF8(missing));
            overWindow = frame_->IsShown();
        });
        if (c.windowFirst)
            StartFrame();
        else
            frame_ = VeldaneXFrame::GetInstance();
        ASSERT_TRUE(RunCommandLine({a, missing}));
        VeldaneXApp::StartStartupSession(frame_);
        if (!c.windowFirst) {
            // Events handled while the window is hidden show no notice over nothing.
            Pump();
            EXPECT_EQ(notices.shown, 0);
            frame_->Show();
            frame_->SetAppStarted();
        }
        vdSessionPage* page = Page(0);
        ASSERT_NE(page, nullptr);
        ASSERT_TRUE(PumpUntil([&] { return notices.shown > 0 && !page->IsCompareRunning(false, false); }));
        Pump();
        EXPECT_EQ(notices.shown, 1);
        EXPECT_TRUE(namesPath);
        EXPECT_TRUE(overWindow);
        const vdSessionDetails& d = *page->GetSessionFrame()->GetSessionDetails();
        EXPECT_EQ(d.GetFileName(1), wxString::FromUTF8(a).ToStdWstring());
        EXPECT_FALSE(d.IsFileNameSet(2));
        DestroyFrame();
    }
}

// A saved text session whose files were deleted says so when it opens, and Go then names a missing file in the
// file error notice instead of doing nothing, one file each time; a name once refused is forgotten.
TEST_F(SessionPageTest, GoInASavedSessionWhoseFilesWentNamesTheMissingFile)
{
    const std::string a = Write("gone1.txt", "alpha\n"), b = Write("gone2.txt", "beta\n");
    StartFrame();
    ASSERT_TRUE(RunCommandLine({a, b}));
    VeldaneXApp::StartStartupSession(frame_);
    ASSERT_TRUE(WaitForCompare(Page(0)));
    const wxString saved = Page(0)->GetSettings(false);
    frame_->SessionNotebook().CloseSessionByNum(0, nullptr, true);
    ASSERT_TRUE(PumpUntil([this] { return frame_->GetSessionsCount() == 0; }));
    std::remove(a.c_str());
    std::remove(b.c_str());

    RecordingPrompt prompt;
    std::vector<wxString> named;
    ModalAnswers notices(wxID_OK, [&](wxDialog* d) {
        auto* notice = dynamic_cast<vdxFileErrorDialog*>(d);
        ASSERT_NE(notice, nullptr);
        EXPECT_EQ(notice->FirstLine(), "Cannot open file:");
        for (const std::string& path : {a, b})
            if (ShowsText(notice, wxString::FromUTF8(path)))
                named.push_back(wxString::FromUTF8(path));
    });
    ASSERT_TRUE(frame_->LoadSavedSession(saved));
    VeldaneXApp::StartStartupSession(frame_);
    vdSessionPage* page = Page(0);
    ASSERT_TRUE(PumpUntil([&] { return !page->IsCompareRunning(false, false); }));
    ASSERT_EQ(prompt.asked, 1) << "the start says the paths are gone";
    EXPECT_NE(prompt.message.find(wxString::FromUTF8(a).ToStdWstring()), std::wstring::npos);

    Command(ID_VIEW_GO);
    ASSERT_TRUE(PumpUntil([&] { return notices.shown == 1; }));
    EXPECT_EQ(named, std::vector<wxString>{wxString::FromUTF8(a)});

    // Refused as a typed path is, the first pane lets its name go; the next Go names the other file.
    named.clear();
    Command(ID_VIEW_GO);
    ASSERT_TRUE(PumpUntil([&] { return notices.shown == 2; }));
    EXPECT_EQ(named, std::vector<wxString>{wxString::FromUTF8(b)});

    // Both names refused, the session holds no file: a third Go is a Go with empty panes, not a third pass
    // over names already refused.
    Command(ID_VIEW_GO);
    ASSERT_TRUE(Settle());
    EXPECT_EQ(notices.shown, 2);
    EXPECT_EQ(prompt.asked, 1) << prompt.message;
    EXPECT_FALSE(page->HasInputPaths());
    bool cannotOpen = false, nothing = false, same = false;
    page->GetCompareOutcome(cannotOpen, nothing, same);
    EXPECT_TRUE(nothing);
    frame_->StatusBar().UpdateStatusBar(1, false);
    EXPECT_EQ(frame_->GetStatusBar()->GetStatusText(4), "Nothing");
}

// A text session whose inputs were given titles on the command line is saved with its files and its titles:
// reopened, it compares the same files under the same names.
TEST_F(SessionPageTest, ASavedSessionOfTitledFilesReopensOnTheFilesWithTheTitles)
{
    const std::string a = Write("titled1.txt", "same\nleft\n"), b = Write("titled2.txt", "same\nright\n");
    StartFrame();
    ASSERT_TRUE(RunCommandLine({a, b, "-title1", "Mine", "-title2", "Theirs"}));
    VeldaneXApp::StartStartupSession(frame_);
    ASSERT_TRUE(WaitForCompare(Page(0)));
    const wxString caption = frame_->GetNotebook()->GetPageText(0);
    const wxString saved = Page(0)->GetSettings(false);
    frame_->SessionNotebook().CloseSessionByNum(0, nullptr, true);
    ASSERT_TRUE(PumpUntil([this] { return frame_->GetSessionsCount() == 0; }));

    ASSERT_TRUE(frame_->LoadSavedSession(saved));
    vdSessionPage* page = Page(0);
    ASSERT_NE(page, nullptr);
    if (!page->IsCompareRunning(false, false) && !page->GetSessionFrame()->m_bComparisonCompleted)
        Command(ID_VIEW_GO);
    ASSERT_TRUE(WaitForCompare(page));
    const vdSessionDetails& d = *page->GetSessionFrame()->GetSessionDetails();
    for (int slot : {1, 2}) {
        SCOPED_TRACE(slot);
        EXPECT_EQ(d.SelectFileName(static_cast<unsigned char>(slot), vdSessionDetails::kSelectNoAlias),
                  wxString::FromUTF8(slot == 1 ? a : b).ToStdWstring());
        EXPECT_TRUE(d.IsAliasSet(slot));
        EXPECT_EQ(d.GetAlias(slot), slot == 1 ? L"Mine" : L"Theirs");
    }
    bool cannotOpen = true, nothing = true, same = true;
    page->GetCompareOutcome(cannotOpen, nothing, same);
    EXPECT_FALSE(cannotOpen || nothing || same) << "the two files are compared and differ";
    EXPECT_EQ(frame_->GetNotebook()->GetPageText(0), caption);
}

// The document converter's marquee events on a session pulse the status-bar gauge with their texts.
TEST_F(SessionPageTest, ConversionMarqueeEventsPulseTheStatusBarAndSayComplete)
{
    StartFrame();
    ASSERT_TRUE(RunCommandLine({Write("a.txt", "a\n"), Write("b.txt", "b\n")}));
    vdSessionPage* page = Page(0);
    ASSERT_NE(page, nullptr);
    Pump();
    struct Case {
        wxEventType type;
        const char* text;
    };
    for (const Case& c : {Case{vdxWM_SET_PROGRESS_MARQUEE_ON, "Extracting data from file"},
                          Case{vdxWM_SET_PROGRESS_MARQUEE_OFF, "Complete"}}) {
        SCOPED_TRACE(c.text);
        wxCommandEvent event(c.type, -1);
        page->GetSessionFrame()->GetEventHandler()->AddPendingEvent(event);
        ASSERT_TRUE(PumpUntil([&] { return frame_->GetStatusBar()->GetStatusText(1) == c.text; }))
            << frame_->GetStatusBar()->GetStatusText(1);
        ASSERT_NE(frame_->wndProgressCtrl_, nullptr);
        EXPECT_TRUE(frame_->wndProgressCtrl_->IsShown());
    }
    EXPECT_EQ(frame_->wndProgressCtrl_->GetValue(), 0) << "the pulse stops at 0";
}

// A user who starts the program from a terminal sees what the toolkit writes to standard error: starting on two
// files (the session made before the window shows, as start-up does), updating the status bar, whose narrow fields
// have no room to draw, and opening a second session once the window shows (as the menu does) must leave the
// toolkit nothing to complain about.
TEST_F(SessionPageTest, StartingOnTwoFilesLeavesTheToolkitNothingToComplainAbout)
{
    const std::string a = Write("a.txt", "alpha\nbeta\n");
    const std::string b = Write("b.txt", "alpha\nBETA\n");
    const std::string errors = (dir_.path() / "stderr.txt").string();
    const int saved = ::dup(2);
    const int file = ::open(errors.c_str(), O_WRONLY | O_CREAT | O_TRUNC, 0600);
    ASSERT_GE(file, 0);
    ::dup2(file, 2);
    ::close(file);
    frame_ = VeldaneXFrame::GetInstance();
    const bool opened = RunCommandLine({a, b});
    VeldaneXApp::StartStartupSession(frame_);
    frame_->Show();
    frame_->SetAppStarted();
    const bool compared = frame_->GetNotebook()->GetPageCount() == 1 && WaitForCompare(Page(0));
    const bool second = frame_->NewSessionMode(3) != nullptr && frame_->GetNotebook()->GetPageCount() == 2;
    for (int i = 0; i < 5; ++i)
        Pump();
    ::dup2(saved, 2);
    ::close(saved);
    ASSERT_TRUE(opened);
    ASSERT_TRUE(compared);
    ASSERT_TRUE(second);
    const std::string written = readBytes(errors);
    for (const char* complaint : {"Invalid rectangle", "invalid cast", "GTK_IS_WINDOW", "CRITICAL"})
        EXPECT_EQ(written.find(complaint), std::string::npos) << complaint << " in:\n" << written;
}

TEST_F(SessionPageTest, AStoredSessionReopensWithItsFilesAndIdentity)
{
    const std::string a = Write("a;1.txt", "alpha\n");
    const std::string b = Write("b^2.txt", "beta\n");
    StartFrame();
    ASSERT_TRUE(RunCommandLine({a, b}));
    vdSessionPage* page = Page(0);
    ASSERT_NE(page, nullptr);
    const wxString stored = page->GetSettings(true);
    ASSERT_FALSE(stored.empty());
    EXPECT_FALSE(page->GetSessionUUID().empty());

    stNewSessionRequest request;
    request.iMode = 3;
    request.sTitle = "reopened";
    request.sSessionString = stored;
    auto* again = dynamic_cast<vdSessionPage*>(MainFrameSessionNotebook::MakeSessionPage(frame_, request));
    ASSERT_NE(again, nullptr);
    Pump();
    EXPECT_EQ(again->GetCompareMode(), 3);
    EXPECT_EQ(again->GetSessionUUID(), page->GetSessionUUID());
    const vdSessionDetails* d = again->GetSessionFrame()->GetSessionDetails();
    EXPECT_EQ(d->GetFileName(1), wxString::FromUTF8(a).ToStdWstring());
    EXPECT_EQ(d->GetFileName(2), wxString::FromUTF8(b).ToStdWstring());
    // Its panes show the same files, so it stores the same string again.
    EXPECT_EQ(again->GetSettings(true), stored);
}

// Sessions reopened from the last run wait with their go tool ready; the one on top compares at once unless the
// settings ask for manual compares.
TEST_F(SessionPageTest, SessionsReopenedAtStartUpAreReadyAndTheOneOnTopCompares)
{
    const wxString a = wxString::FromUTF8(Write("a.txt", "a\n"));
    const wxString b = wxString::FromUTF8(Write("b.txt", "b\n"));
    const wxString c = wxString::FromUTF8(Write("c.txt", "c\n"));
    for (const bool manual : {false, true}) {
        SCOPED_TRACE(manual ? "manual compare" : "automatic compare");
        wxArrayString reopened;
        reopened.Add("u1;First;3;" + a + ";" + b + ";");
        reopened.Add("u2;Second;3;" + a + ";" + c + ";");
        vdConfig::Instance()->SetOpenFiles(reopened);
        vdConfig::Instance()->SetManualFileCompare(manual);
        StartFrame();
        ASSERT_EQ(frame_->GetSessionsCount(), 2);
        ASSERT_TRUE(RunStartUpCommandLine({}));
        VeldaneXApp::StartStartupSession(frame_);
        auto* top = dynamic_cast<vdSessionPage*>(frame_->GetActiveSession());
        ASSERT_NE(top, nullptr);
        if (manual)
            Pump();
        else
            ASSERT_TRUE(WaitForCompare(top));
        for (int i = 0; i < 2; ++i) {
            SCOPED_TRACE(i);
            const vdMDIChildFrame* f = Page(i)->GetSessionFrame();
            const bool compared = !manual && Page(i) == top;
            EXPECT_EQ(f->m_bFirstCompareDone, compared);
            EXPECT_EQ(f->m_iGoButtonState, compared ? VD_GO_REFRESH : VD_GO_READY);
        }
        DestroyFrame();
    }
}

// Files named at start-up take the place of the sessions reopened from the last run: the first of them takes the
// files when it is of their kind (else a new session does), the others close; the first path box then has the
// focus and the caret blinks.
TEST_F(SessionPageTest, FilesNamedAtStartUpReplaceTheReopenedSessionsAndTheFirstTakesThem)
{
    const wxString a = wxString::FromUTF8(Write("a.txt", "a\n"));
    const wxString b = wxString::FromUTF8(Write("b.txt", "b\n"));
    const std::string c = Write("c.txt", "c\n");
    const std::string d = Write("d.txt", "d\n");
    struct Case {
        const char* name;
        const char* firstStored;
        bool firstTakesThem;
    };
    for (const Case& k : {Case{"a text session first", "u1;First;3;", true},
                          Case{"a folder session first", "u1;First;1;", false}}) {
        SCOPED_TRACE(k.name);
        wxArrayString reopened;
        reopened.Add(k.firstStored + a + ";" + b + ";");
        reopened.Add("u2;Second;3;" + a + ";" + b + ";");
        reopened.Add("u3;Third;3;" + b + ";" + a + ";");
        vdConfig::Instance()->SetOpenFiles(reopened);
        services_.m_bRestorColWidth = true;
        frame_ = VeldaneXFrame::GetInstance();
        ASSERT_EQ(frame_->GetSessionsCount(), 3);
        frame_->Show();
        frame_->SetAppStarted();
        ASSERT_TRUE(RunStartUpCommandLine({c, d}));
        ASSERT_EQ(frame_->GetSessionsCount(), 1);
        vdSessionPage* page = Page(0);
        ASSERT_NE(page, nullptr);
        EXPECT_EQ(frame_->GetActiveSession(), static_cast<vdOpenSession*>(page));
        EXPECT_EQ(page->GetSessionUUID() == "u1", k.firstTakesThem);
        EXPECT_EQ(page->GetCompareMode(), 3);
        vdMDIChildFrame* f = page->GetSessionFrame();
        EXPECT_EQ(f->GetSessionDetails()->GetFileName(1), wxString::FromUTF8(c).ToStdWstring());
        EXPECT_EQ(f->GetSessionDetails()->GetFileName(2), wxString::FromUTF8(d).ToStdWstring());
        Pump();
        ASSERT_NE(f->TextView().m_pTxtCompareFrm1, nullptr);
        wxWindow* box = f->TextView().m_pTxtCompareFrm1->GetFileCombo();
        wxWindow* focus = wxWindow::FindFocus();
        EXPECT_TRUE(focus && (focus == box || box->IsDescendant(focus))) << "the first path box has the focus";
        EXPECT_EQ(f->TextView().m_pTxtCompareFrm1->GetFileCombo()->GetValue(), wxString::FromUTF8(c));
        EXPECT_TRUE(frame_->m_CursorTimer.IsRunning());
        EXPECT_EQ(frame_->m_CursorTimer.GetInterval(), 500);
        EXPECT_FALSE(services_.m_bRestorColWidth) << "column widths are restored while start-up lasts only";
        VeldaneXApp::StartStartupSession(frame_);
        ASSERT_TRUE(WaitForCompare(page));
        bool cannotOpen = true, nothing = true, same = true;
        page->GetCompareOutcome(cannotOpen, nothing, same);
        EXPECT_FALSE(cannotOpen || nothing || same) << "the named files are compared";
        DestroyFrame();
    }
}

// A session whose tab is chosen again lays its panes out afresh in its orientation: a pane it had enlarged shares
// the width with the others again.
TEST_F(SessionPageTest, ChoosingASessionsTabAgainLaysItsPanesOutAfresh)
{
    vdSessionPage* first = nullptr;
    vdSessionPage* second = nullptr;
    ASSERT_NE(OpenCompared({Write("a.txt", "a\n"), Write("b.txt", "b\n")}, first), nullptr);
    ASSERT_NE(OpenCompared({Write("c.txt", "c\n"), Write("d.txt", "d\n")}, second), nullptr);
    const auto select = [this](vdSessionPage* page) {
        frame_->GetNotebook()->SetSelection(static_cast<size_t>(frame_->GetNotebook()->GetPageIndex(page)));
        Pump();
    };
    select(first);
    vdMDIChildFrame* f = first->GetSessionFrame();
    const auto widths = [f] {
        return std::make_pair(f->TextView().m_pTxtCompareFrm1->GetSize().x,
                              f->TextView().m_pTxtCompareFrm2->GetSize().x);
    };
    Command(ID_WINDOW_MAXIMIZE_FIRST_PANE);
    ASSERT_EQ(f->TextView().m_bPane1, 1);
    ASSERT_GT(widths().first, widths().second + 20) << "the first pane is enlarged";
    select(second);
    select(first);
    EXPECT_EQ(f->TextView().m_bPane1, 0);
    EXPECT_TRUE(f->GetVerticalMode());
    EXPECT_NEAR(widths().first, widths().second, 4) << "the panes share the width again";
}

TEST_F(SessionPageTest, OutputWrittenFromAWorkerReachesThePaneOnTheWindowThread)
{
    StartFrame();
    vdSessionHost* host = GetSessionHost();
    ASSERT_NE(host, nullptr);
    std::thread worker([host] { host->WriteToOutput(L"from the worker\nsecond line"); });
    worker.join();
    host->WriteToOutput(L"from the window thread");
    vdxListBox* list = frame_->DockedPanes().GetOutputPane()->GetOutputList();
    // Each message comes below its separator row, its lines led by two blanks.
    ASSERT_TRUE(PumpUntil([list] { return list->GetItemCount() == 5; }));
    EXPECT_EQ(list->GetLine(1), "  from the window thread");
    EXPECT_EQ(list->GetLine(3), "  from the worker");
    EXPECT_EQ(list->GetLine(4), "  second line");
    DestroyFrame();
    EXPECT_EQ(GetSessionHost(), nullptr);
}

// The Output pane follows the session on top: its summary comes back with it, unless the pane was cleared
// since, and a session that compared nothing shows nothing.
TEST_F(SessionPageTest, SwitchingSessionsShowsTheSummaryOfTheSessionOnTop)
{
    vdSessionPage* differ = nullptr;
    vdSessionPage* same = nullptr;
    ASSERT_NE(OpenCompared({Write("a.txt", "a\n"), Write("b.txt", "b\n")}, differ), nullptr);
    ASSERT_NE(OpenCompared({Write("c.txt", "same\n"), Write("d.txt", "same\n")}, same), nullptr);
    vdxListBox* list = frame_->DockedPanes().GetOutputPane()->GetOutputList();
    const auto shown = [list] {
        std::wstring all;
        for (long i = 0; i < list->GetItemCount(); ++i)
            all += list->GetLine(i).ToStdWstring() + L"\n";
        return all;
    };
    const auto bringToTop = [this](vdSessionPage* page) {
        frame_->GetNotebook()->SetSelection(static_cast<size_t>(frame_->GetNotebook()->GetPageIndex(page)));
        Pump();
    };
    struct Case {
        vdSessionPage* page;
        const wchar_t* name;
        const wchar_t* verdict;
        const wchar_t* other;
    };
    for (const Case& c : {Case{differ, L"a.txt", L"1 Block(s) diff", L"c.txt"},
                          Case{same, L"c.txt", L"The files are identical", L"a.txt"},
                          Case{differ, L"a.txt", L"1 Block(s) diff", L"c.txt"}}) {
        bringToTop(c.page);
        const std::wstring text = shown();
        EXPECT_NE(text.find(c.name), std::wstring::npos) << text;
        EXPECT_NE(text.find(c.verdict), std::wstring::npos) << text;
        EXPECT_EQ(text.find(c.other), std::wstring::npos) << text;
    }
    frame_->DockedPanes().ClearOutputWindow(false);
    bringToTop(same);
    bringToTop(differ);
    EXPECT_EQ(list->GetItemCount(), 0) << "cleared, and not compared since";
    frame_->NewSessionMode(VD_MODE_TEXT);
    Pump();
    EXPECT_EQ(list->GetItemCount(), 0) << "a new session has no summary";
}

TEST_F(SessionPageTest, ClosingTheFrameDuringACompareStopsTheSessionFirst)
{
    StartLongCompare();
    ASSERT_NE(Page(0), nullptr);
    ASSERT_TRUE(Page(0)->IsCompareRunning(false, false));
    DestroyFrame(); // a worker left running would touch freed windows under the
                    // address checker
    EXPECT_EQ(VeldaneXFrame::Existing(), nullptr);
}

// The user closes the window while the start-up compare runs: the compare is stopped and the window then goes.
// Its worker's end is not reported while the window closes, so the close must not wait for that report.
TEST_F(SessionPageTest, ClosingTheWindowDuringACompareEndsOnceTheCompareStopped)
{
    StartLongCompare();
    ASSERT_NE(Page(0), nullptr);
    ASSERT_TRUE(Page(0)->IsCompareRunning(false, false));
    frame_->Close(false);
    EXPECT_TRUE(PumpUntil([] { return VeldaneXFrame::Existing() == nullptr; }));
    if (!VeldaneXFrame::Existing())
        frame_ = nullptr;
}

// The places tree and the toolbars the start left hidden hold the window thread for a while: they are made once
// no compare waits for that thread, and made in any case.
TEST_F(SessionPageTest, TheStartsDeferredControlsAreMadeOnceNoSessionCompares)
{
    // A first start writes the toolbar file and makes every bar: the start after it is a settled one.
    StartFrame();
    DestroyFrame();
    StartLongCompare();
    vdPlacesPanel* places = frame_->DockedPanes().GetPlacesPanel();
    ASSERT_NE(places, nullptr);
    const CToolbarManager* bars = frame_->GetToolbarManager();
    ASSERT_TRUE(bars && bars->HasWaitingToolbars()) << "no toolbar waits: the case tests nothing";
    ASSERT_TRUE(Page(0)->IsResultPending());
    bool treeMadeEarly = false;
    bool barsMadeEarly = false;
    ASSERT_TRUE(PumpUntil([&] {
        const bool pending = Page(0)->IsResultPending();
        treeMadeEarly = treeMadeEarly || (places->HasTree() && pending);
        barsMadeEarly = barsMadeEarly || (!bars->HasWaitingToolbars() && pending);
        return !pending;
    }));
    EXPECT_FALSE(treeMadeEarly);
    EXPECT_FALSE(barsMadeEarly);
    EXPECT_TRUE(PumpUntil([&] { return places->HasTree() && !bars->HasWaitingToolbars(); }));
}

// Start-up compares the active session unless the settings ask for manual
// compares of its kind.
TEST_F(MainFrameTest, StartUpComparesTheActiveSessionUnlessManualCompareIsSet)
{
    struct Case {
        const char* name;
        int mode;
        bool manualFiles, manualFolders;
        int refreshes;
    };
    const Case cases[] = {
        {"text, automatic", 3, false, false, 1},          {"text, manual files", 3, true, false, 0},
        {"text, manual folders only", 3, false, true, 1}, {"folder, manual folders", 1, false, true, 0},
        {"folder, manual files only", 1, true, false, 1},
    };
    StartFrame();
    for (const Case& c : cases) {
        vdConfig::Instance()->SetManualFileCompare(c.manualFiles);
        vdConfig::Instance()->SetManualFolderCompare(c.manualFolders);
        TestSessionFrame* session = Open(c.mode);
        ASSERT_NE(session, nullptr) << c.name;
        VeldaneXApp::StartStartupSession(frame_);
        EXPECT_EQ(session->m_refreshes, c.refreshes) << c.name;
    }
    VeldaneXApp::StartStartupSession(nullptr); // no main frame: nothing to compare
}

// A long pair whose every line differs by one word, as a session compares it: by the time the window shows the
// result, every line of both panes, the first page's and the last's alike, has that word marked and nothing else.
TEST_F(SessionPageTest, EveryLineOfALongOneWordPairHasItsWordMarkedWhenShown)
{
    constexpr int kLines = 6000;
    std::string a, b;
    for (int i = 1; i <= kLines; ++i) {
        char line[64];
        std::snprintf(line, sizeof line, "%08d alpha beta gamma %d delta\n", i, i * 7 % 1000);
        a += line;
        std::snprintf(line, sizeof line, "%08d alpha beta GAMMA %d delta\n", i, i * 7 % 1000);
        b += line;
    }
    vdSessionPage* page = nullptr;
    CTextModes* tm = OpenCompared({Write("words-a.txt", a), Write("words-b.txt", b)}, page);
    ASSERT_NE(tm, nullptr);
    CMainTextWrapper* w = tm->GetMTW();
    const int mode = page->GetSessionFrame()->GetCompareMode();
    int wrong = 0;
    std::string firstWrong;
    for (unsigned char file : {0, 1})
        for (int line = 1; line <= kLines; ++line) {
            CHighlightResult r(mode, 0);
            unsigned int counter = 0;
            int partner = 0;
            std::string marks = "none";
            if (w->GetResultForLines(file, &r, line, &counter, 1, &partner)) {
                marks = std::to_string(partner) + ":";
                for (const auto& [from, to] : korta_util::MarkedStretches(r.GetList(), file == 0))
                    marks += " " + std::to_string(from) + "-" + std::to_string(to);
                r.ForgetList();
            }
            // "gamma" takes characters 20 to 25 of each line, counted from 0.
            if (marks != std::to_string(line) + ": 20-25" && wrong++ == 0)
                firstWrong = "file " + std::to_string(file) + " line " + std::to_string(line) + ": " + marks;
        }
    EXPECT_EQ(wrong, 0) << "first: " << firstWrong;
}

} // namespace
// A tab change in a side pane is its own: the sessions keep their tab and no toolkit check fails on a session
// index taken from another notebook.
TEST_F(SessionPageTest, TabChangesInTheSidePanesLeaveTheSessionsAsTheyAre)
{
    vdSessionPage* page = nullptr;
    ASSERT_NE(OpenCompared({Write("a.txt", "a\n"), Write("b.txt", "b\n")}, page), nullptr);
    static std::vector<std::string> failed;
    failed.clear();
    const wxAssertHandler_t previous = wxSetAssertHandler(
        [](const wxString&, int, const wxString&, const wxString& cond, const wxString& msg) {
            failed.push_back((cond + " " + msg).ToStdString());
        });
    for (wxAuiNotebook* side : {frame_->DockedPanes().GetWorkspaceNotebook(),
                                static_cast<wxAuiNotebook*>(frame_->DockedPanes().GetOutputPane()->GetBook())}) {
        ASSERT_GE(side->GetPageCount(), 2u);
        for (const size_t tab : {size_t{1}, size_t{0}}) {
            side->SetSelection(tab);
            Pump();
            EXPECT_EQ(side->GetSelection(), static_cast<int>(tab));
        }
    }
    wxSetAssertHandler(previous);
    EXPECT_TRUE(failed.empty()) << failed.front();
    ASSERT_EQ(frame_->GetNotebook()->GetPageCount(), 1u);
    EXPECT_EQ(frame_->GetNotebook()->GetSelection(), 0);
    EXPECT_EQ(frame_->GetActiveSessionFrame(), page->GetSessionFrame());
}

} // namespace vdtest
