// MainFramePrint: print, preview and page set-up of the active session, the printer records every print job
// shares, and whether a result or a pane can be printed now.
#include "app/ui/MainFramePrint.h"

#include <cstdlib>

#include <wx/log.h>
#include <wx/paper.h>
#include <wx/printdlg.h>

#include "app/ui/VeldaneXFrame.h"
#include "commands/CommandIds.h"
#include "config/Config.h"
#include "foundation/compare/CompareMode.h"
#include "foundation/services/Prompt.h"
#include "sessionframe/ui/PdfPrinter.h"
#include "sessionframe/ui/Printout.h"
#include "session/SessionDetails.h"
#include "sessionframe/ui/MDIChildFrame.h"
#include "table/TableMode.h"
#include "text/TextModes.h"

namespace {

// The toolkit's Note paper is Letter-sized; Letter is what is kept.
constexpr int kPaperNote = 21;
constexpr int kPaperLetter = 1;
void TellPrintFailed()
{
    vd::GetPrompt().MessageBox(
        _("There was a problem printing.\nPerhaps your current printer is not set correctly?").ToStdWstring(),
        _("Printing").ToStdWstring(), wxOK);
}

// A print without its dialog and without a range prints every page.
constexpr int kAllPages = 32000;
constexpr int kMostPageDigits = 99999;

// The desktop's page set-up tells the chosen paper by its id and leaves the size it was opened with, and settings
// stored before that was known hold such a size: the size is the id's paper's.
void MatchSizeToPaperId(wxPageSetupDialogData& data)
{
    const wxPaperSize id = data.GetPrintData().GetPaperId();
    if (id == wxPAPER_NONE)
        return;
    const wxSize tenths = wxThePrintPaperDatabase->GetSize(id);
    const wxSize size = data.GetPaperSize(), paper(tenths.x / 10, tenths.y / 10);
    if (paper.x <= 0 || paper.y <= 0 || (std::abs(size.x - paper.x) <= 1 && std::abs(size.y - paper.y) <= 1))
        return;
    data.SetPaperSize(paper);
    // A size set looks its id up again and finds the first paper of that size (A4 for A4 Small).
    data.GetPrintData().SetPaperId(id);
}

} // namespace

// clang-format off
wxBEGIN_EVENT_TABLE(MainFramePrint, wxEvtHandler)
    EVT_MENU(ID_FILE_PRINT_PREVIEW, MainFramePrint::OnPrintPreview)
    EVT_MENU(ID_FILE_PRINT_PREVIEW_TB, MainFramePrint::OnPrintPreview)
    EVT_MENU(ID_FILE_PREVIEW_FIRST, MainFramePrint::OnPreviewFirst)
    EVT_MENU(ID_FILE_PREVIEW_SECOND, MainFramePrint::OnPreviewSecond)
    EVT_MENU(ID_FILE_PREVIEW_THIRD, MainFramePrint::OnPreviewThird)
    EVT_MENU(ID_FILE_PRINT_RESULT, MainFramePrint::OnPrintResult)
    EVT_MENU(ID_FILE_PRINT_RESULT_TB, MainFramePrint::OnPrintResult)
    EVT_MENU(ID_FILE_PRINT_FIRST, MainFramePrint::OnPrintFirst)
    EVT_MENU(ID_FILE_PRINT_SECOND, MainFramePrint::OnPrintSecond)
    EVT_MENU(ID_FILE_PRINT_THIRD, MainFramePrint::OnPrintThird)
    EVT_MENU(ID_FILE_PRINT_SETUP_CONFIG, MainFramePrint::OnPrintSetupConfig)
wxEND_EVENT_TABLE()
// clang-format on

void MainFramePrint::OnPrintPreview(wxCommandEvent& event)
{
    PreviewPart(0);
    event.Skip();
}
void MainFramePrint::OnPreviewFirst(wxCommandEvent& event)
{
    PreviewPart(1);
    event.Skip();
}
void MainFramePrint::OnPreviewSecond(wxCommandEvent& event)
{
    PreviewPart(2);
    event.Skip();
}
void MainFramePrint::OnPreviewThird(wxCommandEvent& event)
{
    PreviewPart(3);
    event.Skip();
}

void MainFramePrint::OnPrintResult(wxCommandEvent& event)
{
    RestorePrintSettings();
    PrintFile(0, true);
    event.Skip();
}
void MainFramePrint::OnPrintFirst(wxCommandEvent& event)
{
    RestorePrintSettings();
    PrintFile(1, true);
    event.Skip();
}
void MainFramePrint::OnPrintSecond(wxCommandEvent& event)
{
    RestorePrintSettings();
    PrintFile(2, true);
    event.Skip();
}
void MainFramePrint::OnPrintThird(wxCommandEvent& event)
{
    RestorePrintSettings();
    PrintFile(3, true);
    event.Skip();
}

