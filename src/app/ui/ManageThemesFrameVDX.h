// The program's theme manager: the library's manager with a "Compare" page for the colours and fonts of the
// compare views, one compare style at a time, and its hooks handed to the main frame and the settings.
#pragma once

#include <wx/choice.h>
#include <wx/clntdata.h>
#include <wx/scrolwin.h>
#include <wx/sizer.h>

#include "themes/ui/ManageThemesFrame.h"

class VeldaneXFrame;

class hvManageThemesFrameVDX : public hvManageThemesFrame {
public:
    enum COMPARE_STYLE {
        STYLE_TEXT_COMPARE = 0,
        STYLE_BINARY_COMPARE = 1,
        STYLE_FOLDER_COMPARE = 2,
        STYLE_TABLE_COMPARE = 3,
        STYLE_GIT_COMPARE = 4,
    };

    class wxStyleForClientData : public wxClientData {
    public:
        explicit wxStyleForClientData(COMPARE_STYLE style) : compareStyle_(style) {}
        const COMPARE_STYLE compareStyle_;
    };

    // The style shown last, for the next manager window of this run.
    static COMPARE_STYLE lastStyle;

    hvManageThemesFrameVDX();
    ~hvManageThemesFrameVDX() override = default;

    bool Create(wxWindow* parent, CATEGORY category, wxWindowID id, const wxString& caption, const wxPoint& pos,
                const wxSize& size, long style) override;
    void ThemeData2Ctrls() override;
    void ApplyNewTheme() override;
    void AddThemesToMenuBar() override;
    wxString GetDefaultThemeDir() override;
    wxString GetCustomThemeDir() override;
    void cfgSetSelectedTheme(const wxString& name) override;
    wxRect cfgGetThemeManagerDialogPosition() override;
    void cfgSetThemeManagerDialogPosition(const wxRect& rect) override;

    void CreateComparePage();
    void ThemeData2CtrlsCompare();
    void OnChangeCompareStyle(wxCommandEvent& event);

    wxChoice* GetStylesForChoice() const { return setStylesForChoice_; }
    wxScrolledWindow* GetCompareScroller() const { return compareScroller_; }

private:
    // The main frame the manager belongs to: its parent, else the application's main window.
    VeldaneXFrame* MainFrame() const;

    wxChoice* setStylesForChoice_ = nullptr;
    wxScrolledWindow* compareScroller_ = nullptr;
    wxBoxSizer* compareSizer_ = nullptr;
};
