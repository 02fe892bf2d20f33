// The archive side of a folder session: each archive pane's private unpack folder, the items of the archive
// brought onto disk there for an open, a compare or a merge, and the password each pane learned.
#pragma once

#include <array>
#include <cstdint>
#include <map>
#include <optional>
#include <memory>
#include <mutex>
#include <vector>

#include <wx/string.h>

#include "archives/MergeOperations.h"
#include "archives/TarUntar.h"
#include "archives/UnzipZip.h"

class vdArchivePanes {
public:
    vdArchivePanes();
    // Removes the unpack folders with what they hold.
    ~vdArchivePanes();
    vdArchivePanes(const vdArchivePanes&) = delete;
    vdArchivePanes& operator=(const vdArchivePanes&) = delete;

    // What pane 1, 2 or 3 shows: an archive of the kind (the program's archive type codes) at the path, or a
    // folder (kind 0). A pane that changes its archive loses its password.
    void SetPane(int pane, unsigned long ulKind, const wxString& sArchivePath);
    unsigned long Kind(int pane) const;
    wxString ArchivePath(int pane) const;
    // Asked for a zip or RAR password while an extraction wants one; none: such a member fails.
    void SetPasswordAsker(ArchivePasswordAsker* pAsker) { m_pAsker = pAsker; }

    // Makes the pane's unpack folder (bClear 0: kept with what it holds when it is there) or removes it. 1 when
    // the folder is there after a make; 0 for a pane that is no archive, a removal, or a folder that cannot be made.
    int PrepareUnArcFolder(int nFrame, int bClear);
    // The pane's unpack folder (no "/" at its end) once prepared; empty before.
    wxString UnpackFolder(int pane) const;
    // Where merges into the pane's archive write until it is written anew; empty before the first merge. Every
    // pane showing the same archive shares it.
    wxString MergeFolder(int pane) const;

    // The pane's password, held in memory for the session only. These two may be called from a compare's
    // worker while the window thread extracts.
    void SetArchivePassword(int iFrameNum, const wxString& wsPassword);
    wxString ArchivePassword(int pane) const;

    // Brings the item sName, which the folder result shows in the folder szPathToInclude (the archive's path
    // followed by the folder inside it) of pane nFrame's archive, onto disk. bForDirMerge 0: extracts it (a
    // folder with what it holds) and sUnPath is its path; else nothing is extracted and sUnPath is where a merge
    // is to write it in the pane's merge folder, its folders made (never for a RAR archive). sPathToClean (may
    // be null) receives the folder the caller may remove afterwards. For a pane that is no archive: 1 and sUnPath
    // unchanged. 0 when the item cannot be brought there (LastError says why): then sUnPath is unchanged and
    // *sPathToClean empty. A member saved or merged into since the archive was last written is taken out as
    // that copy, through whichever pane showing the archive it was changed.
    int PrepareForChangingArchive(int nFrame, const wxString& sName, wxString& sUnPath,
                                  const wxString& szPathToInclude, int bForDirMerge, wxString* sPathToClean);
    // Queues the deletion of the item sName of the folder sFolder (as the folder result shows it) of pane
    // nFrame's archive, as it is shown; false for a pane whose archive cannot be written or an item that would
    // not lie inside it. May be called from a run's worker.
    bool QueueArchiveDelete(int nFrame, const wxString& sFolder, const wxString& sName);
    // The changes queued and not yet written.
    std::vector<stMergeOperations> PendingChanges() const;
    // Deletions queued, files merged in, or copies taken out and changed since, that no archive holds yet.
    bool HasPendingChanges() const;
    // The same for the pane's archive alone, through whichever pane showing it they were made. While true the
    // pane's folders hold the only copy of those changes: the pane must not turn to another input.
    bool HasUnwrittenChanges(int pane) const;
    // After a write that left changes unwritten: the panes that must go on showing their archive rather than
    // turn to `next` (what each pane is to show; empty for nothing), as they hold changes nothing else keeps.
    // A pane that goes on showing the archive holds them for every pane that showed it, but for copies saved in
    // another pane's own unpack folder that no merge folder could take.
    std::vector<int> PanesThatMustStay(const std::array<wxString, 3>& next) const;
    // Writes every zip and jar archive, then every tar-family archive, with queued changes, merged files or
    // changed copies anew; what was written leaves the queue and the merge folder, what failed stays (LastError
    // says why). The session's status bar follows the bytes deleted and added. True when nothing failed.
    bool AddToArchive();

    // Classifies one change against the panes' archives (sZipName: the archive being written); 0 when it
    // concerns none of them.
    int IsMergeOperationsItemToAdd(const wxString& sZipName, wxString& sPathFrom, wxString& sPathTo,
                                   wxString& sFileName, wxString& sFileNameShort, unsigned char& btMode) const;
    // Classifies every queued change for the archive being written and stores it so, with the size of the item
    // it concerns; the sizes of those that touch an archive, and of what goes in from outside, are added to
    // dwSize. Changes out of that archive into another add nothing. Both measure members with the reader of
    // the archive that holds them.
    int GetMergeOperationsDetails(const wxString& sZipName, std::uint64_t& dwSize);
    int GetMergeOperationsDetailsForTar(const wxString& sTarName, std::uint64_t& dwSize);
    // The session whose status bar shows the writing; none before.
    void SetSessionId(int iSessionId) { m_iSessionId = iSessionId; }

