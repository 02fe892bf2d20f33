// The toolkit's process-wide default configuration as a view onto the store's volatile INI document.
#pragma once

#include <wx/confbase.h>

namespace vdconfig {

class IniDocument;

// Toolkit components (help window, font mapper) keep their state in the default configuration, and the
// toolkit deletes whatever is installed there when the application exits. Installing this view rather
// than a configuration of its own lets the toolkit delete it freely while the store keeps the document; once
// the store goes, the view answers like an empty configuration.
class DefaultConfigView : public wxConfigBase {
public:
    explicit DefaultConfigView(IniDocument* target);
    ~DefaultConfigView() override;

    // Installs a view onto target as the toolkit's default configuration.
    static void Install(IniDocument* target);
    // Cuts the installed view off from its target and, when it is still the default, removes and frees it.
    static void Uninstall();

    void SetPath(const wxString& strPath) override;
    const wxString& GetPath() const override;
    bool GetFirstGroup(wxString& str, long& lIndex) const override;
    bool GetNextGroup(wxString& str, long& lIndex) const override;
    bool GetFirstEntry(wxString& str, long& lIndex) const override;
    bool GetNextEntry(wxString& str, long& lIndex) const override;
    size_t GetNumberOfEntries(bool bRecursive = false) const override;
    size_t GetNumberOfGroups(bool bRecursive = false) const override;
    bool HasGroup(const wxString& strName) const override;
    bool HasEntry(const wxString& strName) const override;
    bool Flush(bool bCurrentOnly = false) override;
    bool RenameEntry(const wxString& oldName, const wxString& newName) override;
    bool RenameGroup(const wxString& oldName, const wxString& newName) override;
    bool DeleteEntry(const wxString& key, bool bDeleteGroupIfEmpty = true) override;
    bool DeleteGroup(const wxString& key) override;
    bool DeleteAll() override;

protected:
    bool DoReadString(const wxString& key, wxString* pStr) const override;
    bool DoReadLong(const wxString& key, long* pl) const override;
    bool DoReadBinary(const wxString& key, wxMemoryBuffer* buf) const override;
    bool DoWriteString(const wxString& key, const wxString& value) override;
    bool DoWriteLong(const wxString& key, long value) override;
    bool DoWriteBinary(const wxString& key, const wxMemoryBuffer& buf) override;

private:
    IniDocument* target_;
    mutable wxString path_;
    static DefaultConfigView* live_;
};

} // namespace vdconfig
