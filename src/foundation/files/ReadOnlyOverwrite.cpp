// The question before a file without write permission is overwritten, and the permission lent for that write.
#include "foundation/files/ReadOnlyOverwrite.h"

#include <sys/stat.h>

#include <algorithm>

#include <wx/defs.h>
#include <wx/intl.h>

#include "foundation/files/FileTests.h"
#include "foundation/paths/NativePath.h"
#include "foundation/services/Prompt.h"

namespace korta_util {

namespace {

// The file's status when it exists and its mode lets nobody write it.
bool WithoutWriteBits(const std::string& native, struct stat& st)
{
    return !native.empty() && ::stat(native.c_str(), &st) == 0 && !(st.st_mode & (S_IWUSR | S_IWGRP | S_IWOTH));
}

bool UserAgreesToOverwrite(const std::wstring& path)
{
    const std::wstring question = wxGetTranslation("Overwrite the file:").ToStdWstring() + L"\n" + path;
    return vd::GetPrompt().MessageBox(question, wxGetTranslation("Veldane").ToStdWstring(),
                                      wxYES_NO | wxICON_WARNING) == wxID_YES;
}

} // namespace

int AskToOverwriteReadOnly(const std::wstring& path, int* pbNo, std::string& widenedPath, unsigned& oldMode)
{
    if (pbNo)
        *pbNo = 0;
    const std::string native = path.empty() ? std::string() : PathToNative(path);
    struct stat st {};
    if (!WithoutWriteBits(native, st))
        return 0;
    if (!UserAgreesToOverwrite(path)) {
        if (pbNo)
            *pbNo = 1;
        return 1;
    }
    // Only the owner's write bit, and only for this write: the mode is put back once it is written.
    if (::chmod(native.c_str(), (st.st_mode & 07777) | S_IWUSR) != 0) {
        vd::GetPrompt().MessageBox(wxGetTranslation("Cannot write to file.\nAccess denied").ToStdWstring(),
                                   wxGetTranslation("Veldane").ToStdWstring(), wxOK);
        return 1;
    }
    widenedPath = native;
    oldMode = st.st_mode & 07777;
    return 0;
}

ReadOnlyReplace AskToReplaceReadOnly(const std::wstring& path, unsigned& savedAnswer)
{
    // The copy's rename replaces a link itself, never what it leads to: only a file of its own is asked about.
    const std::string native = path.empty() ? std::string() : PathToNative(path);
    struct stat st {};
    if (native.empty() || ::lstat(native.c_str(), &st) != 0 || !S_ISREG(st.st_mode) ||
        (st.st_mode & (S_IWUSR | S_IWGRP | S_IWOTH)))
        return ReadOnlyReplace::kReplace;
    const std::wstring question = wxGetTranslation("Overwrite the file:").ToStdWstring() + L"\n" + path;
    bool aux = false;
    switch (vd::GetPrompt().MessageBoxRemembered(question, wxGetTranslation("Veldane").ToStdWstring(),
                                                 wxYES_NO | wxCANCEL | wxICON_WARNING, {}, savedAnswer,
                                                 std::wstring(), aux)) {
    case wxID_YES: return ReadOnlyReplace::kReplace;
    case wxID_NO: return ReadOnlyReplace::kLeave;
    default: return ReadOnlyReplace::kCancel;
    }
}

void RestoreWidenedMode(std::string& widenedPath, unsigned oldMode)
{
    if (widenedPath.empty())
        return;
    ::chmod(widenedPath.c_str(), static_cast<mode_t>(oldMode));
    widenedPath.clear();
}

bool MayReplaceChosenFile(const std::wstring& target, const std::wstring& own, const std::vector<std::wstring>& held)
{
    // The pane's own file is what a save replaces anyway.
    if (target == own)
        return true;
    const std::wstring caption = wxGetTranslation("Veldane").ToStdWstring();
    // Written over, the other pane would show what its file no longer holds.
    if (std::find(held.begin(), held.end(), target) != held.end()) {
        const std::wstring refusal =
            target + wxGetTranslation(" is open in another pane of this session.\nSave under another name.")
                         .ToStdWstring();
        vd::GetPrompt().MessageBox(refusal, caption, wxOK | wxICON_ERROR);
        return false;
    }
    if (!IsFileExistW(target.c_str(), true))
        return true;
    const std::wstring question = target + wxGetTranslation(" already exists.\nDo you want to replace it?").ToStdWstring();
    return vd::GetPrompt().MessageBox(question, caption, wxYES_NO | wxICON_WARNING) == wxID_YES;
}

} // namespace korta_util
