// Files changed on disk: the times a session keeps of its inputs, the check that offers a changed file for
// reload, and the reload itself.
#include <cstddef>
#include <algorithm>
#include <array>
#include <utility>
#include <cstdint>
#include <iterator>
#include <memory>
#include <mutex>

#include <wx/defs.h>
#include <wx/filefn.h>
#include <wx/filename.h>
#include <wx/intl.h>

#include "foundation/text/DatesAndLocales.h"
#include "foundation/compare/CompareMode.h"
#include "foundation/compare/PaneNumbers.h"
#include "foundation/files/FileTests.h"
#include "foundation/paths/PathHelpers.h"
#include "foundation/services/AppServices.h"
#include "foundation/services/ForbidChangeDetection.h"
#include "model/MainTextWrapper.h"
#include "session/ChangeDetect.h"
#include "session/CompareSession.h"
#include "session/SessionDetails.h"
#include "table/TableMode.h"

namespace {

// The modification time of a file or folder, 0 when it cannot be read.
std::time_t ModificationTime(const std::wstring& path)
{
    const wxDateTime t = wxFileName(path).GetModificationTime();
    return static_cast<std::time_t>(korta_util::UnixSeconds(t));
}

bool InputExists(const std::wstring& path, bool bFolder)
{
    return bFolder ? wxDirExists(path) : wxFileExists(path);
}

// Stores the time and size read now as the slot's.
void Record(vdSessionDetails& d, std::size_t slot, std::time_t time, std::uint64_t size)
{
    d.m_tFileDate[slot] = time;
    d.m_fileSizeAt[slot] = {time, size};
}

// Whether the file read now differs from the one recorded: another time, or the same time with another size
// (a copy that kept its source's time). A side never recorded has not changed.
bool ChangedSince(const vdSessionDetails& d, std::size_t slot, std::time_t time, std::uint64_t size)
{
    const std::time_t stored = d.m_tFileDate[slot];
    if (stored == 0)
        return false;
    const vdSessionDetails::stRecordedSize& recorded = d.m_fileSizeAt[slot];
    return time != stored || (recorded.at == stored && recorded.size != size);
}

// What one side's watched file holds now: its time and size, and whether they differ from the recorded ones.
struct stInputNow {
    bool present = false;
    std::time_t time = 0;
    std::uint64_t size = 0;
    bool changed = false;
};

// Each side's watched file as it is now; a side without an existing input is not present.
std::array<stInputNow, 3> InputsNow(const vdCompareSession& session, const vdSessionDetails& d, bool bFolders)
{
    std::array<stInputNow, 3> inputs{};
    for (int side = 1; side <= 3; ++side) {
        const std::wstring path = session.GetWatchedPath(side);
        if (path.empty() || !InputExists(path, bFolders))
            continue;
        stInputNow& in = inputs[static_cast<std::size_t>(vd::ZeroBasedOf(side))];
        in.present = true;
        in.time = ModificationTime(path);
        in.size = korta_util::VD_GetFileSize(path.c_str());
        in.changed = ChangedSince(d, static_cast<std::size_t>(vd::ZeroBasedOf(side)), in.time, in.size);
    }
    return inputs;
}

} // namespace

std::wstring vd::ChangedFileMessage(const std::wstring& path)
{
    std::wstring message;
    for (std::size_t i = 0; i < path.size(); ++i) {
        message += path[i];
        if ((i + 1) % kChangedFileLineChars == 0 && i + 1 < path.size())
            message += L'\n';
    }
    return message + L"\n\n" +
           _("has been changed by another application.\n\nDo you want to reload it?").ToStdWstring();
}

std::wstring vdCompareSession::GetWatchedPath(int side) const
{
    if (!m_pSessionDetails || side < 1 || side > 3)
        return {};
    const vdSessionDetails& d = *m_pSessionDetails;
    if (!d.IsFileNameSet(side) || d.GetFileName(side).empty())
        return {};
    if (d.m_wNonTXT[static_cast<std::size_t>(vd::ZeroBasedOf(side))] != 0 && !d.GetNonTXTName(side).empty())
        return d.GetNonTXTName(side);
    return korta_util::AddRemoveSlashes(wxString(d.GetFileName(side)), 0, 0).ToStdWstring();
}

void vdCompareSession::StoreWatchedTimes()
{
    for (int side = 1; side <= 3; ++side)
        RecordWatchedTime(side);
}

void vdCompareSession::RecordWatchedTime(int side)
{
    if (!m_pSessionDetails)
        return;
    const std::wstring path = GetWatchedPath(side);
    if (!path.empty() && (wxFileExists(path) || wxDirExists(path)))
        Record(*m_pSessionDetails, static_cast<std::size_t>(vd::ZeroBasedOf(side)), ModificationTime(path),
               korta_util::VD_GetFileSize(path.c_str()));
}

void vdCompareSession::RecordTimesOnRead()
{
    const vd::AppServices* app = vd::GetAppServices();
    if (!(app && app->m_bForbidDetectFileOnChage))
        DateFilesOnRefresh(0, 1, 1, 0);
}

