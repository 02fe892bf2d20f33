// PrintJobPageCount: hands the desktop's print job the whole document's page count.
#include "sessionframe/ui/PrintJobPageCount.h"

#include <gtk/gtk.h>
#include <wx/prntbase.h>

namespace {

// The job whose begin-print is running, until the printout it prints takes it; cleared when the job ends.
GtkPrintOperation* g_beginning = nullptr;

void Forget()
{
    if (g_beginning)
        g_object_remove_weak_pointer(G_OBJECT(g_beginning), reinterpret_cast<gpointer*>(&g_beginning));
    g_beginning = nullptr;
}

// An emission hook runs before the toolkit's own begin-print handler, which prepares the printout.
gboolean NoteBeginning(GSignalInvocationHint*, guint count, const GValue* params, gpointer)
{
    Forget();
    if (count > 0 && G_VALUE_HOLDS(&params[0], GTK_TYPE_PRINT_OPERATION)) {
        g_beginning = GTK_PRINT_OPERATION(g_value_get_object(&params[0]));
        g_object_add_weak_pointer(G_OBJECT(g_beginning), reinterpret_cast<gpointer*>(&g_beginning));
    }
    return TRUE; // stay installed
}

// Paginating comes after begin-print, so this count is the one the desktop prints by.
gboolean CountAllPages(GtkPrintOperation* job, GtkPrintContext*, gpointer data)
{
    int first = 0, last = 0, from = 0, to = 0;
    static_cast<wxPrintout*>(data)->GetPageInfo(&first, &last, &from, &to);
    if (last > 0)
        gtk_print_operation_set_n_pages(job, last);
    return TRUE;
}

} // namespace

void WatchPrintJobs()
{
    static const bool watching = [] {
        const gpointer type = g_type_class_ref(GTK_TYPE_PRINT_OPERATION);
        const guint begin = g_signal_lookup("begin-print", GTK_TYPE_PRINT_OPERATION);
        if (begin != 0)
            g_signal_add_emission_hook(begin, 0, &NoteBeginning, nullptr, nullptr);
        g_type_class_unref(type);
        return begin != 0;
    }();
    (void)watching;
}

void CountWholeDocument(wxPrintout& printout)
{
    GtkPrintOperation* job = g_beginning;
    Forget();
    if (job && !printout.IsPreview())
        g_signal_connect(job, "paginate", G_CALLBACK(&CountAllPages), &printout);
}
