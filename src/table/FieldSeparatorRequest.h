// Asking the user for the field separator of a delimited file in which none could be found: the loader's worker
// sends the request to the main thread, whose handler shows the question, and waits for the answer.
#pragma once

#include <wx/string.h>

namespace vd {

// Sends vdxWM_GET_FIELD_SEPARATOR with the file's path and waits for the handler. The separator is the first
// character of the answer the user confirmed; 0 when there is none (nobody to ask, or the question declined),
// and the load then fails for want of a separator. On the window thread, which cannot wait for its own loop, only
// a handler that answers at once (a headless receiver) is asked.
wchar_t AskFieldSeparator(const wxString& sFilePath);

// The separator a load takes from the handler's answer: its first character, the rest ignored; 0 for none.
wchar_t SeparatorOfAnswer(const wxString& sMessageOutData);

} // namespace vd
