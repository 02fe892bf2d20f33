// The toolkit's icon theme (its index files, icon caches and built-in icons) read on a thread of its own while
// the start goes on: the first icon drawn from it, a drop-down's arrow in the window's first paint, would
// otherwise read it on the window thread then, some milliseconds of that paint.
#pragma once

// On the window thread, once the toolkit's settings are made (the theme's name is one of them): makes the
// screen's icon theme, so the thread below only loads it.
void MakeIconThemeForLoadAhead();
// The thread's work: loads that theme object as the first look-up would. Its loading is not safe beside a look-up:
// the window thread waits for this before anything of its own can look an icon up.
void LoadIconThemeAhead();
