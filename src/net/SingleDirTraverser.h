// Collects the direct entries of one local folder as items to upload, leaving hidden ones out.
#pragma once

#include <wx/dir.h>

#include "net/FileItem.h"

namespace korta {

class SingleDirTraverser : public wxDirTraverser {
public:
    explicit SingleDirTraverser(FileItemList& results) : results_(results) {}
    wxDirTraverseResult OnFile(const wxString& path) override;
    // One level only: the folder is recorded, not entered.
    wxDirTraverseResult OnDir(const wxString& path) override;

private:
    FileItemList& results_;
};

} // namespace korta
