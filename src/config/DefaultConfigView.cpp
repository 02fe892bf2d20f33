// The toolkit's process-wide default configuration as a view onto the store's volatile INI object.
#include "config/DefaultConfigView.h"

#include <wx/fileconf.h>

namespace vdconfig {

DefaultConfigView* DefaultConfigView::live_ = nullptr;

namespace {
const wxString kRootPath = "/";
} // namespace

DefaultConfigView::DefaultConfigView(wxFileConfig* target) : target_(target)
{
    // Values are read as they were written: the store's INI objects expand no variables, nor does the view.
    SetExpandEnvVars(false);
    live_ = this;
}

DefaultConfigView::~DefaultConfigView()
{
    if (live_ == this)
        live_ = nullptr;
}

void DefaultConfigView::Install(wxFileConfig* target)
{
    Uninstall();
    delete wxConfigBase::Set(new DefaultConfigView(target));
}

void DefaultConfigView::Uninstall()
{
    DefaultConfigView* view = live_;
    if (!view)
        return;
    view->target_ = nullptr;
    if (wxConfigBase::Get(false) == view) {
        wxConfigBase::Set(nullptr);
        delete view;
    }
}

void DefaultConfigView::SetPath(const wxString& strPath)
{
    if (target_)
        target_->SetPath(strPath);
}

const wxString& DefaultConfigView::GetPath() const
{
    return target_ ? target_->GetPath() : kRootPath;
}

bool DefaultConfigView::GetFirstGroup(wxString& str, long& lIndex) const
{
    return target_ && target_->GetFirstGroup(str, lIndex);
}

bool DefaultConfigView::GetNextGroup(wxString& str, long& lIndex) const
{
    return target_ && target_->GetNextGroup(str, lIndex);
}

bool DefaultConfigView::GetFirstEntry(wxString& str, long& lIndex) const
{
    return target_ && target_->GetFirstEntry(str, lIndex);
}

bool DefaultConfigView::GetNextEntry(wxString& str, long& lIndex) const
{
    return target_ && target_->GetNextEntry(str, lIndex);
}

size_t DefaultConfigView::GetNumberOfEntries(bool bRecursive) const
{
    return target_ ? target_->GetNumberOfEntries(bRecursive) : 0;
}

size_t DefaultConfigView::GetNumberOfGroups(bool bRecursive) const
{
    return target_ ? target_->GetNumberOfGroups(bRecursive) : 0;
}

bool DefaultConfigView::HasGroup(const wxString& strName) const
{
    return target_ && target_->HasGroup(strName);
}

bool DefaultConfigView::HasEntry(const wxString& strName) const
{
    return target_ && target_->HasEntry(strName);
}

bool DefaultConfigView::Flush(bool)
{
    // The store writes its files itself, whole and safely.
    return true;
}

bool DefaultConfigView::RenameEntry(const wxString& oldName, const wxString& newName)
{
    return target_ && target_->RenameEntry(oldName, newName);
}

bool DefaultConfigView::RenameGroup(const wxString& oldName, const wxString& newName)
{
    return target_ && target_->RenameGroup(oldName, newName);
}

bool DefaultConfigView::DeleteEntry(const wxString& key, bool bDeleteGroupIfEmpty)
{
    return target_ && target_->DeleteEntry(key, bDeleteGroupIfEmpty);
}

bool DefaultConfigView::DeleteGroup(const wxString& key)
{
    return target_ && target_->DeleteGroup(key);
}

bool DefaultConfigView::DeleteAll()
{
    // Wiping the store's whole volatile file is not the toolkit's business.
    return false;
}

bool DefaultConfigView::DoReadString(const wxString& key, wxString* pStr) const
{
    return target_ && target_->Read(key, pStr);
}

bool DefaultConfigView::DoReadLong(const wxString& key, long* pl) const
{
    return target_ && target_->Read(key, pl);
}

bool DefaultConfigView::DoReadBinary(const wxString& key, wxMemoryBuffer* buf) const
{
    return target_ && target_->Read(key, buf);
}

bool DefaultConfigView::DoWriteString(const wxString& key, const wxString& value)
{
    return target_ && target_->Write(key, value);
}

bool DefaultConfigView::DoWriteLong(const wxString& key, long value)
{
    return target_ && target_->Write(key, value);
}

bool DefaultConfigView::DoWriteBinary(const wxString& key, const wxMemoryBuffer& buf)
{
    return target_ && target_->Write(key, buf);
}

} // namespace vdconfig
