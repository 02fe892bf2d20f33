// The question asked before copied files are written into place.
#pragma once

#include <wx/string.h>

namespace vd {

// Asks whether to copy, "copy/overwrite" when a file of the same name is there already. While bit 0 of
// `savedValue` is clear the question is not shown and the answer it remembers stands, as the program's box reads
// it (only a remembered Yes copies); shown, the user's "do not show again" choice and answer are written back
// into it. True to copy. `refusedUnasked`, when given, says whether a remembered answer refused without the
// question shown: the caller then tells the user why (CopyRefusedUnaskedText), who would otherwise see nothing
// happen.
bool ConfirmCopy(bool bOverwrites, unsigned& savedValue, bool* refusedUnasked = nullptr);
// What was not copied after such a refusal, and how to be asked again.
wxString CopyRefusedUnaskedText();

} // namespace vd
