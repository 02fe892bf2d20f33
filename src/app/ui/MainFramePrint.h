// The main frame's print front end: print, preview and page set-up of the active session, the printer records
// every print job shares, and whether a result or a pane can be printed now.
#pragma once

#include <memory>

#include <wx/cmndata.h>

#include "app/ui/MainFrameComponent.h"

class MainFramePrint : public MainFrameComponent {
public:
    using MainFrameComponent::MainFrameComponent;

    void OnPrintPreview(wxCommandEvent& event);
    void OnPreviewFirst(wxCommandEvent& event);
    void OnPreviewSecond(wxCommandEvent& event);
    void OnPreviewThird(wxCommandEvent& event);
    void OnPrintResult(wxCommandEvent& event);
    void OnPrintFirst(wxCommandEvent& event);
    void OnPrintSecond(wxCommandEvent& event);
    void OnPrintThird(wxCommandEvent& event);
    void OnPrintSetupConfig(wxCommandEvent& event);
    // Part 0 the whole result, 1 to 3 that pane's file; the preview window over the frame.
    void PreviewPart(int part);
    // Prints the part of the active session through the toolkit's printer; false without a session or when the
    // printer did not print (a printer error is told, a cancel is not).
    bool PrintFile(int part, bool bShowDialog);
    // With the restore setting on, new print and page set-up records from the stored paper, orientation,
    // margins and page size.
    void RestorePrintSettings();
    // What the page set-up dialog's OK keeps: the frame's records and the stored settings.
    void ApplyPageSetup(const wxPageSetupDialogData& chosen);
    // 1 when the print dialog's range and copies are acceptable, else 0 after telling why.
    int ValidatePrintResult(int nFromPage, int nToPage, int nNumOfCopies);
    wxPrintData* GetPrintData() const { return printData_.get(); }
    wxPageSetupDialogData* GetPageSetupData() const { return pageSetupDlgData_.get(); }
    // The print availability of the active session.
    int OnUpdateFilePrintPreview() const;
    int OnUpdatePrintResult() const { return OnUpdateFilePrintPreview(); }
    int OnUpdatePreview(int pane) const;
    int OnUpdatePrintPaneFile(int pane) const;

private:
    // Every print job of the sessions shares them; made on first need.
    std::unique_ptr<wxPrintData> printData_;
    std::unique_ptr<wxPageSetupDialogData> pageSetupDlgData_;
    wxDECLARE_EVENT_TABLE();
};
