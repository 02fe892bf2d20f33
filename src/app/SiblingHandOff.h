// Handing file lists to the maker's sibling products, and the notice shown when one is not installed.
#pragma once

#include <wx/arrstr.h>
#include <wx/string.h>

// Where the siblings are; this program never detects them, so both stay unavailable.
struct stSiblingProducts {
    wxString m_sMGPath;
    wxString m_sMGFSDataPath;
    bool m_bMGInstalled = false;
    wxString m_sPFPath;
    bool m_bPFInstalled = false;
    int m_bDeleteWithMG = 1;

    bool MossgardAvailable() const { return !m_sMGPath.empty() && m_bMGInstalled; }
    bool PellaryAvailable() const { return !m_sPFPath.empty() && m_bPFInstalled; }
};

class CVDx_KortaIntegration {
public:
    virtual ~CVDx_KortaIntegration() = default;

    // iAppMode 1 Mossgard, 2 Pellary. 1 when the hand-off worker started; an unavailable sibling shows its
    // notice and gives 0.
    static int VD_SendFilesToKortaApp(const wxArrayString* plstFilesToSend, int iAppMode, int iAuxMode,
                                      const stSiblingProducts& siblings);
    static int IsPFXAvailable(bool bTestUsePF);
    static bool IsMG(wxString& sAppPath, bool& bInstalled);
    static bool IsPF(wxString& sAppPath);
    // 0 Mossgard, 1 Pellary, 2 the sibling editor: the notice through the installed prompt.
    static void ShowNotInstalledDlg(int iAppMode);
    // Starts the sibling editor on the files, each path one argument of its own and then its open-files option,
    // never through a shell; without the editor, its not-installed notice. Nothing for an empty list. True when
    // the editor started.
    static bool OpenInHarvik(const wxArrayString& files);
    // 9 zero bytes plus, per file, its UTF-32 characters and a 4-byte zero.
    static int GetMWRFileMappingLength(const wxArrayString* pFiles);
    // Zeroes iSize bytes and writes the files as above, never beyond iSize. Always 1.
    static int FormatMWRMappedBuffer(void* pBuffer, int iSize, const wxArrayString* pFiles);
};

// The local page of a sibling's not-installed notice, <base>/<name>/<name>.html: the base is the language's
// resource folder without its trailing separator or, when there is none, the shared data folder.
wxString SiblingNoticePage(const wxString& localeResourcePath, const wxString& sharePath, const wxString& name);
