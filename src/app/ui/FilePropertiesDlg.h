// vdxFilePropertiesDlg: one file's name, type, size, location, access and modification times and permissions,
// each given as finished text by whoever opens it; the dialog reads and formats nothing itself. One dialog is
// kept and shown again with the values it held.
#pragma once

#include <wx/timer.h>

#include "widgets/ui/VdDialog.h"

class wxButton;
class wxStaticText;

class vdxFilePropertiesDlg : public vdDialog {
public:
    static constexpr long kStyle = wxCAPTION | wxSYSTEM_MENU | wxCLOSE_BOX | wxRESIZE_BORDER | wxTAB_TRAVERSAL;
    static constexpr int kDialogId = 10387;
    static constexpr int kCloseId = 10396;
    static constexpr int kTimerId = 6000;

    vdxFilePropertiesDlg();
    vdxFilePropertiesDlg(wxWindow* parent, const wxString& caption, const wxString& path, wxWindowID id = kDialogId,
                         const wxPoint& pos = wxDefaultPosition, const wxSize& size = wxDefaultSize,
                         long style = kStyle);
    ~vdxFilePropertiesDlg() override;

    // The kept dialog, made (not shown) on the application's top window the first time.
    static vdxFilePropertiesDlg* Instance();

    bool Create(wxWindow* parent, const wxString& caption, wxWindowID id = kDialogId,
                const wxPoint& pos = wxDefaultPosition, const wxSize& size = wxDefaultSize, long style = kStyle);
    bool ShowToolTips() const { return true; }

    void SetFileName(const wxString& text);
    void SetFileType(const wxString& text);
    void SetFileSize(const wxString& text);
    void SetFileLocation(const wxString& text);
    void SetFileAccessTime(const wxString& text);
    void SetFileModifiedTime(const wxString& text);
    void SetFilePermission(const wxString& text);

    const wxString& GetPath() const { return m_strPath; }
    const wxTimer& Timer() const { return m_timer; }

    wxStaticText* itemLabelName = nullptr;
    wxStaticText* itemLabelNameValue = nullptr;
    wxStaticText* itemLabelType = nullptr;
    wxStaticText* itemLabelTypeValue = nullptr;
    wxStaticText* itemLabelSize = nullptr;
    wxStaticText* itemLabelSizeValue = nullptr;
    wxStaticText* itemLabelLocation = nullptr;
    wxStaticText* itemLabelLocationValue = nullptr;
    wxStaticText* itemLabelAccessed = nullptr;
    wxStaticText* itemLabelAccessedValue = nullptr;
    wxStaticText* itemLabelModified = nullptr;
    wxStaticText* itemLabelModifiedValue = nullptr;
    wxStaticText* itemLabelFilePermission = nullptr;
    wxStaticText* itemLabelFilePermissionValue = nullptr;
    wxButton* itemButtonClose = nullptr;

private:
    void Init();
    void CreateControls();
    void OnButtonCloseClick(wxCommandEvent& event);
    void OnTimer(wxTimerEvent& event);

    static vdxFilePropertiesDlg* instance_;
    wxString m_strPath;
    wxTimer m_timer;

    wxDECLARE_DYNAMIC_CLASS(vdxFilePropertiesDlg);
    wxDECLARE_EVENT_TABLE();
};
