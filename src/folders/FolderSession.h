// What the folder engine needs of its session: mode, loaded sides, folder options, stop request and the hooks
// that compare a file pair as text.
#pragma once

#include <atomic>
#include <functional>
#include <optional>

#include <wx/string.h>

#include "folders/FolderSettings.h"
#include "foundation/compare/CompareMode.h"
#include "foundation/compare/PaneNumbers.h"
#include "foundation/compare/TextIgnoreOptions.h"

class ArchivePasswordAsker;
class CDirResultNew;

// The session frame holds one; tests and headless runs make their own.
class vdFolderSession {
public:
    // iCompareMode: 1 folder, 2 three-way folder, 7 folder synchronisation.
    explicit vdFolderSession(int iCompareMode = VD_MODE_FOLDER) : m_iCompareMode(iCompareMode) {}
    virtual ~vdFolderSession() = default;

    int GetCompareMode() const { return m_iCompareMode; }
    void SetCompareMode(int iMode) { m_iCompareMode = iMode; }
    bool GetSyncMode() const { return m_iCompareMode == VD_MODE_FOLDER_SYNC; }
    bool IsThreeWay() const { return m_iCompareMode == VD_MODE_FOLDER_3WAY; }
    // The record's file name flags of sides 1, 2, 3.
    bool IsFileNameSet(int side) const { return side >= 1 && side <= 3 && m_bFileNameSet[vd::ZeroBasedOf(side)]; }
    void SetFileNameSet(int side, bool bSet)
    {
        if (side >= 1 && side <= 3)
            m_bFileNameSet[vd::ZeroBasedOf(side)] = bSet;
    }
    stFolderSettings& Settings() { return m_settings; }
    const stFolderSettings& Settings() const { return m_settings; }
    CFolderSettingsView View() { return CFolderSettingsView(&m_settings, m_iCompareMode); }

    // The session's stop request, polled by the scans and the compare per item.
    bool IsStopped() const { return m_bStopped.load(std::memory_order_relaxed); }
    void RequestStop() { m_bStopped.store(true); }
    void ClearStop() { m_bStopped.store(false); }
    const std::atomic<bool>& StopFlag() const { return m_bStopped; }

    // Text compare of the files of one row under the session's ignore options: bit 0 set when sides 1 and 2
    // are the same, bit 1 when sides 2 and 3 are; negative when it could not run. Unset: no text compare.
    std::function<int(const wxString paths[3])> CompareTextFilesT;
    // The kind of a file (1 text); negative when it cannot be told. Unset: no detection.
    std::function<int(const wxString& path)> DetectFileType;
    // The ignore options the two hooks above compare under, when they are the plain text compare's; none when
    // the hooks are unset or another's.
    std::optional<stTMSIgnoreOptions> m_textCompareOptions;

    // Whether the user hid an item: a folder (no name) or a name in a folder, on side 1..3. Unset: nothing is.
    std::function<bool(int side, const wchar_t* dir, const wchar_t* name)> IsFileHidden;

    // Sides (bits 0, 1, 2) the last build listed from archives: their files are compared by size and time only.
    unsigned char ArchiveSides() const { return m_btArchiveSides.load(); }
    void SetArchiveSides(unsigned char btSides) { m_btArchiveSides.store(btSides); }
    // Sides (bits 0, 1, 2) the last fetch listed with times to the minute only, as FTP listings give them: their
    // files' times are compared at the minute.
    unsigned char MinuteTimeSides() const { return m_btMinuteTimeSides.load(); }
    void SetMinuteTimeSides(unsigned char btSides) { m_btMinuteTimeSides.store(btSides); }
    // Sides (bits 0, 1, 2) the last fetch took from a server, listed or downloaded: their times hold whole
    // seconds at best, so their files' times are compared at the second.
    unsigned char SecondTimeSides() const { return m_btSecondTimeSides.load(); }
    void SetSecondTimeSides(unsigned char btSides) { m_btSecondTimeSides.store(btSides); }
    // Asked for a RAR archive's password while its listing wants one; none: such a listing fails.
    ArchivePasswordAsker* m_pArchiveAsker = nullptr;
    // A side's archive password known so far, and the one a listing learned. Held in memory only. Unset: none.
    std::function<wxString(int side)> ArchivePassword;
    std::function<void(int side, const wxString& password)> SetArchivePassword;

    // Remote sides are compared from their listings, not downloaded: the user's setting, for a compare by size
    // and time only. A compare that reads the files' bytes has them downloaded whatever the setting.
    bool NoDownloadMode();

    // Folder threads of the session running now; a build is refused while any runs.
    std::atomic<int> m_nFMSThreadsCounter{0};

private:
    int m_iCompareMode;
    bool m_bFileNameSet[3] = {false, false, false};
    stFolderSettings m_settings;
    std::atomic<bool> m_bStopped{false};
    std::atomic<unsigned char> m_btArchiveSides{0};
    std::atomic<unsigned char> m_btMinuteTimeSides{0};
    std::atomic<unsigned char> m_btSecondTimeSides{0};
};
