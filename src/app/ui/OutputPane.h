// The output pane: two lists of messages and compare summaries in a notebook docked at the bottom.
#pragma once

#include <wx/aui/auibook.h>
#include <wx/listctrl.h>

#include "themes/ui/KortaListCtrl.h"
#include "themes/ui/KortaTabArt.h"

struct OUTWINSTRUCT;

// One output list: report style without header, one column as wide as the list.
class vdxListBox : public kortaThemes::kortaListCtrl {
public:
    // The row that leads each appended message.
    static constexpr const char* kSeparator = "\n\n  =============================\n";
    // Flag bit of a record that rides along with the rows written with it.
    static constexpr unsigned kAttachRecord = 8;

    vdxListBox(wxWindow* parent, int id);
    // Adds the message's lines as rows: appended below the separator row ("Append Summary To Output Window"; no
    // separator with bJustAddString) or in place of every row. Breaks never make a row. A record whose flags
    // carry kAttachRecord becomes each new row's item data (not owned). The index of the last row added, 0 for
    // none.
    int Write(const wxString& line, OUTWINSTRUCT* data, bool bJustAddString);
    wxString GetLine(long index) const { return GetItemText(index); }

protected:
    // Still while the program closes: the list is going away with it.
    void DoClientToScreen(int* x, int* y) const override;

private:
    void OnSize(wxSizeEvent& event);
    void OnFocus(wxEvent& event);
};

class vdxOutputPane : public kortaThemes::kortaAuiNotebook {
public:
    // Window ids of the two lists; their page titles are the id minus 20004.
    static constexpr int kFirstListId = 20005;
    static constexpr int kSecondListId = 20006;

    explicit vdxOutputPane(wxWindow* parent);

    // The first list (window id 20005), where the program writes.
    vdxListBox* GetOutputList() const { return m_pFirst; }
    vdxListBox* GetSecondList() const { return m_pSecond; }
    // Writes the text to the first list, each of its lines led by two blanks, then shows its newest row
    // (bScrollToEnd) or its first.
    void WriteToOutput(const wxString& sText, OUTWINSTRUCT* data, bool bJustAddString, bool bScrollToEnd);
    // Empties the first list, and with bAll the second one too.
    void Clear(bool bAll);
    // The rows of the first list, each followed by a line break of the clipboard's form ("\r\n").
    wxString GetText() const;

private:
    vdxListBox* m_pFirst = nullptr;
    vdxListBox* m_pSecond = nullptr;
};
