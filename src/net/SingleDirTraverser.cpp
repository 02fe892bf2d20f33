// Collects the direct entries of one local folder as items to upload, leaving hidden ones out.
#include "net/SingleDirTraverser.h"

#include <wx/filename.h>
#include <wx/intl.h>

namespace korta {

namespace {

void SetDate(FileItem& item, const wxFileName& name)
{
    wxDateTime modified;
    if (name.GetTimes(nullptr, &modified, nullptr)) {
        item.dateTime = modified;
        item.date = modified.Format("%x");
    }
}

} // namespace

wxDirTraverseResult SingleDirTraverser::OnFile(const wxString& path)
{
    const wxFileName file(path);
    if (file.GetFullName().StartsWith("."))
        return wxDIR_CONTINUE;
    FileItem item;
    item.type = FileItemType::File;
    item.typeDescription = _("File");
    item.localPath = file.GetPath();
    item.name = file.GetFullName();
    item.size = static_cast<long long>(file.GetSize().GetValue());
    item.fullLocalFilePath = path;
    SetDate(item, file);
    results_.push_back(item);
    return wxDIR_CONTINUE;
}

wxDirTraverseResult SingleDirTraverser::OnDir(const wxString& path)
{
    const wxFileName folder = wxFileName::DirName(path);
    const wxString name = wxFileName(path).GetFullName();
    if (name.StartsWith("."))
        return wxDIR_IGNORE;
    FileItem item;
    item.type = FileItemType::Directory;
    item.typeDescription = _("Folder");
    item.dir = true;
    item.name = name;
    item.fullLocalFilePath = folder.GetPath(wxPATH_GET_SEPARATOR);
    item.localPath = folder.GetPath();
    SetDate(item, folder);
    results_.push_back(item);
    return wxDIR_IGNORE;
}

} // namespace korta