int vdCompareSession::AnswerChangedFilePrompt(ChangedFileAnswer answer)
{
    const bool every = answer == ChangedFileAnswer::All || answer == ChangedFileAnswer::None;
    if (every)
        StoreWatchedTimes();
    m_bAll = every ? 1 : 0;
    return answer == ChangedFileAnswer::Yes || answer == ChangedFileAnswer::All ? wxID_OK : wxID_CANCEL;
}

bool vdCompareSession::IsGitLikeForChanges() const
{
    if (IsGitMode(0) || IsGitReviewMode() || IsGitConflictMode() || IsGitDiffMode() || IsGitVersionMode())
        return true;
    const vdSessionDetails& d = *m_pSessionDetails;
    return d.IsBSModes() && (d.Git().GetGitReviewMode() || d.Git().GetGitDiffMode(false) || d.Git().GetGitVersionMode());
}

int vdCompareSession::AskToReloadChangedFile(int, const std::wstring&)
{
    return AnswerChangedFilePrompt(ChangedFileAnswer::No);
}

void vdCompareSession::ReloadChangedSide(int side)
{
    // A table side is read again whole: its changes not yet saved go with the table they were made in.
    if (CTableMode* tables = korta_util::IsTableMode(GetCompareMode()) ? m_pSessionDetails->GetTableMode() : nullptr) {
        if (side == 1 || side == 2) {
            tables->m_TableWrapper.ResetConvertToUTF8(static_cast<unsigned char>(vd::ZeroBasedOf(side)));
            tables->DropUnsavedChanges(static_cast<unsigned char>(side));
        }
        return;
    }
    vdTextCompareTarget* text = GetTextMode();
    CMainTextWrapper* mtw = text ? text->GetMTW() : nullptr;
    if (!mtw)
        return;
    // Input 2 of a three-way session is held twice: opposite input 1 and opposite input 3.
    const bool three = GetCompareMode() == VD_MODE_TEXT_3WAY;
    if (side == 1)
        mtw->ResetConvertToUTF8(0);
    if (side == 2) {
        mtw->ResetConvertToUTF8(1);
        if (three)
            mtw->ResetConvertToUTF8(2);
    }
    if (side == 3)
        mtw->ResetConvertToUTF8(3);
    // A document is converted again into the text file the slot already works on.
    vdSessionDetails& d = *m_pSessionDetails;
    const auto slot = static_cast<unsigned char>(side);
    if (d.m_wNonTXT[slot - 1u] != 0) {
        const std::wstring textFile = d.GetFileName(side);
        d.IsNonTXTOpened(slot, d.m_wNonTXT[slot - 1u], true, textFile.c_str(), true, false, nullptr, 0, nullptr,
                         nullptr, false);
    }
    // The loaded file still maps what was on disk before; the next compare opens the file anew.
    text->SetInputFile(side, std::wstring());
    text->DropInputChanges(side);
}

int vdCompareSession::DateFilesOnRefresh(int bDirModes, int bOpen, int bRefresh, int /*bForceToUpdate*/)
{
    if (m_bSkipDateFilesOnRefresh)
        return 1;
    if (!m_pSessionDetails)
        return 0;
    vdSessionDetails& d = *m_pSessionDetails;
    // Recording only runs on the compare worker as files are opened and never asks, so it leaves the
    // application's state alone.
    const bool mayAsk = !bDirModes && !bOpen && !IsGitLikeForChanges();
    // What the session reads or writes now is what the file holds: a save question left unanswered is settled.
    if (bOpen)
        std::fill(std::begin(m_bWriteUnconfirmed), std::end(m_bWriteUnconfirmed), false);
    // The application's other checks wait while this one may show its question (activation events arrive
    // while a modal dialog is up).
    std::unique_ptr<vd::ForbidChangeDetection> hold;
    // Asking runs a modal loop on the window thread, which may check again: only recording takes the lock.
    std::unique_lock<std::mutex> recording(m_recordTimesLock, std::defer_lock);
    if (mayAsk)
        hold = std::make_unique<vd::ForbidChangeDetection>();
    else
        recording.lock();
    // The sides changed since their times were stored, with the times read now; a side never recorded is only
    // recorded.
    const std::array<stInputNow, 3> inputs = InputsNow(*this, d, bDirModes != 0);
    bool changed[3] = {};
    for (std::size_t slot = 0; slot < inputs.size(); ++slot) {
        changed[slot] = mayAsk && inputs[slot].changed;
        if (inputs[slot].present && !changed[slot])
            Record(d, slot, inputs[slot].time, inputs[slot].size);
    }
    // Nothing is read again before every side is answered: the sides to reload, bit 1 side 1 to bit 4 side 3.
    unsigned char reload = 0;
    bool all = false, every = false;
    for (int side = 1; side <= 3 && !every; ++side) {
        const auto slot = static_cast<std::size_t>(vd::ZeroBasedOf(side));
        if (!changed[slot])
            continue;
        m_bAll = 0;
        const bool yes = AskToReloadChangedFile(side, GetWatchedPath(side)) == wxID_OK;
        // All and None answer for every side; All reads again the sides changed, no other.
        every = m_bAll != 0;
        all = yes && every;
        for (int other = side; other <= 3; ++other)
            if (other == side ? yes : all && changed[static_cast<std::size_t>(vd::ZeroBasedOf(other))])
                reload |= static_cast<unsigned char>(1u << vd::ZeroBasedOf(other));
        // The time read now is the one asked about: the same change is not asked about again.
        Record(d, slot, inputs[slot].time, inputs[slot].size);
    }
    if (reload == 0)
        return 1;
    // A table side is read again whole, and so is the other one by the compare after: the other side's changes
    // are asked about before anything is dropped. A Cancel keeps every change and the times just read: the change
    // has been asked about, and Refresh still reads it.
    if (korta_util::IsTableMode(GetCompareMode()) && !SettleTableChanges(static_cast<unsigned char>(~reload & 3u)))
        return 1;
    for (int side = 1; side <= 3; ++side)
        if (reload & (1u << vd::ZeroBasedOf(side)))
            ReloadChangedSide(side);
    // All refreshes at once; a reload asked about by a refresh command leaves the compare to it.
    if (all || (!bDirModes && bRefresh))
        RefreshAfterReload();
    return 1;
}

