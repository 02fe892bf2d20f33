// vdxStatusBar: the main frame's status bar. Its narrow fields (a few pixels, kept so the others line up) are
// narrower than the field borders, so their drawing area has a negative width; the toolkit's bar would hand that
// rectangle to the drawing library on every text change, which reports it on standard error.
#pragma once

#include "themes/ui/KortaStatusBar.h"

class vdxStatusBar : public kortaThemes::kortaStatusBar {
public:
    vdxStatusBar(wxWindow* parent, wxWindowID id, long style);

protected:
    // A field with no room keeps its text but is not redrawn: there is nothing of it to see. Others are redrawn
    // with the bar's next paint.
    void DoUpdateStatusText(int number) override;
};
