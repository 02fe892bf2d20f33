// Copying to and pasting from the desktop clipboard.
#include "foundation/ui/Clipboard.h"

#include <wx/clipbrd.h>
#include <wx/intl.h>

#include "foundation/display/ClipboardText.h"
#include "foundation/ui/MessageBox.h"

namespace korta_util {

namespace {

// Reads the clipboard's text as UTF-8; false when the clipboard cannot be opened or holds no text.
bool ReadClipboardUtf8(std::string& utf8)
{
    if (!wxTheClipboard->Open())
        return false;
    wxString text;
    // This call also closes the clipboard opened above, whether or not it delivers, so no return
    // below needs a Close. Its result can be ignored: on failure the text stays empty and the next
    // test catches it.
    GetClipboardData(text);
    if (text.empty())
        return false;
    utf8 = vd::ClipboardTextToUtf8(text);
    return true;
}

} // namespace

int CopyFunctionS(const wxString& sBuffer)
{
    if (!wxTheClipboard->Open())
        return 0;
    wxTheClipboard->Clear();
    // SetClipboardData leaves the clipboard open on success and on failure, so both ways out of
    // here close it.
    if (SetClipboardData(sBuffer)) {
        wxTheClipboard->Close();
        return 1;
    }
    VDxMessageBox("Unable to set Clipboard data.", _("Veldane"), wxOK | wxCENTRE);
    wxTheClipboard->Close();
    return 0;
}

bool SetClipboardData(const wxString& data)
{
    try {
        // The clipboard takes ownership of the data object, so it must not be deleted here.
        if (wxTheClipboard->SetData(new wxTextDataObject(data))) {
            wxTheClipboard->Flush();
            return true;
        }
        VDxMessageBox("Unable to allocate memory!", _("Veldane"), wxOK | wxICON_ERROR);
        wxTheClipboard->Clear();
        return false;
    } catch (...) {
        return false;
    }
}

bool GetClipboardData(wxString& data)
{
    bool delivered = false;
    try {
        wxTextDataObject object;
        delivered = wxTheClipboard->GetData(object);
        if (delivered)
            data = object.GetText();
    } catch (...) {
        delivered = false;
    }
    // Placed after the try block so that an exception while reading still leads to the close.
    wxTheClipboard->Close();
    return delivered;
}

bool PasteFunction(std::string& sBuffer)
{
    sBuffer.clear();
    return ReadClipboardUtf8(sBuffer);
}

bool PasteFunctionAsList(std::vector<std::string>& lstBuffer)
{
    lstBuffer.clear();
    std::string utf8;
    if (!ReadClipboardUtf8(utf8))
        return false;
    vd::SplitNonEmptyLines(utf8, lstBuffer);
    return true;
}

// Asks only which format is on offer and reads nothing, so an offered text of no characters still
// counts as not empty.
bool KORTA_IsClipboardEmpty() { return !wxTheClipboard->IsSupported(wxDataFormat(wxDF_TEXT)); }

} // namespace korta_util