int vdCompareSession::InputSideOf(const std::wstring& path) const
{
    const wxFileName target(path);
    for (int side = 1; side <= 3 && !path.empty() && m_pSessionDetails; ++side) {
        const std::wstring watched = GetWatchedPath(side);
        if (watched.empty())
            continue;
        const std::wstring working = m_pSessionDetails->GetFileName(side);
        if (wxFileName(watched).SameAs(target) || (!working.empty() && wxFileName(working).SameAs(target)))
            return side;
    }
    return 0;
}

void vdCompareSession::RecordInputTime(const std::wstring& path)
{
    // Compare workers open their files at once.
    const std::lock_guard<std::mutex> recording(m_recordTimesLock);
    if (const int side = InputSideOf(path)) {
        RecordWatchedTime(side);
        m_bWriteUnconfirmed[vd::ZeroBasedOf(side)] = false;
    }
}

bool vdCompareSession::MayWriteOverInput(const std::wstring& path)
{
    // Of the Git sessions only a conflict session writes a file it read: the merged file Git waits for. The others
    // write the versions Git handed over, which no other program works on.
    if (!m_pSessionDetails || path.empty() || (IsGitLikeForChanges() && !IsGitMode(1)))
        return true;
    vdSessionDetails& d = *m_pSessionDetails;
    const int side = InputSideOf(path);
    if (side == 0)
        return true;
    const auto target = static_cast<std::size_t>(vd::ZeroBasedOf(side));
    // Read again by an earlier answer of this command, the side's file is what the session shows next: what it
    // would write now is the table or text that answer threw away.
    if (m_uReadAgainBySave & (1u << target))
        return false;
    const std::array<stInputNow, 3> inputs = InputsNow(*this, d, false);
    if (!inputs[target].changed && !m_bWriteUnconfirmed[target])
        return true;
    int answer = 0;
    {
        vd::ForbidChangeDetection hold;
        m_bAll = 0;
        answer = AskToReloadChangedFile(side, GetWatchedPath(side));
    }
    // The change has been asked about, so coming back to the session does not ask again; a save not answered
    // still asks until the file is written or read again.
    Record(d, target, inputs[target].time, inputs[target].size);
    m_bWriteUnconfirmed[target] = answer != wxID_OK && answer != wxID_CANCEL;
    if (answer == wxID_CANCEL)
        return true;
    if (answer != wxID_OK)
        return false;
    // The file is read again in place of what the session would have written; All reads every changed input.
    const bool all = m_bAll != 0;
    for (int s = 1; s <= 3; ++s) {
        const auto slot = static_cast<std::size_t>(vd::ZeroBasedOf(s));
        if (s == side || (all && inputs[slot].changed)) {
            Record(d, slot, inputs[slot].time, inputs[slot].size);
            ReloadChangedSide(s);
            if (m_nSaveCommands > 0)
                m_uReadAgainBySave |= 1u << slot;
        }
    }
    if (m_nSaveCommands > 0)
        m_bRefreshAfterSave = true;
    else
        RefreshAfterReload(true);
    return false;
}

void vdCompareSession::BeginSaveCommand() { ++m_nSaveCommands; }

void vdCompareSession::EndSaveCommand()
{
    if (m_nSaveCommands == 0 || --m_nSaveCommands > 0)
        return;
    m_uReadAgainBySave = 0;
    // Every question of the command has been answered: the compare queued now runs before anything else.
    if (std::exchange(m_bRefreshAfterSave, false))
        RefreshAfterReload(true);
}

bool vdCompareSession::CheckActiveSessionDates()
{
    const vd::AppServices* app = vd::GetAppServices();
    if (!app || !app->m_bDetectFileOnChange || app->m_bForbidDetectFileOnChage || !m_pSessionDetails)
        return false;
    // A running compare reads the files and records their times itself; a closed session asks nothing.
    if (in_progress || IsCompareRunning() || m_bSessionClosed)
        return false;
    return DateFilesOnRefresh(m_pSessionDetails->IsDSModes(), 0, 1, 0) != 0;
}