void MainFramePrint::PreviewPart(int part)
{
    vdMDIChildFrame* s = m_frame.GetActiveSessionFrame();
    if (!s)
        return;
    vdxPrint print(s);
    print.Init(part);
    print.PrintPreview();
}

bool MainFramePrint::PrintFile(int part, bool bShowDialog)
{
    vdMDIChildFrame* s = m_frame.GetActiveSessionFrame();
    if (!s || !AnyPageToPrint(s, part, _("Printing")))
        return false;
    vdxPrintout printout(s, part, _("Printing"));
    printout.SetPageSetUpData(pageSetupDlgData_.get());
    // A print into a PDF file is drawn as the desktop's printer draws it, without a print service to ask.
    if (!bShowDialog && printData_ && printData_->GetPrintMode() == wxPRINT_MODE_FILE &&
        IsPdfFileName(printData_->GetFilename())) {
        const PdfPrintResult pdf = PrintPdfFile(printout, *printData_, printData_->GetFilename());
        if (!pdf.printed && !pdf.error.empty())
            TellPrintFailed();
        return pdf.printed;
    }
    wxPrintDialogData dialogData(*printout.GetPrintDataPtr());
    wxPrinter printer(&dialogData);
    wxPrintDialogData& used = printer.GetPrintDialogData();
    if (printData_)
        used.SetPrintData(*printData_);
    if (used.GetToPage() == 0 && !bShowDialog)
        used.SetToPage(kAllPages);
    bool printed = false;
    {
        wxLogNull quiet; // a printer that fails is told below, once
        printed = printer.Print(&m_frame, &printout, bShowDialog);
    }
    if (printed) {
        if (ValidatePrintResult(used.GetFromPage(), used.GetToPage(), used.GetNoCopies()))
            printout.SetPrintData(used.GetPrintData());
        return true;
    }
    if (wxPrinter::GetLastError() == wxPRINTER_ERROR)
        TellPrintFailed();
    return false;
}

void MainFramePrint::RestorePrintSettings()
{
    const vdConfig& c = *vdConfig::Instance();
    if (!c.RestorePrinterSettings())
        return;
    printData_ = std::make_unique<wxPrintData>();
    printData_->SetPaperId(static_cast<wxPaperSize>(c.PrinterPaper()));
    printData_->SetOrientation(static_cast<wxPrintOrientation>(c.PrinterOrientation()));
    pageSetupDlgData_ = std::make_unique<wxPageSetupDialogData>();
    pageSetupDlgData_->EnablePrinter(false);
    pageSetupDlgData_->SetPrintData(*printData_);
    pageSetupDlgData_->SetMarginTopLeft(wxPoint(c.LeftMargin(), c.TopMargin()));
    pageSetupDlgData_->SetMarginBottomRight(wxPoint(c.RightMargin(), c.BottomMargin()));
    pageSetupDlgData_->SetPaperSize(wxSize(c.PageWidth(), c.PageHeight()));
    pageSetupDlgData_->GetPrintData().SetPaperId(static_cast<wxPaperSize>(c.PrinterPaper()));
    MatchSizeToPaperId(*pageSetupDlgData_);
}

void MainFramePrint::OnPrintSetupConfig(wxCommandEvent& event)
{
    event.Skip();
    RestorePrintSettings();
    if (!pageSetupDlgData_)
        pageSetupDlgData_ = std::make_unique<wxPageSetupDialogData>();
    if (printData_)
        pageSetupDlgData_->SetPrintData(*printData_);
    pageSetupDlgData_->EnablePrinter(false);
    wxPageSetupDialog dialog(&m_frame, pageSetupDlgData_.get());
    if (dialog.ShowModal() != wxID_OK)
        return;
    ApplyPageSetup(dialog.GetPageSetupDialogData());
}

void MainFramePrint::ApplyPageSetup(const wxPageSetupDialogData& chosen)
{
    wxPageSetupDialogData data = chosen;
    if (data.GetPrintData().GetPaperId() == kPaperNote)
        data.GetPrintData().SetPaperId(static_cast<wxPaperSize>(kPaperLetter));
    MatchSizeToPaperId(data);
    if (!pageSetupDlgData_)
        pageSetupDlgData_ = std::make_unique<wxPageSetupDialogData>();
    if (!printData_)
        printData_ = std::make_unique<wxPrintData>();
    *pageSetupDlgData_ = data;
    wxPrintData print = data.GetPrintData();
    print.SetPaperSize(data.GetPaperSize());
    pageSetupDlgData_->SetPrintData(print);
    *printData_ = print;

    vdConfig& c = *vdConfig::Instance();
    c.SetPrinterOrientation(print.GetOrientation());
    c.SetLeftMargin(data.GetMarginTopLeft().x);
    c.SetTopMargin(data.GetMarginTopLeft().y);
    c.SetBottomMargin(data.GetMarginBottomRight().y);
    c.SetRightMargin(data.GetMarginBottomRight().x);
    c.SetPageWidth(data.GetPaperSize().GetWidth());
    c.SetPageHeight(data.GetPaperSize().GetHeight());
    c.SetPrinterPaper(static_cast<int>(print.GetPaperId()));
}

