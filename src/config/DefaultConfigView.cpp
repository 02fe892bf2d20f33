// The toolkit's process-wide default configuration as a view onto the store's volatile INI document.
#include "config/DefaultConfigView.h"

#include "config/IniDocument.h"
#include "config/IniText.h"

#include <wx/base64.h>

namespace vdconfig {

DefaultConfigView* DefaultConfigView::live_ = nullptr;

namespace {
const wxString kRootPath = "/";
} // namespace

DefaultConfigView::DefaultConfigView(IniDocument* target) : target_(target)
{
    // Values are read as they were written: the store's documents expand no variables, nor does the view.
    SetExpandEnvVars(false);
    live_ = this;
}

DefaultConfigView::~DefaultConfigView()
{
    if (live_ == this)
        live_ = nullptr;
}

void DefaultConfigView::Install(IniDocument* target)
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
        target_->SetPath(BytesOf(strPath));
}

const wxString& DefaultConfigView::GetPath() const
{
    if (!target_)
        return kRootPath;
    path_ = WideOf(target_->GetPath());
    return path_;
}

bool DefaultConfigView::GetFirstGroup(wxString& str, long& lIndex) const
{
    lIndex = 0;
    return GetNextGroup(str, lIndex);
}

bool DefaultConfigView::GetNextGroup(wxString& str, long& lIndex) const
{
    if (!target_ || lIndex < 0 || static_cast<std::size_t>(lIndex) >= target_->GroupCount())
        return false;
    str = WideOf(target_->GroupName(static_cast<std::size_t>(lIndex++)));
    return true;
}

bool DefaultConfigView::GetFirstEntry(wxString& str, long& lIndex) const
{
    lIndex = 0;
    return GetNextEntry(str, lIndex);
}

bool DefaultConfigView::GetNextEntry(wxString& str, long& lIndex) const
{
    if (!target_ || lIndex < 0 || static_cast<std::size_t>(lIndex) >= target_->EntryCount())
        return false;
    str = WideOf(target_->EntryName(static_cast<std::size_t>(lIndex++)));
    return true;
}

size_t DefaultConfigView::GetNumberOfEntries(bool bRecursive) const
{
    return target_ ? target_->NumberOfEntries(bRecursive) : 0;
}

size_t DefaultConfigView::GetNumberOfGroups(bool bRecursive) const
{
    return target_ ? target_->NumberOfGroups(bRecursive) : 0;
}

bool DefaultConfigView::HasGroup(const wxString& strName) const
{
    return target_ && target_->HasGroup(BytesOf(strName));
}

bool DefaultConfigView::HasEntry(const wxString& strName) const
{
    return target_ && target_->HasEntry(BytesOf(strName));
}

bool DefaultConfigView::Flush(bool)
{
    // The store writes its files itself, whole and safely.
    return true;
}

bool DefaultConfigView::RenameEntry(const wxString& oldName, const wxString& newName)
{
    return target_ && target_->RenameEntry(BytesOf(oldName), BytesOf(newName));
}

bool DefaultConfigView::RenameGroup(const wxString& oldName, const wxString& newName)
{
    return target_ && target_->RenameGroup(BytesOf(oldName), BytesOf(newName));
}

bool DefaultConfigView::DeleteEntry(const wxString& key, bool bDeleteGroupIfEmpty)
{
    return target_ && target_->DeleteEntry(BytesOf(key), bDeleteGroupIfEmpty);
}

bool DefaultConfigView::DeleteGroup(const wxString& key)
{
    return target_ && target_->DeleteGroup(BytesOf(key));
}

bool DefaultConfigView::DeleteAll()
{
    // Wiping the store's whole volatile file is not the toolkit's business.
    return false;
}

bool DefaultConfigView::DoReadString(const wxString& key, wxString* pStr) const
{
    std::string value;
    if (!target_ || !target_->Read(BytesOf(key), value))
        return false;
    *pStr = WideOf(value);
    return true;
}

bool DefaultConfigView::DoReadLong(const wxString& key, long* pl) const
{
    wxString text;
    if (!DoReadString(key, &text))
        return false;
    // Blanks after a number do not keep it from being read.
    return text.Trim().ToLong(pl);
}

bool DefaultConfigView::DoReadBinary(const wxString& key, wxMemoryBuffer* buf) const
{
    wxString text;
    if (!DoReadString(key, &text))
        return false;
    *buf = wxBase64Decode(text);
    return true;
}

bool DefaultConfigView::DoWriteString(const wxString& key, const wxString& value)
{
    return target_ && target_->Write(BytesOf(key), BytesOf(value));
}

bool DefaultConfigView::DoWriteLong(const wxString& key, long value)
{
    return DoWriteString(key, wxString::Format("%ld", value));
}

bool DefaultConfigView::DoWriteBinary(const wxString& key, const wxMemoryBuffer& buf)
{
    return DoWriteString(key, wxBase64Encode(buf));
}

} // namespace vdconfig
