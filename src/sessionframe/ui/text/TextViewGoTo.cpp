// vdTextView: going to a line and find in a text or Git session's active pane, and whether the pane commands
// can act.
#include "sessionframe/ui/text/TextView.h"
#include "sessionframe/ui/MDIChildFrame.h"

#include "text/TextModes.h"

bool vdTextView::GoToLineColumn(unsigned line, int column, const std::wstring& /*columnName*/)
{
    return m_frame.GoToLine(line, column);
}

bool vdTextView::CanUsePaneCommands()
{
    return m_frame.GetTextModes() && GetPaneState() && !m_frame.m_bSessionClosed && !m_frame.IsInProgress();
}

bool vdTextView::FindNext(const std::wstring& text, bool matchCase, bool wholeWord, bool down)
{
    CTextModes* tm = m_frame.GetTextModes();
    return tm && tm->FindNext(text, matchCase, wholeWord, down) != 0;
}
