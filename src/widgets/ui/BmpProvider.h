// The image provider: the program's built-in pictures as lists the windows draw from (the message icons for now).
#pragma once

#include <vector>

#include <wx/bitmap.h>
#include <wx/icon.h>

class vdBmpProvider {
public:
    // Builds the lists at the user-interface scale factor in percent; 150 and more takes the double-size pictures.
    static void Init(unsigned int scaleFactor);
    static void DeInit();
    // The icon at that entry of the message icon list (error, hand, exclamation, question, information,
    // information); an invalid icon before Init or past the list's end.
    static wxIcon GetMessagesIcon(int index);
    // The status-bar picture of a compare state: 0 none, 1 cannot open, 2 different, 3 matching, 4 nothing
    // compared, 5 and 23 in progress, 7 to 22 the two parts of a three-way text result side by side.
    static wxBitmap GetCompareStatusBmp(int index);

private:
    static std::vector<wxIcon>& MessageIcons();
};
