// The program's own session pages in a real main frame: files written to a temporary folder, a command
// line that opens them as start-up does, and waits for their compare.
#pragma once

#include <filesystem>
#include <fstream>
#include <iterator>
#include <memory>
#include <string>
#include <vector>

#include <wx/aui/auibar.h>
#include <wx/stattext.h>
#include <wx/uiaction.h>

#include "MainFrameFixture.h"
#include "app/ui/MainFrameDockedPanes.h"
#include "app/ui/OutputPane.h"
#include "app/ui/MainFrameSessionNotebook.h"
#include "app/CmdLineProcessor.h"
#include "app/FileExtensions.h"
#include "app/StartupSession.h"
#include "app/ui/VeldaneXApp.h"
#include "foundation/compare/CompareMode.h"
#include "foundation/compare/GitVersionRecords.h"
#include "foundation/services/ProgramEvents.h"
#include "session/SessionDetails.h"
#include "sessionframe/ui/MDIChildFrame.h"
#include "sessionframe/ui/SessionPage.h"
#include "sessionframe/ui/TextCompareFrm.h"
#include "model/Merge3Mode.h"
#include "support/RecordingPrompt.h"
#include "support/TempDir.h"
#include "support/TypeIntoFileChooser.h"
#include "text/TextModes.h"
#include "textview/TextRow.h"
#include "themes/ThemeLibrary.h"

namespace vdtest {

// Whether any text of the window (or its children) reads `text`.
inline bool ShowsText(wxWindow* w, const wxString& text)
{
    if (auto* label = dynamic_cast<wxStaticText*>(w); label && label->GetLabel() == text)
        return true;
    for (wxWindow* child : w->GetChildren())
        if (ShowsText(child, text))
            return true;
    return false;
}

class SessionPageTest : public MainFrameTest {
protected:
    SessionPageTest();
    ~SessionPageTest() override;

    // Switches to the built-in theme of that name through View > Themes, as the user does.
    void SwitchTheme(const std::string& name)
    {
        int index = 0;
        for (const auto& item : kortaThemes::ThemeLibrary::Get()) {
            if (item->name_ == name) {
                Command(kFirstThemeCommand + index);
                return;
            }
            ++index;
        }
        ADD_FAILURE() << "no theme named " << name;
    }
    // The first id of the View > Themes items, in library order.
    static constexpr int kFirstThemeCommand = 30287;
    // Whether a command is enabled, as the frame answers its menu item's update.
    bool Enabled(int id)
    {
        wxUpdateUIEvent update(id);
        update.SetEventObject(frame_);
        frame_->GetEventHandler()->ProcessEvent(update);
        return update.GetSetEnabled() && update.GetEnabled();
    }

    // Every command of the command table as the frame answers its update, one line each: id string, enabled
    // (1, 0, or ? when not answered), checked (likewise).
    std::string WalkCommandStates();

    // Hands the main frame a Git review for the active session: the two versions' files and the reviewed file.
    void PostGitReview(const std::string& one, const std::string& two, const std::wstring& reviewed)
    {
        auto* request = new stGitSearchData;
        request->wsCommit1_ = wxString::FromUTF8(one).ToStdWstring();
        request->wsCommit2_ = wxString::FromUTF8(two).ToStdWstring();
        request->wsFilePath_ = reviewed;
        request->iSessionIdToUse_ = -1;
        wxCommandEvent event(vdxWM_GIT_REVIEW_COMPARE);
        event.SetClientData(request);
        frame_->GetEventHandler()->AddPendingEvent(event);
    }
    std::string Write(const std::string& name, const std::string& text);
    // Sends a save command and types a name into the file chooser it shows, which keeps its offered name's
    // extension; the bytes of the file written, empty when none was.
    std::string SaveThroughChooser(int command, const std::string& name, const std::string& extension);
    // Opens what the command line asks for: as start-up does while no session is open, as one handed over by a
    // later invocation after that (each gets a tab of its own).
    bool RunCommandLine(const std::vector<std::string>& args)
    {
        return RunCommandLineAs(args, frame_->GetSessionsCount() == 0);
    }
    // As start-up does, whatever is open: the sessions reopened from the last run are there before it.
    bool RunStartUpCommandLine(const std::vector<std::string>& args) { return RunCommandLineAs(args, true); }
    bool RunCommandLineAs(const std::vector<std::string>& args, bool onStartUp)
    {
        return ParseCommandLineAfresh(args) && InitStartupSession(*processor_, *frame_, onStartUp);
    }
    // Each command line is read afresh, as each start of the program reads its own, with the user's extension
    // list; false when the parse refuses it.
    bool ParseCommandLineAfresh(const std::vector<std::string>& args);
    // Starts the frame on a pair long enough that its compare is still running when the caller looks.
    void StartLongCompare();
    // A click on one of a text pane's own tools (Open, Close), through the display.
    static void ClickPaneTool(vdxTextCompareFrm* pane, int tool)
    {
        wxAuiToolBar* bar = pane->GetAddressBar()->FindToolStrip(tool);
        ASSERT_NE(bar, nullptr);
        ASSERT_TRUE(bar->IsShownOnScreen());
        const wxRect rect = bar->GetToolRect(tool);
        wxUIActionSimulator mouse;
        mouse.MouseMove(bar->ClientToScreen(rect.GetPosition() + rect.GetSize() / 2));
        Pump();
        mouse.MouseClick();
        Pump();
    }
    vdSessionPage* Page(int i) const { return dynamic_cast<vdSessionPage*>(frame_->GetNotebook()->GetPage(i)); }
    // The lines of the main frame's output pane, each ended by a line feed.
    std::string OutputText() const
    {
        std::string text;
        vdxListBox* list = frame_->DockedPanes().GetOutputPane()->GetOutputList();
        for (long i = 0; i < list->GetItemCount(); ++i)
            text += list->GetLine(i).utf8_string() + "\n";
        return text;
    }
    // A new empty session opened by the command, on top (the main frame started first when need be).
    vdMDIChildFrame* NewSession(int command)
    {
        if (!frame_)
            StartFrame();
        Command(command);
        auto* page = dynamic_cast<vdSessionPage*>(frame_->GetNotebook()->GetCurrentPage());
        return page ? page->GetSessionFrame() : nullptr;
    }
    // Until the compare's result is shown: its worker ends once it has posted its report, and only the window's
    // handling of that report shows the panes afresh, places the caret and sets the session's mark, which each
    // compare clears as it starts. What was queued before the call runs first, so a compare a queued command
    // asks for has started (and cleared the mark the one before it left) by the time the mark is read.
    bool WaitForCompare(vdMDIChildFrame* s)
    {
        return Settle() && PumpUntil([s] {
            const vdSessionDetails* d = s->GetSessionDetails();
            return !s->IsInProgress() && !s->IsCompareRunning() && d && !d->m_bCompareNothing &&
                   s->m_bComparisonCompleted;
        });
    }
    bool WaitForCompare(vdSessionPage* page) { return WaitForCompare(page->GetSessionFrame()); }

