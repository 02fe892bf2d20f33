// The part of a pane session double that the panes' pair and rows come from: a pane state of a real compare, the
// pairs the views chose, and rows that are their own lines.
#pragma once

#include <vector>

#include "support/ComparedTextPair.h"
#include "textview/TextRow.h"
#include "textview/ui/TextPaneSession.h"

class StatePaneSession : public TextPaneSession {
public:
    explicit StatePaneSession(ComparedTextPair& pair)
    {
        state.mtw = &pair.session.front;
        state.file1 = state.file2 = true;
    }
    int GetViewMode() override { return state.viewMode; }
    void SetViewMode(int viewMode) override
    {
        chosenViewModes.push_back(viewMode);
        state.viewMode = viewMode;
    }
    // Every line is shown.
    int GetTextModeLineByControlItem(unsigned char, int nItem, int) override { return nItem; }
    int GetWrappedBlockBorder(int nItem, unsigned char pane, int, vd::stWrappedBlock*) override
    {
        const vd::stWrappedBlock* block = state.wrapped ? state.wrapped->Row(pane, nItem) : nullptr;
        return block ? static_cast<int>(block->nLineNum) : -1;
    }

    vd::stTextPaneState state;
    std::vector<int> chosenViewModes;
};
