// Compared text sessions in the main frame for tests that send it commands: opening aligned sessions, a command's
// enabled state, a command that ends in a compare, and the current block of the navigator.
#pragma once

#include <string>
#include <vector>

#include "SessionPageFixture.h"
#include "app/ui/VeldaneXApp.h"
#include "config/Config.h"
#include "support/RecordingPrompt.h"
#include "text/TextModes.h"
#include "textview/Navigation.h"
#include "textview/ui/ListCtrlText3Ex.h"

namespace vdtest {

class MainFrameEditCommands : public SessionPageTest {
protected:
    // Opens a compared session of the files (named input1.txt and on, unless named) and returns its frame; null
    // when it did not compare. Aligned, unless asked for relation lines.
    vdMDIChildFrame* Open(const std::vector<std::string>& texts, const std::vector<std::string>& names = {},
                          bool relationLines = false)
    {
        std::vector<std::string> paths;
        for (std::size_t i = 0; i < texts.size(); ++i)
            paths.push_back(Write(i < names.size() ? names[i] : "input" + std::to_string(i + 1) + ".txt", texts[i]));
        StartFrame();
        // The rows most tests count are those of the aligned view, where both panes have a row for every line.
        vdConfig::Instance()->SetRelationLinesMode(relationLines);
        if (!RunCommandLine(paths))
            return nullptr;
        VeldaneXApp::StartStartupSession(frame_);
        vdSessionPage* page = Page(0);
        if (!page || !WaitForCompare(page))
            return nullptr;
        Pump();
        return page->GetSessionFrame();
    }
    // A command that changes the panes ends with a compare: wait until it has been shown. That compare
    // starts only once the frame has all its views (the bottom line views and the map list among them);
    // while it has not, the test starts the compare itself, as a refresh would.
    bool CommandAndRecompare(vdMDIChildFrame* s, int id)
    {
        s->m_bComparisonCompleted = false;
        Command(id);
        if (!s->m_bComparisonCompleted && !s->IsCompareRunning())
            s->GetTextModes()->CompareAll();
        return PumpUntil([s] { return s->m_bComparisonCompleted && !s->IsCompareRunning(); });
    }
    static int Block(vdMDIChildFrame* s, int side)
    {
        const vd::CNavigation* nav = s->GetTextModes()->GetNavigator();
        return side == 1 ? nav->GetDiffPos1(nav->GetViewMode()) : nav->GetDiffPos2(nav->GetViewMode());
    }

    // A click on the first row of a pane's list, as the mouse makes it there.
    static void PressFirstRow(CListCtrlText3Ex* list)
    {
        wxMouseEvent down(wxEVT_LEFT_DOWN);
        down.m_x = 120;
        down.m_y = list->GetRulerHeight() + 2;
        down.SetEventObject(list);
        list->ProcessWindowEvent(down);
        wxMouseEvent up(wxEVT_LEFT_UP);
        up.m_x = down.m_x;
        up.m_y = down.m_y;
        list->ProcessWindowEvent(up);
        Pump();
    }

    RecordingPrompt yes_{wxID_YES}; // merges are confirmed; end-of-list notices are recorded
};

} // namespace vdtest
