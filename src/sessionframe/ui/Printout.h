// The printout of one compare session (the whole result or one pane's file) and the print object of one
// preview command.
#pragma once

#include <memory>
#include <vector>

#include <wx/cmndata.h>
#include <wx/font.h>
#include <wx/print.h>

class vdMDIChildFrame;
class vdxPrint;

class vdxPrintout : public wxPrintout {
public:
    // nPrintLR: 0 the whole result, 1 to 3 the file of that pane.
    vdxPrintout(vdMDIChildFrame* session, int nPrintLR, const wxString& title);

    void OnPreparePrinting() override;
    bool HasPage(int page) override;
    bool OnPrintPage(int page) override;
    void GetPageInfo(int* minPage, int* maxPage, int* selPageFrom, int* selPageTo) override;
    void OnEndPrinting() override;

    wxPageSetupDialogData* GetPageSetUpDataPtr() { return &pageSetupData; }
    wxPrintData* GetPrintDataPtr() { return &printData; }
    // Null rebuilds the page setup from the printout's own print data.
    void SetPageSetUpData(const wxPageSetupDialogData* data);
    void SetPrintData(const wxPrintData& data) { printData = data; }
    void SetPrintObj(vdxPrint* obj) { printObj = obj; }

    // The page frame and bookkeeping, read by tests and the content painters.
    int PageCount() const { return m_nPageCount; }
    int RowsPerPage() const { return m_nPrintCountLineOnPage; }
    long long DocumentRows() const { return m_nPrintCountAllLine; }
    float LeftMargin() const { return leftMarginLogical; }
    float TopMargin() const { return topMarginLogical; }
    float RightMargin() const { return rightMarginLogical; }
    float BottomMargin() const { return bottomMarginLogical; }
    // The text lines the pages of a text session are cut from (empty for other sessions).
    const std::vector<wxString>& TextLines() const { return m_textLines; }
    // The page font's row height on the printout's context, and where the first row of content starts.
    int CharHeight();
    int ContentTop();

private:
    void SetLogicalMargin();
    bool IsText() const;
    bool IsBinary() const;
    long long BinaryItems() const;
    int BinaryRowsPerItem() const { return m_nPrintLR == 0 ? 3 : 2; }
    void DrawTextPage(wxDC& dc, int page);
    void DrawBinaryPage(wxDC& dc, int page);
    void DrawHeader(wxDC& dc);
    void DrawFooter(wxDC& dc, int page);

    vdMDIChildFrame* m_pParentSession;
    int m_nPrintLR;
    wxPrintData printData;
    wxPageSetupDialogData pageSetupData;
    wxFont printFont;
    vdxPrint* printObj = nullptr;
    float logUnitsFactor = 1;
    float leftMarginLogical = 0, topMarginLogical = 0, rightMarginLogical = 0, bottomMarginLogical = 0;
    int m_nPrintCountLineOnPage = 0;
    long long m_nPrintCountAllLine = 0;
    int m_nPageCount = 0;
    bool m_bPrinting = false;
    std::vector<wxString> m_textLines;
};

class vdxPrint {
public:
    explicit vdxPrint(vdMDIChildFrame* session) : m_pParentSession(session) {}
    // Which part later previews print: 0 the whole result, 1 to 3 one pane's file.
    void Init(int nPrintMode);
    // Opens the preview window over the main frame; a preview the toolkit cannot build is told.
    // Returns the window, null when nothing was shown.
    wxWindow* PrintPreview();

private:
    vdMDIChildFrame* m_pParentSession;
    int m_nPrintMode = 0;
    std::unique_ptr<vdxPrintout> printoutObj;
};
