// vdTextSplitButtons: the merge buttons on the relation panes between the text panes, which the text view owns:
// made with the text layout, shown by the session's kind and merge mode, enabled with the merge commands, and
// merging when pressed.
#pragma once

#include "textview/SplitButtonLayout.h"

class vdMDIChildFrame;
class vdSessionDetails;
class vdTextView;
class CVDButtonEx;
class wxCommandEvent;
class wxIdleEvent;

class vdTextSplitButtons {
public:
    vdTextSplitButtons(vdMDIChildFrame& frame, vdTextView& view);
    vdTextSplitButtons(const vdTextSplitButtons&) = delete;
    vdTextSplitButtons& operator=(const vdTextSplitButtons&) = delete;

    // Made once on the relation panes of the text layout.
    void CreateSplitButtons();
    // Shows the buttons the session's kind and merge mode offer; with bTestIcons (and the first time) the
    // pictures follow the orientation of the panes. bInitalUpdate is not used.
    void SetSplitButtonIcons(bool bTestIcons, bool bInitalUpdate);
    // The merge commands' state reaches the buttons of one direction: on the active pair's strip the plain
    // button follows ai_bEnable, the before and after buttons also need bCell false; the other strip's buttons
    // of that direction are disabled, since they would merge the active pair, not their own.
    void EnableSplitButtons(bool ai_bEnable, bool ai_bLeftRight, bool bCell);
    // How the buttons of a strip show for the session's kind and merge mode.
    vd::SplitButtonStyle GetSplitButtonStyle(bool rightStrip);
    // The buttons' merges of the active pair: left to right or right to left, before, over or after the
    // opposite block. They act in text sessions only.
    void OnSplitButtonLTRB();
    void OnSplitButtonLTRD();
    void OnSplitButtonLTRA();
    void OnSplitButtonRTLB();
    void OnSplitButtonRTLD();
    void OnSplitButtonRTLA();
    // The strip between panes 1 and 2 holds the Left set, the strip between panes 2 and 3 the Right set.
    CVDButtonEx* m_pSplitButtonLTRB_Left = nullptr;
    CVDButtonEx* m_pSplitButtonLTRD_Left = nullptr;
    CVDButtonEx* m_pSplitButtonLTRA_Left = nullptr;
    CVDButtonEx* m_pSplitButtonRTLB_Left = nullptr;
    CVDButtonEx* m_pSplitButtonRTLD_Left = nullptr;
    CVDButtonEx* m_pSplitButtonRTLA_Left = nullptr;
    CVDButtonEx* m_pSplitButtonLTRB_Right = nullptr;
    CVDButtonEx* m_pSplitButtonLTRD_Right = nullptr;
    CVDButtonEx* m_pSplitButtonLTRA_Right = nullptr;
    CVDButtonEx* m_pSplitButtonRTLB_Right = nullptr;
    CVDButtonEx* m_pSplitButtonRTLD_Right = nullptr;
    CVDButtonEx* m_pSplitButtonRTLA_Right = nullptr;
    bool m_bSplitIconsInited = false;

private:
    // A slot's member of the Left or the Right set.
    CVDButtonEx*& SplitButton(bool bRight, int slot);
    bool IsSplitSetComplete(bool bRight);
    bool SplitButtonsWanted() const;
    void OnSplitButtonPressed(wxCommandEvent& event);
    void OnSplitButtonsIdle(wxIdleEvent& event);
    void RelayoutSplitButtons();
    vdSessionDetails* Record() const;

    vdMDIChildFrame& m_frame;
    vdTextView& m_view;
};
