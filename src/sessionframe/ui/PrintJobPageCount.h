// PrintJobPageCount: hands the desktop's print job the whole document's page count, so that a page range typed
// into its print dialog prints the pages of that range.
#pragma once

class wxPrintout;

// Starts noting each desktop print job as it begins; once per process, before the first print.
void WatchPrintJobs();

// Called while the job that is beginning counts `printout`'s pages (its preparation): once the toolkit has set
// its own count, the job takes the printout's last page instead. The toolkit counts only the pages of the typed
// range, and the desktop prints no page at or past that count, so "3-4" of ten pages printed nothing.
void CountWholeDocument(wxPrintout& printout);
