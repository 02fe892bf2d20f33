// Archive members opened in an editor from the results: edited as extracted copies and written back into their
// archive when their editor ends, or when the window closes while it still runs.
#include <sys/stat.h>

#include <map>

#include <wx/filename.h>

#include "foundation/text/DatesAndLocales.h"
#include "duplicates/TarMemberRewrite.h"
#include "duplicates/TarMembers.h"
#include "duplicates/ui/FindDuplicatesDlg.h"
#include "duplicates/ui/FoundFileLaunch.h"
#include "duplicates/ui/TarProcess.h"
#include "foundation/paths/NativePath.h"

namespace {

// Opens an archive member as an extracted copy and puts the copy back once its editor is done.
// OpenMember checks the member against the search result, extracts it, notes the copy's size and
// time and starts an editor tracked in m_openMemberEditors. An ending editor leads to
// OnMemberEditorEnded; RestoreOpenTarFiles handles those still tracked, grouped by archive. Both
// go through WriteBackMembers, which skips untouched copies and keeps a copy on disk when it
// cannot be written back.
wxString g_sMemberEditorForTests;

bool StatOf(const wxString& path, std::uint64_t& size, std::int64_t& timeNs)
{
    struct stat st {};
    if (::stat(korta_util::PathToNative(path).c_str(), &st) != 0)
        return false;
    size = static_cast<std::uint64_t>(st.st_size);
    // Nanoseconds let a second save within the same second still show as a change, where the file
    // system records them. 2 s and 5 ns become 2000000005; widening before the multiplication
    // keeps it in 64 bits.
    timeNs = static_cast<std::int64_t>(st.st_mtim.tv_sec) * 1000000000 + st.st_mtim.tv_nsec;
    return true;
}

// The editor members open in: one whose end can be heard, so that the copy goes back only once edited.
wxString MemberEditor()
{
    if (!g_sMemberEditorForTests.empty())
        return g_sMemberEditorForTests;
    // The first installed entry wins, so the order of kFoundFileEditors is the order of
    // preference.
    for (const char* editor : kFoundFileEditors)
        if (FoundFileProgramInstalled(editor))
            return editor;
    return wxString();
}

} // namespace

// An empty program brings back the normal choice from kFoundFileEditors.
void vdxFindDuplicatesDlg::SetMemberEditorForTests(const wxString& program) { g_sMemberEditorForTests = program; }

void vdxFindDuplicatesDlg::OpenMember(const stDupFileData& f)
{
    const wxString editor = MemberEditor();
    if (editor.empty()) {
        Message(wxString::Format(_("%s lies inside an archive and opens only in an editor, and none is installed."),
                                 f.sFilePath));
        return;
    }
    stTempTarFileData member;
    wxString error;
    static unsigned opened = 0;
    // The counter gives each attempt its own folder, edit-0, edit-1 and so on, so members of the
    // same name from two archives do not overwrite each other's copies.
    const wxString folder = OpenedMembersFolder() + wxString::Format("/edit-%u", opened++);
    // The order matters: the path is split first, the member is compared with the search result
    // before it is extracted, and the copy is measured last, before an editor can touch it. A step
    // that fails without filling error gets the general message below.
    if (!SplitTarMemberPath(f.sFilePath, member.sTarPath, member.sRelativeFilePath) ||
        CheckFoundMember(f.sFilePath, f.ullFileSize, korta_util::UnixSeconds(f.dtDateModificationTime)) != FoundFileState::Same ||
        !ExtractTarMember(member.sTarPath, member.sRelativeFilePath, folder, member.sTempFilePath, error) ||
        !StatOf(member.sTempFilePath, member.ullExtractedSize, member.llExtractedTimeNs)) {
        Message(error.empty() ? wxString::Format(_("%s has changed or is no longer there."), f.sFilePath) : error);
        return;
    }
    // Two baselines are kept: these values tell later whether the member in the archive changed,
    // the extracted size and time whether the copy was edited.
    member.ullMemberSize = f.ullFileSize;
    member.llMemberModified = korta_util::UnixSeconds(f.dtDateModificationTime);
    auto* process = new TarProcess(this, member);
    if (!LaunchOnFoundFile(editor, member.sTempFilePath, process)) {
        // No editor runs, so nothing will report an end for this process; it and the unused copy
        // are cleared away here.
        delete process;
        wxRemoveFile(member.sTempFilePath);
        Message(wxString::Format(_("%s could not be started."), editor));
        return;
    }
    m_openMemberEditors.push_back(process);
}

// Replaces all edited members of one archive in a single rewrite. Failures are appended to
// sFailures, so text already in it on entry also makes the result false.
bool vdxFindDuplicatesDlg::WriteBackMembers(const wxString& sArchive, const std::vector<stTempTarFileData>& members,
                                            wxString& sFailures)
{
    TarMemberEdits edits;
    std::vector<const stTempTarFileData*> changed;
    for (const stTempTarFileData& m : members) {
        std::uint64_t size = 0;
        std::int64_t timeNs = 0;
        if (!StatOf(m.sTempFilePath, size, timeNs))
            continue; // nothing left to write back
        // Both values must match: an edit that keeps the length at 10 bytes still differs in time.
        if (size == m.ullExtractedSize && timeNs == m.llExtractedTimeNs) {
            wxRemoveFile(m.sTempFilePath); // never changed: the archive stays as it is
            continue;
        }
        // Someone else changed the member meanwhile: the edited copy must not silently win.
        if (CheckFoundMember(sArchive + "/" + m.sRelativeFilePath, m.ullMemberSize, m.llMemberModified) !=
            FoundFileState::Same) {
            sFailures += "\n" + wxString::Format(_("%s changed in its archive meanwhile; your edits are kept in %s"),
                                                 m.sRelativeFilePath, m.sTempFilePath);
            continue;
        }
        edits.replace[m.sRelativeFilePath] = m.sTempFilePath;
        changed.push_back(&m);
    }
    if (edits.replace.empty())
        return sFailures.empty();
    wxString error;
    if (!RewriteTarMembers(sArchive, edits, error)) {
        // The rewrite stands or falls as a whole, so each member in it is reported, and its copy
        // stays as the place where the edits are kept.
        for (const stTempTarFileData* m : changed)
            sFailures += "\n" + error + " " + wxString::Format(_("Your edits are kept in %s"), m->sTempFilePath);
        return false;
    }
    for (const stTempTarFileData* m : changed)
        wxRemoveFile(m->sTempFilePath);
    return sFailures.empty();
}

void vdxFindDuplicatesDlg::OnMemberEditorEnded(TarProcess* editor)
{
    // This drops just the pointer from the list; the process object is still read below.
    std::erase(m_openMemberEditors, editor);
    const stTempTarFileData& m = editor->Member();
    wxString failures;
    if (!WriteBackMembers(m.sTarPath, {m}, failures))
        Message(_("An edited member could not be written back into its archive:") + failures);
}

// Writes back what the running editors have saved so far. Two members open from one archive end up
// in the same entry of byArchive and cost one rewrite instead of two.
void vdxFindDuplicatesDlg::RestoreOpenTarFiles()
{
    std::map<wxString, std::vector<stTempTarFileData>> byArchive;
    for (TarProcess* editor : m_openMemberEditors) {
        byArchive[editor->Member().sTarPath].push_back(editor->Member());
        editor->Detach();
    }
    m_openMemberEditors.clear();
    wxString failures;
    for (const auto& [archive, members] : byArchive)
        WriteBackMembers(archive, members, failures);
    if (!failures.empty())
        Message(_("An edited member could not be written back into its archive:") + failures);
}
