// A compare session as the pane lists and the maps see it: a real compare's data, the lists it made, and a
// record of the controller steps the windows asked for.
#pragma once

#include <utility>
#include <vector>

#include "StatePaneSession.h"
#include "support/ComparedTextPair.h"
#include "textview/TextRow.h"
#include "textview/ui/ListCtrlText3Ex.h"
#include "textview/ui/TextSideViewSession.h"
#include "textview/ui/TextPaneSession.h"

// Answers the windows' questions from plain public fields and records their requests in vectors
// and counters. A test fills in the lists, sets the fields, drives a window and then reads the
// records. Most requests are only noted, but a change of pane also takes effect, so later
// questions see the new active view.
class TestTextViewSession : public StatePaneSession, public TextSideViewSession {
public:
    // Keeps pointers into the pair, which must therefore outlive the session.
    explicit TestTextViewSession(ComparedTextPair& pair) : StatePaneSession(pair) { state.result12 = &pair.result; }
    const vd::stTextPaneState* GetPaneState() override { return busy ? nullptr : &state; }
    int GetScrollColumns(int) override { return 0; }
    const stSelDrawParams* GetRowSelection(int, int) override { return nullptr; }
    // Panes count from 1; other numbers, and panes whose list is not set, give null.
    CListCtrlText3Ex* GetPaneList(int pane) override { return pane >= 1 && pane <= 3 ? lists[pane - 1] : nullptr; }
    bool SyncVerticalScroll() override { return sync; }
    void SetActivePane(int pane) override { activeView = pane; }
    int GetActiveView() override { return activeView; }
    // Unlike SetActivePane, this leaves a record, so a test can tell a real switch from a click in
    // the active pane. The view mode is written directly and does not appear in chosenViewModes.
    void SwitchPanes(int pane, int pair) override
    {
        switches.emplace_back(pane, pair);
        activeView = pane;
        state.viewMode = pair;
    }
    void SetBottomLine(int pane, int row) override { bottomLines.emplace_back(pane, row); }
    void SetActiveLine(int row, int pair) override { activeLines.emplace_back(row, pair); }
    void WheelScrollPane(int pane, bool bRight, int lines) override { wheelSteps.push_back({pane, bRight, lines}); }
    void UpdateRelPanes() override { ++relPaneUpdates; }
    // Pane and pair are ignored: a listed line counts as merged on both sides.
    bool IsMergedLine(int, int, int realLine) override
    {
        for (int line : mergedLines)
            if (line == realLine)
                return true;
        return false;
    }
    void ToggleScaledMap() override { ++toggles; }
    bool HasSessionRecord() override { return true; }
    bool PanesSideBySide() override { return vertical; }
    int GetHScrollBarHeight() override { return 15; }
    void MoveRelPane(CRelPane*, bool) override { ++relPaneMoves; }
    vd::SplitButtonStyle GetSplitButtonStyle(bool) override { return splitStyle; }

    // Borrowed pointers, set by the test.
    CListCtrlText3Ex* lists[3] = {nullptr, nullptr, nullptr};
    bool busy = false;
    bool sync = true;
    int activeView = 1;
    std::vector<std::pair<int, int>> switches, bottomLines, activeLines;
    struct WheelStep {
        int pane;
        bool right;
        int lines;
    };
    std::vector<WheelStep> wheelSteps;
    std::vector<int> mergedLines;
    int relPaneUpdates = 0;
    int toggles = 0;
    bool vertical = true;
    int relPaneMoves = 0;
    vd::SplitButtonStyle splitStyle = vd::SplitButtonStyle::None;
};
