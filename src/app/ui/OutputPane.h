// The output pane: two lists of messages and compare summaries in a notebook docked at the bottom.
#pragma once

#include <functional>
#include <vector>

#include <wx/aui/auibook.h>
#include <wx/listctrl.h>

#include "themes/ui/KortaListCtrl.h"
#include "themes/ui/KortaTabArt.h"
#include "widgets/ui/DeferredPane.h"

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
    // The same with the two settings given: bAppend for "Append Summary To Output Window", bScroll to show each
    // new row.
    int Write(const wxString& line, OUTWINSTRUCT* data, bool bJustAddString, bool bAppend, bool bScroll);
    wxString GetLine(long index) const { return GetItemText(index); }

protected:
    // Still while the program closes: the list is going away with it.
    void DoClientToScreen(int* x, int* y) const override;

private:
    void OnSize(wxSizeEvent& event);
    void OnFocus(wxEvent& event);
};

// The pane docked at the bottom; its notebook and lists are made when it is first shown or they are asked for.
// What is written before goes to them then, in order, as it would have gone at the time.
class vdxOutputPane : public vdDeferredPane {
public:
    // Window ids of the two lists; their page titles are the id minus 20004.
    static constexpr int kFirstListId = 20005;
    static constexpr int kSecondListId = 20006;

    explicit vdxOutputPane(wxWindow* parent);

    // The notebook and its lists, made on the first call. The first list (window id 20005) is where the program
    // writes.
    kortaThemes::kortaAuiNotebook* GetBook();
    vdxListBox* GetOutputList();
    vdxListBox* GetSecondList();
    bool IsMade() const { return m_pFirst != nullptr; }
    // A page after the lists, made with the notebook (make gives null for none): the remote transfers.
    void SetExtraPage(const wxString& title, std::function<wxWindow*(wxWindow* book)> make);
    // What a context menu request on either list calls, whether the lists are made yet or not.
    void SetListMenu(std::function<void()> showMenu);
    // Writes the text to the first list, each of its lines led by two blanks, then shows its newest row
    // (bScrollToEnd) or its first.
    void WriteToOutput(const wxString& sText, OUTWINSTRUCT* data, bool bJustAddString, bool bScrollToEnd);
    // Empties the first list, and with bAll the second one too.
    void Clear(bool bAll);
    // The rows of the first list, each followed by a line break of the clipboard's form ("\r\n").
    wxString GetText();

private:
    // A write made before the lists, with the settings it was made under.
    struct Pending {
        wxString block;
        OUTWINSTRUCT* data;
        bool bJustAddString, bScrollToEnd, bAppend, bScroll;
    };

    wxWindow* MakeBook(wxWindow* parent);
    void Write(const Pending& write);

    kortaThemes::kortaAuiNotebook* m_pBook = nullptr;
    vdxListBox* m_pFirst = nullptr;
    vdxListBox* m_pSecond = nullptr;
    std::function<void()> m_showMenu;
    wxString m_extraPageTitle;
    std::function<wxWindow*(wxWindow* book)> m_makeExtraPage;
    std::vector<Pending> m_pending;
};
