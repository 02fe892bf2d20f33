// Sibling hand-off: availability, the not-installed notice, the worker that takes the list, the mapped layout.
#include "app/SiblingHandOff.h"

#include <cstdint>
#include <cstring>
#include <memory>
#include <thread>
#include <vector>

#include <wx/filename.h>
#include <wx/intl.h>

#include "foundation/services/Prompt.h"
#include "foundation/system/ProcessLaunch.h"
#include "foundation/system/SiblingPrograms.h"

namespace {

// The zero tail after the last file of a mapped list.
constexpr int kMappedTail = 9;
// Each character takes four bytes whatever its value, so sizes follow from character counts alone.
constexpr int kCharBytes = 4;

struct HandOffBlock {
    wxArrayString files;
    int iAuxMode = 0;
};

} // namespace

int CVDx_KortaIntegration::VD_SendFilesToKortaApp(const wxArrayString* plstFilesToSend, int iAppMode, int iAuxMode,
                                                  const stSiblingProducts& siblings)
{
    if (!plstFilesToSend || iAppMode <= 0)
        return 0;
    // App modes count from 1 but notice numbers from 0, so mode 1 shows notice 0 and mode 2 shows
    // notice 1.
    if (iAppMode == 1 && !siblings.MossgardAvailable()) {
        ShowNotInstalledDlg(0);
        return 0;
    }
    if (iAppMode == 2 && !siblings.PellaryAvailable()) {
        ShowNotInstalledDlg(1);
        return 0;
    }
    if (iAppMode > 2)
        return 0;
    auto block = std::make_unique<HandOffBlock>();
    // The list is copied because the detached thread may outlive both this call and the caller's
    // array.
    block->files = *plstFilesToSend;
    block->iAuxMode = iAuxMode;
    try {
        // The worker owns the block; with nothing to pass it to, it only releases it.
        std::thread([owned = std::move(block)]() mutable { owned.reset(); }).detach();
    } catch (const std::system_error&) {
        // std::thread throws std::system_error when no thread can be started; the caller gets 0
        // instead of the exception.
        return 0;
    }
    return 1;
}

int CVDx_KortaIntegration::IsPFXAvailable(bool /*bTestUsePF*/) { return -1; }

// Clears the path and answers false; the caller's installed flag keeps the value it had.
bool CVDx_KortaIntegration::IsMG(wxString& sAppPath, bool& /*bInstalled*/)
{
    sAppPath.clear();
    return false;
}

bool CVDx_KortaIntegration::IsPF(wxString& sAppPath)
{
    sAppPath.clear();
    return false;
}

void CVDx_KortaIntegration::ShowNotInstalledDlg(int iAppMode)
{
    wxString title;
    if (iAppMode == 0)
        title = wxGetTranslation("Mossgard is not installed");
    else if (iAppMode == 1)
        title = wxGetTranslation("Pellary is not installed");
    else
        title = wxGetTranslation("Harvik is not installed");
    vd::GetPrompt().MessageBox(title.ToStdWstring(), L"Veldane", wxOK | wxICON_INFORMATION);
}

bool CVDx_KortaIntegration::OpenInHarvik(const wxArrayString& files)
{
    if (files.empty())
        return false;
    wxString editor;
    if (!korta_util::IsHarvikAvaliable(editor)) {
        ShowNotInstalledDlg(2);
        return false;
    }
    // The editor's option that the arguments before it are files to open.
    static const wchar_t* const kOpenFilesOption = L"-ff";
    // The array only borrows the strings' characters, so editor and files must stay alive and
    // unchanged until the launch call returns. It ends with a null pointer.
    std::vector<const wchar_t*> argv{editor.wc_str()};
    for (const wxString& file : files)
        argv.push_back(file.wc_str());
    argv.push_back(kOpenFilesOption);
    argv.push_back(nullptr);
    return korta_util::VDxExecute(argv.data(), wxEXEC_ASYNC, nullptr, nullptr) != 0;
}

int CVDx_KortaIntegration::GetMWRFileMappingLength(const wxArrayString* pFiles)
{
    // A null list gives just the tail, 9; one file of three characters gives 9 + 4 * (3 + 1) = 25.
    int length = kMappedTail;
    if (pFiles)
        for (const wxString& file : *pFiles)
            length += kCharBytes * (static_cast<int>(file.length()) + 1);
    return length;
}

int CVDx_KortaIntegration::FormatMWRMappedBuffer(void* pBuffer, int iSize, const wxArrayString* pFiles)
{
    if (!pBuffer || iSize <= 0)
        return 1;
    auto* out = static_cast<unsigned char*>(pBuffer);
    // Zeroing everything first supplies the terminators and the tail, so the loop below writes
    // characters only.
    std::memset(out, 0, static_cast<std::size_t>(iSize));
    if (!pFiles)
        return 1;
    int at = 0;
    for (const wxString& file : *pFiles) {
        for (wxUniChar c : file) {
            // Tested before each character, so none is written in part: with iSize 10, "abc"
            // stores a and b, then stops at 8 + 4 > 10. It also catches an offset that a
            // terminator has moved past the end.
            if (at + kCharBytes > iSize)
                return 1;
            const std::uint32_t v = c.GetValue();
            // Lowest byte first on any machine: U+0041 becomes 41 00 00 00.
            for (int k = 0; k < kCharBytes; ++k)
                out[at + k] = static_cast<unsigned char>(v >> (8 * k));
            at += kCharBytes;
        }
        at += kCharBytes; // the zero terminator, already written
    }
    return 1;
}

wxString SiblingNoticePage(const wxString& localeResourcePath, const wxString& sharePath, const wxString& name)
{
    wxString base = localeResourcePath;
    // Stops at one character, so a base made only of separators doesn't become empty and fall back
    // to sharePath.
    while (base.length() > 1 && wxFileName::IsPathSeparator(base.Last()))
        base.RemoveLast();
    if (base.empty())
        base = sharePath;
    const wxString sep = wxFileName::GetPathSeparator();
    return base + sep + name + sep + name + ".html";
}
