// What a session record asks of the session frame that owns it, so the record needs no window.
#pragma once

#include <memory>
#include <string>

#include "session/OwnedController.h"
#include "session/TextCompareTarget.h"

class CBinModes;
class CDirModes;
class vdSessionDetails;
class vdTableReviewFrame;
namespace vd {
class SessionContext;
}

// The session frame implements this; the command-line stand-in and tests use their own.
class vdSessionFrameLink {
public:
    virtual ~vdSessionFrameLink() = default;

    // The record the frame holds now (the one the frame reads encodings from).
    virtual vdSessionDetails* GetSessionDetails() = 0;
    // The session as engine code sees it (change lists are made for it); null when there is none.
    virtual vd::SessionContext* GetSessionContext() { return nullptr; }
    // The frame's own copy of compare object 1..3 and of the column data of slot 1..3.
    virtual void SetObjectFile(int /*slot*/, const std::wstring& /*text*/) {}
    virtual void SetColumnsData(int /*slot*/, const std::wstring& /*text*/) {}

    // Git conflict session (not a single-file one); a single-file Git session.
    virtual bool IsGitConflictMode() const { return false; }
    virtual bool IsSingleFileGitMode() const { return false; }
    // A compare or other long operation of the session is running.
    virtual bool IsInProgress() const = 0;
    // The toolbar stays usable while the session compares (the frame's m_bEnToolbarOnComp).
    virtual bool IsToolbarEnabledOnCompare() const { return true; }
    // Panes back in their first, second, third order.
    virtual void ResetPaneOrder() {}
    // The main frame opens the session's Git mode with these creation flags.
    virtual void OpenGitMode(unsigned /*uiGitCreationFlags*/) {}

    // The controllers of the session's modes, made for this frame when the record asks; the record owns them.
    // A frame whose program has no such mode answers null. Text: bThreeWay 1 for the three-way controller.
    virtual std::unique_ptr<vdTextCompareTarget> CreateTextModes(int /*bThreeWay*/) { return nullptr; }
    // Folder: two-way or three-way (b3Way), or the synchronisation controller (bSync).
    virtual vdOwnedController<CDirModes> CreateDirModes(int /*b3Way*/, int /*bSync*/)
    {
        return vdNoController<CDirModes>();
    }
    // Binary: kind 0 the fast compare, 1 the smart one.
    virtual vdOwnedController<CBinModes> CreateBinModes(int /*iKind*/) { return vdNoController<CBinModes>(); }
    // What the table controller's Git review works through; null without windows.
    virtual vdTableReviewFrame* TableReviewFrame() { return nullptr; }
};
