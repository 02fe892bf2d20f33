// The path boxes' histories: paths opened in a pane are listed newest first and stored for later sessions; a
// path picked from the list loads and compares; "<clear history>" empties the list and the pane's input after
// asking; the controller reads and selects entries by their paths; a path that cannot be opened is dropped from
// the history as the settings say; the paths shown become the last used ones.
#include <gtest/gtest.h>

#include <algorithm>
#include <filesystem>
#include <thread>

#include <wx/dcclient.h>
#include <wx/filename.h>

#include "SessionPageFixture.h"
#include "commands/CommandIds.h"
#include "config/Config.h"
#include "foundation/files/UserFolders.h"
#include "foundation/services/AppServices.h"
#include "foundation/text/HexCodec.h"
#include "session/PaneHistory.h"
#include "session/SessionHost.h"
#include "sessionframe/ui/TextCompareFrm.h"
#include "support/Screenshot.h"
#include "support/TempDir.h"
#include "widgets/ui/VdxComboBox.h"

namespace vdtest {
namespace {

class SessionPathHistory : public SessionPageTest {
protected:
    vdxComboBox* PathBox(vdSessionPage* page, int pane) const
    {
        vdMDIChildFrame* f = page->GetSessionFrame();
        return (pane == 1 ? f->TextView().m_pTxtCompareFrm1 : f->TextView().m_pTxtCompareFrm2)->GetFileCombo();
    }
    // The paths the list's entries keep, in order.
    static std::vector<wxString> Items(vdxComboBox* box)
    {
        std::vector<wxString> items;
        for (unsigned i = 0; i < box->GetCount(); ++i) {
            wxString kept;
            box->VDxGetLBtext(static_cast<int>(i), kept);
            items.push_back(kept);
        }
        return items;
    }
    // Every entry's label fits the box's text room and ends with its file's name; the paths are long enough
    // that each is shortened.
    static void ExpectLabelsShortened(vdxComboBox* box)
    {
        wxClientDC dc(box);
        dc.SetFont(box->GetFont());
        const std::vector<wxString> kept = Items(box);
        for (unsigned i = 0; i < box->GetCount(); ++i) {
            const wxString label = box->GetString(i);
            if (kept[i] == vd::ClearHistoryEntry())
                continue;
            EXPECT_NE(label, kept[i]);
            EXPECT_LE(dc.GetTextExtent(label).x, box->GetTextRoom()) << label;
            EXPECT_TRUE(label.EndsWith("/" + wxFileName(kept[i]).GetFullName())) << label;
        }
    }
    static bool Listed(vdxComboBox* box, const wxString& path)
    {
        const std::vector<wxString> kept = Items(box);
        return std::find(kept.begin(), kept.end(), path) != kept.end();
    }
    // Picks an entry of a path box's list as a user does from its drop-down: the toolkit puts the entry's label in
    // the box's text, then tells the pick; both events carry the label.
    static void Pick(vdxComboBox* box, const wxString& entry)
    {
        const std::vector<wxString> kept = Items(box);
        const auto found = std::find(kept.begin(), kept.end(), entry);
        ASSERT_NE(found, kept.end()) << entry;
        const int index = static_cast<int>(found - kept.begin());
        box->SetSelection(index);
        ASSERT_EQ(box->GetValue(), box->GetString(static_cast<unsigned>(index)));
        wxCommandEvent text(wxEVT_TEXT, box->GetId());
        text.SetEventObject(box);
        text.SetString(box->GetValue());
        box->GetEventHandler()->ProcessEvent(text);
        wxCommandEvent picked(wxEVT_COMBOBOX, box->GetId());
        picked.SetEventObject(box);
        picked.SetInt(index);
        picked.SetString(box->GetString(static_cast<unsigned>(index)));
        box->GetEventHandler()->ProcessEvent(picked);
        Pump();
    }
};

TEST_F(SessionPathHistory, OpenedPathsAreListedStoredAndPickedAgain)
{
    // Short names: beside the docked side panes and the code-page combos a box has room for little more than
    // the marker and the name, while the paths are too long for it.
    const std::string left = Write("l.c", "one\nleft\nthree\n");
    const std::string right = Write("r.c", "one\nright\nthree\n");
    const std::string other = Write("o.c", "one\nother\nthree\n");
    const std::string left2 = Write("l2.c", "one\nleft\nthree\n");
    StartFrame();
    DockSidePanes();
    vdSessionPage* first = nullptr;
    ASSERT_NE(OpenCompared({left, right}, first), nullptr);
    const wxString clear = vd::ClearHistoryEntry();
    EXPECT_EQ(Items(PathBox(first, 2)), (std::vector<wxString>{wxString::FromUTF8(right), clear}));
    // The program's history is stored under its keys, the most recent path first.
    const wxArrayString stored = vdConfig::Instance()->HistoryFile2Path();
    ASSERT_FALSE(stored.empty());
    EXPECT_EQ(stored[0], wxString::FromUTF8(right));
    // The settings file holds it too, without waiting for the program to end: another instance started now reads
    // it there. The file keeps the paths as hexadecimal digits of their bytes.
    const std::string settingsFile = (korta_util::GetVdxUserDirectoryPath(true) + "vdx.conf").utf8_string();
    const std::string rightInFile = korta_util::ToHexString(wxString::FromUTF8(right)).utf8_string();
    EXPECT_NE(vdtest::readBytes(settingsFile).find(rightInFile), std::string::npos);

    // A later session lists its own path first, then the earlier ones.
    vdSessionPage* second = nullptr;
    CTextModes* tm = OpenCompared({left2, other}, second);
    ASSERT_NE(tm, nullptr);
    ASSERT_NE(second, first);
    EXPECT_EQ(Items(PathBox(second, 2)),
              (std::vector<wxString>{wxString::FromUTF8(other), wxString::FromUTF8(right), clear}));
    ExpectLabelsShortened(PathBox(second, 2));
    EXPECT_EQ(vdConfig::Instance()->HistoryFile2Path()[0], wxString::FromUTF8(other));
    if (std::getenv("VD_SCREENSHOT_DIR")) {
        PathBox(second, 2)->Popup();
        for (int i = 0; i < 30; ++i) {
            wxMilliSleep(20);
            Pump();
        }
        TakeScreenshot("path-history-list");
        PathBox(second, 2)->Dismiss();
        Pump();
    }

    // Picking the earlier path loads it into the pane and compares it.
    Pick(PathBox(second, 2), wxString::FromUTF8(right));
    ASSERT_TRUE(WaitForCompare(second));
    EXPECT_EQ(second->GetSessionFrame()->GetSessionDetails()->GetFileName(2), wxString::FromUTF8(right).ToStdWstring());
    EXPECT_EQ(StoredLine(*tm, 1, 1), "right");
    EXPECT_EQ(Items(PathBox(second, 2))[0], wxString::FromUTF8(right)) << "the path picked is the newest";
    EXPECT_EQ(PathBox(second, 2)->GetWindowText(), wxString::FromUTF8(right));
    // A wider box shows longer labels, still within its room.
    const wxString narrow = PathBox(second, 2)->GetString(0);
    frame_->SetSize(wxSize(1800, frame_->GetSize().y));
    Pump();
    EXPECT_TRUE(PumpUntil([&] { return PathBox(second, 2)->GetString(0).length() > narrow.length(); }))
        << narrow << " stays " << PathBox(second, 2)->GetString(0) << " in a box " << PathBox(second, 2)->GetSize().x
        << " wide";
    ExpectLabelsShortened(PathBox(second, 2));

    // "<clear history>" asks first; No keeps the list and the pane's file, Yes empties the list here and in the
    // store, and the pane's input with it.
    {
        RecordingPrompt no(wxID_NO);
        Pick(PathBox(second, 2), clear);
        EXPECT_EQ(no.asked, 1);
        EXPECT_EQ(PathBox(second, 2)->GetCount(), 3u);
        EXPECT_EQ(PathBox(second, 2)->GetWindowText(), wxString::FromUTF8(right)) << "the box shows the pane's file";
    }
    RecordingPrompt yes(wxID_YES);
    Pick(PathBox(second, 2), clear);
    EXPECT_EQ(PathBox(second, 2)->GetCount(), 0u);
    EXPECT_TRUE(vdConfig::Instance()->HistoryFile2Path().empty());
    EXPECT_EQ(PathBox(second, 2)->GetWindowText(), wxString());
    const vdSessionDetails* d = second->GetSessionFrame()->GetSessionDetails();
    EXPECT_FALSE(d->IsFileNameSet(2));
    EXPECT_EQ(d->GetFileName(2), std::wstring());
    EXPECT_TRUE(d->IsFileNameSet(1)) << "the other pane keeps its input";
}

// A pick while the compare runs loads nothing, but the box keeps the entry's path, not its label: a label shows a
// name's bytes that are no UTF-8 escaped, or stands for the path shortened. A wider window relabels the entry the
// box shows, which is no typing either. Leaving the box then reads that path.
TEST_F(SessionPathHistory, APickDuringACompareKeepsTheEntrysPath)
{
    const std::string left = Write("left.txt", "one\nleft\n");
    const std::string right = Write("right.txt", "one\nright\n");
    vdSessionPage* page = nullptr;
    ASSERT_NE(OpenCompared({left, right}, page), nullptr);
    vdMDIChildFrame* f = page->GetSessionFrame();
    vdxComboBox* box = PathBox(page, 2);
    struct Case {
        const char* name;
        wxString path;
    };
    // Both paths are longer than the box at either width, so the widening relabels them however far the page's
    // layout had got when the entry went in.
    for (const Case& c : {Case{"a byte that is no UTF-8",
                               wxString(L"/d/some/deeper/folders/than/the/box/shows/at/any/width/caf\x1000E9.txt")},
                          Case{"a shortened path", wxString::FromUTF8((dir_.path() / "some" / "deeper" / "folders" /
                                                                       "than" / "the" / "box" / "shows.txt")
                                                                          .string())}}) {
        SCOPED_TRACE(c.name);
        ASSERT_EQ(box->InsertStringNew(0, c.path, false), 0);
        ASSERT_NE(box->GetString(0), c.path) << "the label differs from the path";
        f->SetInProgress(true, false, false);
        Pick(box, c.path);
        const wxString label = box->GetString(0);
        frame_->SetSize(wxSize(frame_->GetSize().x + 300, frame_->GetSize().y));
        EXPECT_TRUE(PumpUntil([&] { return box->GetString(0) != label; })) << "the entry is relabelled";
        f->SetInProgress(false, false, false);
        EXPECT_EQ(box->GetWindowText(), c.path);
        box->KillFocusWrapper(false);
        EXPECT_EQ(box->GetWindowText(), c.path) << "after the box lost the focus";
        EXPECT_EQ(box->GetValue(), box->GetString(0)) << "the box shows the entry as listed";
        EXPECT_EQ(f->GetSessionDetails()->GetFileName(2), wxString::FromUTF8(right).ToStdWstring())
            << "nothing was loaded";
    }
}

TEST_F(SessionPathHistory, TheControllerReadsAndSelectsHistoryEntriesByTheirPaths)
{
    const std::string left = Write("left.txt", "one\nleft\n");
    const std::string right = Write("right.txt", "one\nright\n");
    vdSessionPage* page = nullptr;
    CTextModes* tm = OpenCompared({left, right}, page);
    ASSERT_NE(tm, nullptr);
    vdxComboBox* box = PathBox(page, 2);
    ASSERT_NE(box->GetString(0), wxString::FromUTF8(right)) << "the entry's label is shortened";

    std::wstring text = L"unchanged";
    tm->GetLBTextC(2, 0, text);
    EXPECT_EQ(text, wxString::FromUTF8(right).ToStdWstring()) << "an entry gives its path, not its label";
    tm->GetLBTextC(2, 9, text);
    EXPECT_EQ(text, L"") << "no such entry";
    EXPECT_EQ(tm->SetCurSelC(2, 1), 1);
    EXPECT_EQ(tm->GetCurSelC(2), 1);
    EXPECT_EQ(box->GetSelection(), 1);
    EXPECT_EQ(tm->SetCurSelC(2, -1), -1);
    EXPECT_EQ(tm->GetCurSelC(2), -1) << "-1 selects no entry";
    // No pane 4, no path box.
    text = L"unchanged";
    tm->GetLBTextC(4, 0, text);
    EXPECT_EQ(text, L"unchanged");
    EXPECT_EQ(tm->GetCurSelC(4), -1);
    EXPECT_EQ(tm->SetCurSelC(4, 0), -1);
}

TEST_F(SessionPathHistory, APathThatCannotBeOpenedLeavesTheHistoryAsTheSettingsSay)
{
    vdSessionPage* page = nullptr;
    CTextModes* tm = OpenCompared({Write("left.txt", "a\n"), Write("right.txt", "b\n")}, page);
    ASSERT_NE(tm, nullptr);
    vdConfig* config = vdConfig::Instance();
    const vdSessionDetails* d = page->GetSessionFrame()->GetSessionDetails();
    struct Case {
        const char* name;
        bool listed;   // the path was opened in the pane before it went
        bool notice;   // AddressBarFileNotExist
        bool question; // HistoryDoesNotContain
        int answer;
        bool tick; // "do not show again"
        const wchar_t* asks; // how the message begins; null when none is shown
        bool kept;           // still listed afterwards
        bool boxEmptied;
    };
    const Case cases[] = {
        {"listed, asked, removed", true, true, true, wxID_YES, false, L"Cannot open file.\n\n", false, true},
        {"listed, asked, kept, not asked again", true, true, true, wxID_NO, true, L"Cannot open file.\n\n", true,
         false},
        {"listed, removed without asking", true, true, false, wxID_NO, false, nullptr, false, true},
        {"not listed, one notice, not again", false, true, true, wxID_OK, true, L"Cannot open file: ", false, true},
        {"not listed, no notice", false, false, true, wxID_OK, false, nullptr, false, true},
    };
    int n = 0;
    for (const Case& c : cases) {
        const std::string gone = Write("gone-" + std::to_string(++n) + ".txt", "x\n");
        const wxString path = wxString::FromUTF8(gone);
        if (c.listed) {
            std::wstring opened = path.ToStdWstring();
            tm->LoadFileText(2, &opened, true, true, false, false, false, false, false, true);
            Pump();
            ASSERT_TRUE(Listed(PathBox(page, 2), path)) << c.name;
        }
        std::filesystem::remove(gone);
        config->SetAddressBarFileNotExist(c.notice);
        config->SetHistoryDoesNotContain(c.question);
        RecordingPrompt prompt(c.answer);
        prompt.tick = c.tick;
        // As a pick from the list or a drop does: the pane loads the path.
        std::wstring again = path.ToStdWstring();
        EXPECT_EQ(tm->LoadFileText(2, &again, true, true, false, false, false, false, false, true), 0u) << c.name;
        Pump();
        EXPECT_EQ(prompt.asked, c.asks ? 1 : 0) << c.name;
        if (c.asks) {
            EXPECT_EQ(prompt.message.rfind(c.asks, 0), 0u) << c.name << ": " << prompt.message;
            EXPECT_NE(prompt.message.find(path.ToStdWstring()), std::wstring::npos) << c.name << " names the path";
        }
        EXPECT_EQ(Listed(PathBox(page, 2), path), c.kept) << c.name;
        const wxArrayString stored = config->HistoryFile2Path();
        EXPECT_EQ(stored.Index(path) != wxNOT_FOUND, c.kept) << c.name << ": the program's history as well";
        if (c.boxEmptied) {
            EXPECT_EQ(PathBox(page, 2)->GetValue(), wxString()) << c.name;
        }
        EXPECT_FALSE(d->IsFileNameSet(2)) << c.name;
        // A ticked "do not show again" turns off the setting of the message shown.
        const bool shownNotice = c.asks && !c.listed;
        const bool shownQuestion = c.asks && c.listed;
        EXPECT_EQ(config->AddressBarFileNotExist(), c.notice && !(shownNotice && c.tick)) << c.name;
        EXPECT_EQ(config->HistoryDoesNotContain(), c.question && !(shownQuestion && c.tick)) << c.name;
    }
}

TEST_F(SessionPathHistory, ThePathsShownBecomeTheLastUsedOnes)
{
    const std::string left = Write("left.txt", "a\n");
    const std::string right = Write("right.txt", "b\n");
    vdSessionPage* page = nullptr;
    ASSERT_NE(OpenCompared({left, right}, page), nullptr);
    vdConfig* config = vdConfig::Instance();
    config->SetLastUsedFile3Path("/third");

    // Open dialogs told to start elsewhere: nothing is recorded.
    config->SetBrowseFolderPathToUse(1);
    page->GetSessionFrame()->PathBoxes().SaveLastUsedFileOrFolder();
    EXPECT_EQ(config->LastUsedFile1Path(), wxString());

    config->SetBrowseFolderPathToUse(0);
    page->GetSessionFrame()->PathBoxes().SaveLastUsedFileOrFolder();
    EXPECT_EQ(config->LastUsedFile1Path(), wxString::FromUTF8(left));
    EXPECT_EQ(config->LastUsedFile2Path(), wxString::FromUTF8(right));
    EXPECT_EQ(config->LastUsedFile3Path(), "/third") << "a two-way session has no third path";
}

// A temporary file queued for a session goes when the session closes, and with it its entry in the stored history,
// while the history keeps the real files.
TEST_F(SessionPathHistory, ATemporaryFileTheClosingSessionDeletesLeavesTheStoredHistory)
{
    const std::string left = Write("left.txt", "one\nleft\n");
    const std::string temp = Write("VDX-result.txt", "one\ntemp\n");
    vdSessionPage* page = nullptr;
    ASSERT_NE(OpenCompared({left, temp}, page), nullptr);
    const wxString tempPath = wxString::FromUTF8(temp);
    const auto stored = [] {
        const wxArrayString paths = vdConfig::Instance()->HistoryFile2Path();
        return std::vector<wxString>(paths.begin(), paths.end());
    };
    ASSERT_EQ(stored(), std::vector<wxString>{tempPath});
    vd::GetAppServices()->SendFileNameToDelete(tempPath.wc_str(), page->GetSessionFrame()->GetSessionId());
    Command(ID_SESSION_CLOSE_ACTIVE_SESSION);
    ASSERT_TRUE(PumpUntil([&] { return frame_->GetSessionsCount() == 0; }));
    EXPECT_FALSE(std::filesystem::exists(temp));
    EXPECT_TRUE(stored().empty());
    EXPECT_EQ(vdConfig::Instance()->HistoryFile1Path()[0], wxString::FromUTF8(left)) << "real files stay listed";
}

// A session closing on a worker (a windowless one) drops its paths through the window thread, which alone writes
// the store: the stored history changes only once the window's loop runs.
TEST_F(SessionPathHistory, PathsDroppedFromAWorkerAreStoredByTheWindowThread)
{
    const std::string left = Write("left.txt", "one\nleft\n");
    const std::string temp = Write("VDX-result.txt", "one\ntemp\n");
    vdSessionPage* page = nullptr;
    ASSERT_NE(OpenCompared({left, temp}, page), nullptr);
    const wxString tempPath = wxString::FromUTF8(temp);
    ASSERT_EQ(vdConfig::Instance()->HistoryFile2Path().size(), 1u);
    vdSessionHost* host = GetSessionHost();
    ASSERT_NE(host, nullptr);
    std::thread worker([&] { host->DropFromHistory({tempPath.ToStdWstring()}); });
    worker.join();
    EXPECT_EQ(vdConfig::Instance()->HistoryFile2Path().size(), 1u) << "written on the worker";
    ASSERT_TRUE(PumpUntil([] { return vdConfig::Instance()->HistoryFile2Path().empty(); }));
    EXPECT_EQ(vdConfig::Instance()->HistoryFile1Path()[0], wxString::FromUTF8(left));
}

} // namespace
} // namespace vdtest
