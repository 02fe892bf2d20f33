// vdxGoToLineDlg: asks for a line and a column of the active pane's file.
#pragma once

#include <wx/dialog.h>

class wxSpinCtrl;

class vdxGoToLineDlg : public wxDialog {
public:
    // lastLine: the file's last line, the highest line offered.
    vdxGoToLineDlg(wxWindow* parent, int currentLine, int lastLine);
    unsigned GetLine() const;
    int GetColumn() const;

    wxSpinCtrl* m_pLine = nullptr;
    wxSpinCtrl* m_pColumn = nullptr;
};
