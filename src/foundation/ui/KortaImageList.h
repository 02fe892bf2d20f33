// An image list with one extra query: the image at an index as a bitmap with its alpha channel.
#pragma once

#include <wx/imaglist.h>

class kortaImageList : public wxImageList {
public:
    using wxImageList::wxImageList;
    ~kortaImageList() override;

    // A copy of the image at the index, exactly as the list's own bitmap query returns it.
    virtual wxBitmap GetAlphaBitmap(int index) const;
};
