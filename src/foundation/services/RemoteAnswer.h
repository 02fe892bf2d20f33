// The remote Open dialog's answer for one pane, posted to the pane (vdxEVT_SET_FTP_NAME) as the event's client
// data; the receiving handler owns and frees it.
#pragma once

#include <wx/string.h>

struct stFTPResponse {
    wxString sRemotePath;             // the chosen remote file as a remote URL
    wxString sAccountID;              // the remote account it belongs to
    unsigned char btFrameNum = 0;     // the pane the dialog was opened for
    int iSaveMergedFTPFilesMode = 0;  // how merged remote files are saved
    wxString sLocalPath{};            // a save's answer: the local file that was sent
};
