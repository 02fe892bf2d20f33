// bench-print FILE1 FILE2: starts the program on two files, as `vdx FILE1 FILE2` does, and once the compare is
// painted prints the result without the print dialog into the file named by VD_BENCH_PRINT_OUT: a name ending in
// .pdf through the program's PDF print (cairo, as the desktop's printer draws), any other through the toolkit's
// PostScript printer; prints
//   print_s printed
// print_s is the wall time of the print command (counting the pages, drawing them and writing the file), printed
// 1 when the printer said it printed. The program then ends.
#include <chrono>
#include <cstdio>
#include <cstdlib>

#include <wx/app.h>
#include <wx/cmndata.h>
#include <wx/prntbase.h>

#include "BenchApp.h"

#include "app/ui/MainFramePrint.h"

namespace {

class PrintBenchApp : public vdbench::TextSessionBenchApp {
private:
    void Measure() override
    {
        const char* out = std::getenv("VD_BENCH_PRINT_OUT");
        if (!out || !*out) {
            std::fprintf(stderr, "bench-print: VD_BENCH_PRINT_OUT names no file\n");
            std::_Exit(2);
        }
        // The toolkit's own printer writes PostScript into a file; the desktop's needs a print service.
        if (!wxString::FromUTF8(out).Lower().EndsWith(".pdf"))
            wxPrintFactory::SetPrintFactory(new wxNativePrintFactory);
        MainFramePrint& print = GetMainWindow()->Print();
        print.ApplyPageSetup(wxPageSetupDialogData());
        print.GetPrintData()->SetPrintMode(wxPRINT_MODE_FILE);
        print.GetPrintData()->SetFilename(wxString::FromUTF8(out));
        const auto start = std::chrono::steady_clock::now();
        const bool printed = print.PrintFile(0, false);
        const double seconds = std::chrono::duration<double>(std::chrono::steady_clock::now() - start).count();
        std::printf("%.3f %d\n", seconds, printed ? 1 : 0);
        vdbench::ExitSettled();
    }
};

} // namespace

// The program's libraries reach the application object through wxGetApp, which the bench's app stands in for.
VeldaneXApp& wxGetApp()
{
    return *static_cast<VeldaneXApp*>(wxApp::GetInstance());
}

int main(int argc, char** argv) { return vdbench::RunBenchApp<PrintBenchApp>(argc, argv); }
