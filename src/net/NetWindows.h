// The remote library's windows as the manager sees them: what it asks of them, filled by the window library, and
// the state it keeps for them between runs of a dialog. Nothing here needs a display.
#pragma once

#include <functional>
#include <map>

#include <wx/string.h>

#include "net/NetFileDialogParams.h"

class wxWindow;

namespace korta {

// What the Open and Save As dialog and the browser start from: first the options, then what the last closed
// dialog left.
struct RemoteDialogDefaults {
    int dialogSortType = 0;
    bool dialogHideDirectories = false;
    bool dialogCloseAfterTransfer = true;
    bool dialogSortListing = true;
    wxString dialogLastAccount;
    int browserRemoteSortType = 0;
    int browserLocalSortType = 0;
    bool browserHideDirectories = false;
    bool browserCollapseTree = true;
    bool browserSortListing = true;
    wxString browserLastAccount;
};

// Each window is made on its first request and kept; a modal Open run and a modal account manager run end
// their dialog, whose state goes back into the defaults. Main thread only.
class NetWindows {
public:
    virtual ~NetWindows() = default;
    virtual bool ShowNetOpenDialog(wxWindow* parent, const NET_SHOW_FILEDLG_PARAMS& params) = 0;
    virtual bool ShowNetSaveAsDialog(wxWindow* parent, const wxString& localPath, const wxString& remoteFolder,
                                     const wxString& fileName, const wxString& accountId,
                                     const NET_SHOW_FILEDLG_PARAMS& params) = 0;
    virtual bool ShowNetBrowserDialog(wxWindow* parent, const wxString& accountId, const wxString& initialPath,
                                      bool connect) = 0;
    // False, showing nothing, while no account list was loaded.
    virtual bool ShowNetAccountManager(wxWindow* parent, const wxString& accountId, bool modal) = 0;
    virtual bool ShowNetRemoteQueueDialog(wxWindow* parent) = 0;
    virtual void SetPathOpenContainingFolder(const wxString& accountId, const wxString& remotePath) = 0;
    // The account and remote path chosen in the last modal Open run.
    virtual wxString GetModalAccountID() const = 0;
    virtual wxString GetModalRemotePath() const = 0;
};

// File-type images by extension, appended to the shared image list once each; extensions are compared exactly.
class ImageIdMap {
public:
    // Appends the image for an extension and gives its index.
    using AddImage = std::function<int(const wxString& extension)>;

    int GetImageId(const wxString& extension, const AddImage& add);

private:
    std::map<wxString, int> ids_;
};

} // namespace korta
