// The output pane: two lists of messages and compare summaries in a notebook docked at the bottom.
#pragma once

#include <wx/aui/auibook.h>
#include <wx/listctrl.h>

// One output list: report style without header, one column as wide as the list.
class vdxListBox : public wxListCtrl {
public:
    vdxListBox(wxWindow* parent, int id);
    void AppendLine(const wxString& sLine);
    wxString GetLine(long index) const { return GetItemText(index); }
};

class vdxOutputPane : public wxAuiNotebook {
public:
    // Window ids of the two lists; their page titles are the id minus 20004.
    static constexpr int kFirstListId = 20005;
    static constexpr int kSecondListId = 20006;

    explicit vdxOutputPane(wxWindow* parent);

    // The first list (window id 20005), where the program writes.
    vdxListBox* GetOutputList() const { return m_pFirst; }
    // Appends the text, one line per line of it.
    void WriteToOutput(const wxString& sText);
    // Empties the first list, and with bAll the second one too.
    void Clear(bool bAll);

private:
    void OnResize(wxSizeEvent& event);

    vdxListBox* m_pFirst = nullptr;
    vdxListBox* m_pSecond = nullptr;
};