int MainFramePrint::ValidatePrintResult(int nFromPage, int nToPage, int nNumOfCopies)
{
    const wxString* why = nullptr;
    const wxString digits = _("Either 'From' or 'To' value contains more than 5 digits.");
    const wxString order = _("The 'From' value cannot be greater than the 'To' value.");
    const wxString copies = _("The 'Copies' value cannot be empty and must be a positive value.");
    if (nFromPage > kMostPageDigits || nToPage > kMostPageDigits)
        why = &digits;
    else if (nToPage < nFromPage)
        why = &order;
    else if (nNumOfCopies <= 0)
        why = &copies;
    if (!why)
        return 1;
    vd::GetPrompt().MessageBox(why->ToStdWstring(), _("Print").ToStdWstring(), wxOK);
    return 0;
}

int MainFramePrint::OnUpdateFilePrintPreview() const
{
    vdMDIChildFrame* s = m_frame.GetActiveSessionFrame();
    vdSessionDetails* d = s ? s->GetSessionDetails() : nullptr;
    if (!d || s->m_bSessionClosed)
        return 0;
    const int mode = d->GetCompareMode();
    const bool ready = s->TextState().m_bEnToolbarOnComp != 0;
    const bool busy = s->IsInProgress();
    if (korta_util::IsBSModes(mode))
        return d->GetBinModes() && !busy && d->IsFileNameSet(1) && d->IsFileNameSet(2) && d->m_nNumLines1 >= 1 &&
               d->m_nNumLines2 >= 1 && ready;
    if (mode == VD_MODE_FOLDER || mode == VD_MODE_FOLDER_SYNC)
        return !busy && d->IsFileNameSet(1) && d->IsFileNameSet(2) && ready;
    if (mode == VD_MODE_FOLDER_3WAY)
        return !busy && ready && (d->IsFileNameSet(1) + d->IsFileNameSet(2) + d->IsFileNameSet(3)) >= 2;
    if (CTextModes* tm = s->GetTextModes(); tm && (mode == VD_MODE_TEXT || mode == VD_MODE_TEXT_3WAY ||
                                                   mode == VD_MODE_GIT)) {
        if (tm->m_nViewMode == VD_VIEW_PAIR12)
            return tm->Saving().OnUpdatePrintPreview(4) && ready;
        return mode == VD_MODE_TEXT_3WAY && tm->Saving().OnUpdatePrintPreview(5) && ready;
    }
    if (mode == VD_MODE_TABLE && d->GetTableMode())
        return d->GetTableMode()->OnUpdatePrintPreview(4) && ready;
    return 0;
}

int MainFramePrint::OnUpdatePreview(int pane) const
{
    vdMDIChildFrame* s = m_frame.GetActiveSessionFrame();
    vdSessionDetails* d = s ? s->GetSessionDetails() : nullptr;
    CTextModes* tm = s ? s->GetTextModes() : nullptr;
    if (!d || s->m_bSessionClosed || d->GetCompareMode() != VD_MODE_TEXT_3WAY || !tm)
        return 0;
    return tm->Saving().OnUpdatePrintPreview(pane) && s->TextState().m_bEnToolbarOnComp;
}

int MainFramePrint::OnUpdatePrintPaneFile(int pane) const
{
    vdMDIChildFrame* s = m_frame.GetActiveSessionFrame();
    vdSessionDetails* d = s ? s->GetSessionDetails() : nullptr;
    if (!d || s->m_bSessionClosed)
        return 0;
    const int mode = d->GetCompareMode();
    const bool ready = s->TextState().m_bEnToolbarOnComp != 0;
    if (mode == VD_MODE_TEXT && s->GetTextModes())
        return s->GetTextModes()->Saving().OnUpdatePrintPreview(pane) && ready;
    if (korta_util::IsBSModes(mode))
        return d->IsFileNameSet(pane);
    if (mode == VD_MODE_TABLE && d->GetTableMode())
        return d->GetTableMode()->OnUpdatePrintPreview(pane) && ready;
    return 0;
}