    // Removes every unpack folder of the session.
    void RemoveTempArchiveFolders();
    // A file below an unpack folder of this run that no write of an archive takes any more: its session closed
    // or removed the folder, or its pane no longer notes it as a copy (another archive shown, the member
    // deleted). A save into it would be lost. False for every other file. Called on the window thread.
    static bool IsAbandonedCopy(const wxString& sPath);
    // Why a save into such a copy is refused, naming the file: the first words of every message about it.
    static std::wstring AbandonedCopyReason(const std::wstring& sPath);
    // A save about to go into such a copy: the reason, and whether to save under another name (true on Yes).
    static bool AskToSaveElsewhere(const std::wstring& sPath);
    const wxString& LastError() const { return m_sLastError; }

private:
    // A file taken out into the unpack folder, as it was on disk once taken out.
    struct CopyStamp {
        std::int64_t size = 0;
        std::int64_t mtimeSec = 0;
        std::int64_t mtimeNsec = 0;
        std::uint64_t inode = 0;
        bool operator==(const CopyStamp&) const = default;
    };
    struct Pane {
        unsigned long kind = 0;
        wxString archive;
        wxString unpack;
        wxString merged;
        wxString password;
        // Which archive shown in the session the pane shows: each gets an unpack folder of its own, so that a
        // copy an editor still holds of another archive's member never becomes this archive's copy.
        unsigned shown = 0;
        // The copies taken out, by their path below the unpack folder: one saved since (from the text view or
        // another editor) goes into the archive as a merged file does; one only opened never does.
        std::map<wxString, CopyStamp> copies;
    };
    Pane* At(int pane);
    const Pane* At(int pane) const;
    // Both panes show one archive (a pane that is no archive shows none).
    static bool SameArchive(const Pane& a, const Pane& b);
    // The merge folder of the panes showing the pane's archive, when one is there; empty else.
    wxString SharedMergeFolder(const Pane& p) const;
    // The session's own folder in the temporary folder (0700), made on first need; empty when it cannot be.
    wxString SessionFolder();
    int Fail(const wxString& sWhy);
    // A merge folder holding a file; false for none.
    static bool HasMergedFiles(const wxString& sMerged);
    // The stamp of a plain file; none for anything else or nothing there.
    static std::optional<CopyStamp> StampOf(const wxString& sPath);
    // The merge folder of the pane's archive, made on first need (or the one another pane showing the archive
    // made); empty when it cannot be.
    wxString MergeFolderOf(Pane& p);
    // The stamps of the plain files of the item (a file, or a folder with what it holds) below the unpack folder.
    static std::map<wxString, CopyStamp> StampsBelow(const wxString& sUnpack, const wxString& sItem);
    // Notes every file the extraction of the item wrote into the unpack folder; `before` holds the item's
    // files as they were before it.
    void RecordCopies(Pane& p, const wxString& sItem, const std::map<wxString, CopyStamp>& before);
    bool HasChangedCopies(const Pane& p) const;
    // Puts each copy changed since it was taken out, through any pane showing the pane's archive, into the merge
    // folder at its own path, so that the next write of the archive takes it; of two saves of one member the
    // later goes there. False with the reason when one cannot be put there.
    bool TakeChangedCopies(Pane& p, wxString& sError);
    // Puts what the merge folder holds of the item just taken out over the archive's bytes in the unpack folder,
    // and drops those files from `before` so that they are noted as copies; false with the reason when one
    // cannot be put there.
    bool PutBackPendingCopies(Pane& p, const wxString& sItem, std::map<wxString, CopyStamp>& before,
                              wxString& sError);
    void ForgetCopies(Pane& p);
    // Removes a file or a folder with what it holds from the merge folder; nothing there is no fault.
    static void RemoveMergedItem(const wxString& sPath);
    // Writes the pane's archive anew from the queue and the files of sFolder (none when empty).
    bool Rewrite(const Pane& p, const wxString& sFolder, const std::vector<stMergeOperations>& queue, wxString& sError);
    // The item's path inside the pane's archive, from the folder the result shows it in; none when it would
    // not lie inside.
    std::optional<wxString> MemberOf(const Pane& p, const wxString& sFolder, const wxString& sName) const;
    // The bytes of the member (of everything below a folder) of a pane's archive; 0 when unknown.
    std::int64_t MemberSize(const wxString& sArchive, const wxString& sMember) const;

    std::array<Pane, 3> m_panes;
    mutable std::mutex m_passwordLock;
    mutable std::mutex m_queueLock;
    // Extractions and writes of the archives may run on a run's worker.
    mutable std::mutex m_copiesLock;
    std::vector<stMergeOperations> m_queue;
    unsigned m_nShown = 0;
    wxString m_sSessionFolder;
    std::unique_ptr<CUnzipZip> m_pUnzipZip;
    std::unique_ptr<vdxTarUntar> m_pTarUntar;
    ArchivePasswordAsker* m_pAsker = nullptr;
    wxString m_sLastError;
    int m_iSessionId = -1;
};
