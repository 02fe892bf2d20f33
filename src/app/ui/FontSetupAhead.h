// The font library's set-up (its configuration and the lists of installed fonts), begun on a thread of its own as
// soon as the program knows it shows windows: the text library would start it only when the first font is
// measured, and the window thread would wait for it there. The environment must not change until it is done: the
// set-up reads it.
#pragma once

// The same call the text library makes first: the configuration it loads becomes the current one, which the text
// library's own call then finds in place.
void SetUpFontLibrary();
