// What the "Save files" dialog of a text session is given and gives back: per pane whether to save it and
// under which name, and the remote, page and alias names shown beside them.
#pragma once

#include <string>

namespace vd {

struct stSaveFilesChoice {
    // Given: the dialog saves to a remote account; the session has three panes.
    bool bSaveAsFTP = false;
    bool b3Way = false;
    // Given: what each pane shows (a remote file, a converted document, a spreadsheet page, an alias).
    bool ftp[3] = {}, page[3] = {}, alias[3] = {};
    unsigned short nonTxt[3] = {};
    // Given and given back: which panes to save (m_chkSaveFirstFile...) and the names to save under
    // (pwsz_name1...); the remote, page and alias names.
    bool save[3] = {};
    std::wstring names[3];
    std::wstring ftpNames[3], pageNames[3], aliasNames[3];
};

} // namespace vd
