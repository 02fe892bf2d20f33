// The question asked before copied files are written into place.
#pragma once

namespace vd {

// Asks whether to copy, "copy/overwrite" when a file of the same name is there already. While bit 0 of
// `savedValue` is clear the question is not shown and the answer it remembers stands, as the program's box reads
// it (only a remembered Yes copies); shown, the user's "do not show again" choice and answer are written back
// into it. True to copy.
bool ConfirmCopy(bool bOverwrites, unsigned& savedValue);

} // namespace vd
