// The image list's alpha-keeping bitmap query.
#include "foundation/ui/KortaImageList.h"

kortaImageList::~kortaImageList() = default;

wxBitmap kortaImageList::GetAlphaBitmap(int index) const { return GetBitmap(index); }
