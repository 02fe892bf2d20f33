// RecordingSession: requests kept as text, mode commands applied to the mode.
#include "session/RecordingSession.h"

#include "foundation/compare/CompareMode.h"
#include "foundation/compare/PaneNumbers.h"
#include "session/GitPathKind.h"
#include "session/ModeCommands.h"

// Records the command first, whatever comes of it, so the list also shows commands that change
// nothing. ProcessFrameCommand(30075, true) adds "queued 30075" and leaves the mode alone;
// unqueued, it adds "command 30075" and sets the mode that ModeOfCommand gives for it, if there is
// one.
void RecordingSession::ProcessFrameCommand(int iCommandId, bool bQueued)
{
    Record((bQueued ? L"queued " : L"command ") + std::to_wstring(iCommandId));
    // A mode of 0 means that the command selects no mode.
    if (const int mode = ModeOfCommand(iCommandId); mode && !bQueued)
        m_details.SetCompareMode(mode);
}

void RecordingSession::ChangeMode(int iMode)
{
    Record(L"mode " + std::to_wstring(iMode));
    m_details.SetCompareMode(iMode);
}

void RecordingSession::ResetTMSIgnoreOptions()
{
    Record(L"reset ignore");
    // Assigning a new value puts every option back to its default at once, the rule lists
    // included.
    m_details.m_stTMSIgnoreOptions = stTMSIgnoreOptions{};
}

void RecordingSession::ChangeViewMode(bool bHorizontal)
{
    Record(bHorizontal ? L"layout horizontal" : L"layout vertical");
    m_iLayout = bHorizontal ? 1 : 0;
}

void RecordingSession::SetFMSCompareMode(int iMethod)
{
    Record(L"folder method " + std::to_wstring(iMethod));
    // Kept in this class's own field, which FolderMethod() reads; the session details are not
    // told.
    m_iFolderMethod = iMethod;
}

void RecordingSession::SetRecursy(bool bRecursive)
{
    Record(bRecursive ? L"recursive" : L"not recursive");
    m_bRecursive = bRecursive;
}

void RecordingSession::SetShowMode(int iMode)
{
    Record(L"show " + std::to_wstring(iMode));
    m_nShowMode = iMode;
}

void RecordingSession::SetAddressText(int iPane, const std::wstring& wsText)
{
    // A pane outside 1 to 3 is dropped before Record, so it leaves neither a line nor a write
    // outside the three address fields. Pane 3 goes to index 2.
    if (iPane < 1 || iPane > 3)
        return;
    Record(L"address " + std::to_wstring(iPane) + L" " + wsText);
    m_address[vd::ZeroBasedOf(iPane)] = wsText;
}

void RecordingSession::ShowFileError(const std::wstring& wsPath, const std::wstring& wsReason)
{
    Record(L"cannot open " + wsPath + L": " + wsReason);
}

void RecordingSession::ShowLeftOutInput(const std::wstring& wsPath, const std::wstring& wsWhy)
{
    Record(L"left out " + wsPath + L": " + wsWhy);
}

void RecordingSession::UpdateTabCaption() { Record(L"caption"); }

void RecordingSession::AddSingleFileGitModeSession(const std::wstring& wsPath, bool bNoGUI, bool bGitDiffMode)
{
    // With both switches on, the path /a.txt gives "git single /a.txt nogui diff"; a switch that
    // is off adds nothing.
    Record(L"git single " + wsPath + (bNoGUI ? L" nogui" : L"") + (bGitDiffMode ? L" diff" : L""));
    m_details.Git().SetGitFilePath(vd::GitPathKind::ResultCommandLine, wsPath);
    m_details.SetCompareMode(VD_MODE_GIT);
}

void RecordingSession::InitReadOnlyMerge() { Record(L"read-only merge"); }

void RecordingSession::ClearGitModeOnCreate() { Record(L"not a conflict session"); }

void RecordingSession::OpenGitMode(unsigned uiGitCreationFlags)
{
    Record(L"git mode " + std::to_wstring(uiGitCreationFlags));
    m_details.SetCompareMode(VD_MODE_GIT);
    m_details.Git().SetGitCreationFlags(uiGitCreationFlags);
}
