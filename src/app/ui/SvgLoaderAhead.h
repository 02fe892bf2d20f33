// The toolkit's vector picture loader, loaded and set up on a thread of its own while a folder session's windows
// are built: the result trees' first paint draws the theme's expander, a vector icon, and the window thread would
// otherwise load the loader and the libraries behind it there, with the compared rows waiting.
#pragma once

// Loads one small vector picture: the loader and its library are then loaded and past their first use. Nothing
// when no vector loader is installed (the toolkit then draws its fallback, as it would have anyway).
void SetUpVectorPictureLoader();
