// The image provider: the program's built-in pictures as lists the windows draw from (the message icons for now).
#pragma once

#include <vector>

#include <wx/icon.h>

class vdBmpProvider {
public:
    // Builds the lists at the user-interface scale factor in percent; 150 and more takes the double-size pictures.
    static void Init(unsigned int scaleFactor);
    static void DeInit();
    // The icon at that entry of the message icon list (error, hand, exclamation, question, information,
    // information); an invalid icon before Init or past the list's end.
    static wxIcon GetMessagesIcon(int index);

private:
    static std::vector<wxIcon>& MessageIcons();
};
