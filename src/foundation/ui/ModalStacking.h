// Keeping a modal dialog above the frame it belongs to.
#pragma once

class wxDialog;

namespace vd {

// While the dialog runs modal, a focus request inside its frame (a session showing its result) makes the
// frame the active window; without a window manager that also stacks the frame over the dialog, which still
// takes every key and click, so the program looks hung. From this call on the dialog comes back on top
// whenever its frame becomes the active window; another program taking the activation leaves it where it is.
void KeepModalAboveItsFrame(wxDialog& dialog);

} // namespace vd