    // Starts the program's only session from a start-up command line (as git's tools do) and waits for its
    // compare; null when it did not end.
    vdMDIChildFrame* StartedFromCommandLine(const std::vector<std::string>& args);

    // The same, but whether the compare succeeded or failed: the session once its compare ended.
    vdMDIChildFrame* OpenedFromCommandLine(const std::vector<std::string>& args);

    // Opens the files from a command line, selects their session and waits for a compare of aligned panes
    // (in which a difference merges as one block); the session's text controller, null when it failed.
    CTextModes* OpenCompared(const std::vector<std::string>& files, vdSessionPage*& page);
    // The text a pane holds in a row, merged or read from its file.
    static std::string Held(vdMDIChildFrame* s, int pane, int row)
    {
        vd::stTextRowData data;
        if (!s->TextView().GetPaneState() || !vd::ReadTextRow(*s->TextView().GetPaneState(), pane, row, data) ||
            !data.text)
            return "<none>";
        std::string text(data.text, static_cast<std::size_t>(data.length));
        while (!text.empty() && (text.back() == '\n' || text.back() == '\r' || text.back() == '\0'))
            text.pop_back();
        return text;
    }
    // Line `row` of a file of the compare (0 pane 1, 1 pane 2 beside pane 1) without its line end; "<none>"
    // when there is none.
    static std::string StoredLine(CTextModes& tm, unsigned char file, int row)
    {
        int real = 0;
        std::string line;
        if (!tm.Editing().GetEditLineData(file, row, real, line))
            return "<none>";
        return line.substr(0, line.find_first_of("\r\n"));
    }
    // Merges the first difference of the pair of `pane` from its left pane into its right one (or back), then
    // waits for the compare the merge starts to end, as a user sees it end before the next command.
    void MergeFirst(CTextModes& tm, int pane, bool leftToRight)
    {
        {
            RecordingPrompt yes(wxID_YES);
            tm.SwitchPanes(pane);
            tm.OnGoNext(false, false, false);
            if (leftToRight)
                tm.MergeLeftToRight(VD_MERGE_REPLACE, 0, {}, 0, 0, 0);
            else
                tm.MergeRightToLeft(VD_MERGE_REPLACE, 0, {}, 0, 0, 0);
        }
        for (size_t i = 0; i < frame_->GetNotebook()->GetPageCount(); ++i)
            if (Page(static_cast<int>(i))->GetSessionFrame()->GetTextModes() == &tm) {
                EXPECT_TRUE(WaitForCompare(Page(static_cast<int>(i))));
            }
    }

    TempDir dir_;
    std::vector<std::unique_ptr<CFileExtensions>> retiredExtensions_;
    std::unique_ptr<CFileExtensions> extensions_;
    std::unique_ptr<vdCmdLineAppState> app_;
    std::unique_ptr<CCmdLineProcessor> processor_;
};

} // namespace vdtest
