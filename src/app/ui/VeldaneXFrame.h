// The main frame: the parent window of every compare session.
#pragma once

#include <wx/frame.h>

class VeldaneXFrame : public wxFrame {
public:
    // The one main frame; the first call creates it.
    static VeldaneXFrame* GetInstance();
    // The frame if it exists, without creating it.
    static VeldaneXFrame* Existing();

    ~VeldaneXFrame() override;

private:
    VeldaneXFrame();
    static VeldaneXFrame* s_instance;
};
