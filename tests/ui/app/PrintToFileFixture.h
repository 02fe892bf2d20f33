// A session's result printed with the print command into a PostScript file by the toolkit's own printer, its
// dialog answered as a person would; and that file made into PDF pages by ghostscript (or a PDF file the program
// printed itself), read back by pdftotext and rendered by pdftoppm.
#pragma once

#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <functional>
#include <iterator>
#include <string>
#include <utility>

#include <gtest/gtest.h>
#include <wx/generic/prntdlgg.h>
#include <wx/image.h>
#include <wx/modalhook.h>
#include <wx/print.h>
#include <wx/printdlg.h>

#include "app/ui/MainFramePrint.h"
#include "commands/CommandIds.h"
#include "support/RunProgram.h"

namespace vdtest {

// Answers every modal dialog of the print machinery at once, as a person pressing OK or Cancel would, and
// lets the test change the dialog's records first.
class AnswerPrintDialogs : public wxModalDialogHook {
public:
    explicit AnswerPrintDialogs(int answer) : answer_(answer) { Register(); }
    ~AnswerPrintDialogs() override { Unregister(); }
    std::function<void(wxDialog*)> edit;
    int shown = 0;

protected:
    int Enter(wxDialog* dialog) override
    {
        ++shown;
        if (edit)
            edit(dialog);
        return answer_;
    }
    void Exit(wxDialog*) override {}

private:
    int answer_;
};

// The print dialog left at "All" pages: what its OK hands back without a range typed in.
inline void AllPages(wxDialog* d)
{
    if (auto* print = dynamic_cast<wxGenericPrintDialog*>(d)) {
        print->GetPrintDialogData().SetAllPages(true);
        print->GetPrintDialogData().SetFromPage(1);
        print->GetPrintDialogData().SetToPage(32000);
    }
}

// The pages a PostScript file holds.
inline int PostScriptPages(const std::string& ps)
{
    int n = 0;
    for (std::size_t at = ps.find("\n%%Page: "); at != std::string::npos; at = ps.find("\n%%Page: ", at + 1))
        ++n;
    return n;
}

inline std::string ReadAll(const std::string& path)
{
    std::ifstream in(path, std::ios::binary);
    return {std::istreambuf_iterator<char>(in), {}};
}

// The toolkit's own PostScript printer in place of the desktop's print system: it prints into a file and asks
// through a dialog of the toolkit that a test can answer. The desktop's cannot be put back (the toolkit keeps
// its class to itself), so it stays for the rest of this suite's process.
struct PostScriptPrinting {
    PostScriptPrinting() { wxPrintFactory::SetPrintFactory(new wxNativePrintFactory); }
};

// A fixture whose session prints into files.
template <typename Base>
class PrintingToFile : public Base {
protected:
    // Prints the active session's result with the print command into the PostScript file `name`, every page
    // chosen in the print dialog; the file's text and how often the dialog was shown.
    std::pair<std::string, int> PrintToFile(const std::string& name, int command = ID_FILE_PRINT_RESULT)
    {
        const std::string out = this->Write(name, "");
        std::filesystem::remove(out);
        this->frame_->Print().ApplyPageSetup(wxPageSetupDialogData());
        this->frame_->Print().GetPrintData()->SetPrintMode(wxPRINT_MODE_FILE);
        this->frame_->Print().GetPrintData()->SetFilename(out);
        AnswerPrintDialogs ok(wxID_OK);
        ok.edit = AllPages;
        this->Command(command);
        printed_ = out;
        return {ReadAll(out), ok.shown};
    }

    PostScriptPrinting postScript_;
    std::string printed_; // the file the last print went to
};

// A printed PostScript file as PDF pages: made by ghostscript beside it, its text read back by pdftotext (laid
// out as on the page), a page rendered by pdftoppm.
class PdfPages {
public:
    explicit PdfPages(const std::string& ps) : pdf_(std::filesystem::path(ps).replace_extension(".pdf").string())
    {
        const ProgramRun gs = RunProgram({}, {"gs", "-q", "-dSAFER", "-dBATCH", "-dNOPAUSE", "-sDEVICE=pdfwrite",
                                              "-sOutputFile=" + pdf_, ps});
        made_ = gs.exitCode == 0 && std::filesystem::exists(pdf_);
        EXPECT_TRUE(made_) << "ghostscript made no PDF of " << ps << " (scripts/setup installs it)";
        Keep();
    }
    // A PDF file the program printed itself.
    struct Printed {};
    PdfPages(const std::string& pdf, Printed) : pdf_(pdf)
    {
        made_ = ReadAll(pdf_).rfind("%PDF-", 0) == 0;
        EXPECT_TRUE(made_) << pdf_ << " is no PDF file";
        Keep();
    }
    bool Made() const { return made_; }
    const std::string& Path() const { return pdf_; }
    int Count() const
    {
        const std::string info = RunProgram({}, {"pdfinfo", pdf_}).out;
        const std::size_t at = info.find("Pages:");
        return at == std::string::npos ? 0 : std::atoi(info.c_str() + at + 6);
    }
    // The text of page `page` (all pages for 0).
    std::string Text(int page = 0) const
    {
        std::vector<std::string> words{"pdftotext", "-layout"};
        if (page > 0)
            words.insert(words.end(), {"-f", std::to_string(page), "-l", std::to_string(page)});
        words.insert(words.end(), {pdf_, "-"});
        return RunProgram({}, words).out;
    }
    // Page `page` rendered at `dpi` dots an inch.
    wxImage Render(int page, int dpi = 72) const
    {
        const std::string stem = pdf_ + "-page" + std::to_string(page);
        RunProgram({}, {"pdftoppm", "-png", "-singlefile", "-r", std::to_string(dpi), "-f", std::to_string(page), "-l",
                        std::to_string(page), pdf_, stem});
        wxImage image;
        image.LoadFile(stem + ".png", wxBITMAP_TYPE_PNG);
        return image;
    }

    // The producer the document names (what drew it).
    std::string Producer() const
    {
        const std::string info = RunProgram({}, {"pdfinfo", pdf_}).out;
        const std::size_t at = info.find("Producer:");
        return at == std::string::npos ? std::string() : info.substr(at, info.find('\n', at) - at);
    }

private:
    // Kept for a person to look at, as the screenshots are.
    void Keep() const
    {
        if (const char* dir = std::getenv("VD_SCREENSHOT_DIR"); dir && made_)
            std::filesystem::copy_file(pdf_, std::filesystem::path(dir) / std::filesystem::path(pdf_).filename(),
                                       std::filesystem::copy_options::overwrite_existing);
    }
    std::string pdf_;
    bool made_ = false;
};

} // namespace vdtest
