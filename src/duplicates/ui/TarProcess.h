// The editor of one archive member opened from the results: the member is edited as an extracted copy, and when
// the editor ends the window writes that copy back into its archive.
#pragma once

#include <cstdint>

#include <wx/process.h>
#include <wx/string.h>

class vdxFindDuplicatesDlg;

// An extracted member: its copy, its archive and its path inside it, and the copy's size and time when it was
// extracted, which tell whether the editor changed it.
struct stTempTarFileData {
    wxString sTempFilePath;
    wxString sTarPath;
    wxString sRelativeFilePath;
    std::uint64_t ullExtractedSize = 0;
    std::int64_t llExtractedTimeNs = 0;
    // The member's size and time in the archive then: an archive changed meanwhile is not written over.
    std::uint64_t ullMemberSize = 0;
    std::int64_t llMemberModified = 0;
};

class TarProcess final : public wxProcess {
public:
    TarProcess(vdxFindDuplicatesDlg* parent, stTempTarFileData member) : m_parent(parent), m_member(std::move(member))
    {
    }
    const stTempTarFileData& Member() const { return m_member; }
    // The window has gone (its members were written back as it closed): the editor's end changes nothing.
    void Detach() { m_parent = nullptr; }
    // Tells the window, then frees itself.
    void OnTerminate(int pid, int status) override;

private:
    vdxFindDuplicatesDlg* m_parent;
    stTempTarFileData m_member;
};
