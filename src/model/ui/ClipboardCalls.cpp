// Opening, closing and clearing the toolkit's clipboard.
#include "model/ui/ClipboardCalls.h"

#include <wx/clipbrd.h>

namespace korta_util {

bool OpenClipboard() { return wxTheClipboard->Open(); }
void CloseClipboard() { wxTheClipboard->Close(); }
void ClearClipboard() { wxTheClipboard->Clear(); }

} // namespace korta_util
