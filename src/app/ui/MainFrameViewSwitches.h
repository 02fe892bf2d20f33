// The main frame's view switches of text sessions, the compare font size and copying the active pane.
#pragma once

class VeldaneXFrame;

// Binds the commands and their enabled and checked states to the main frame.
void BindViewSwitches(VeldaneXFrame& frame);
