// vdTextSplitButtons: the merge buttons on the relation panes between the text panes: made with the text layout,
// shown by the session's kind and merge mode, enabled with the merge commands, and merging when pressed.
#include "foundation/compare/ViewMode.h"
#include "sessionframe/ui/text/TextSplitButtons.h"
#include "sessionframe/ui/text/TextView.h"
#include "sessionframe/ui/MDIChildFrame.h"

#include "foundation/services/AppServices.h"
#include "foundation/compare/CompareMode.h"
#include "foundation/services/UiScale.h"
#include "session/SessionDetails.h"
#include "text/TextModes.h"
#include "textview/SplitButtonLayout.h"
#include "textview/ui/VDButtonEx.h"

namespace {

// Side of a merge button before scaling.
constexpr unsigned kSplitButtonSide = 13;
// Button type of the first slot; the six slots are types 13 to 18.
constexpr int kFirstSplitButtonType = 13;

} // namespace

vdTextSplitButtons::vdTextSplitButtons(vdMDIChildFrame& frame, vdTextView& view) : m_frame(frame), m_view(view) {}

vdSessionDetails* vdTextSplitButtons::Record() const { return m_frame.GetSessionDetails(); }

CVDButtonEx*& vdTextSplitButtons::SplitButton(bool bRight, int slot)
{
    CVDButtonEx** left[vd::kSplitButtonsPerStrip] = {&m_pSplitButtonLTRB_Left, &m_pSplitButtonLTRD_Left,
                                                     &m_pSplitButtonLTRA_Left, &m_pSplitButtonRTLB_Left,
                                                     &m_pSplitButtonRTLD_Left, &m_pSplitButtonRTLA_Left};
    CVDButtonEx** right[vd::kSplitButtonsPerStrip] = {&m_pSplitButtonLTRB_Right, &m_pSplitButtonLTRD_Right,
                                                      &m_pSplitButtonLTRA_Right, &m_pSplitButtonRTLB_Right,
                                                      &m_pSplitButtonRTLD_Right, &m_pSplitButtonRTLA_Right};
    return *(bRight ? right : left)[slot];
}

bool vdTextSplitButtons::IsSplitSetComplete(bool bRight)
{
    for (int slot = 0; slot < vd::kSplitButtonsPerStrip; ++slot)
        if (!SplitButton(bRight, slot))
            return false;
    return true;
}

bool vdTextSplitButtons::SplitButtonsWanted() const { return vd::TextViewSettings().m_bShowSplitButtons; }

void vdTextSplitButtons::CreateSplitButtons()
{
    if (!Record())
        return;
    const auto mode = static_cast<unsigned char>(m_frame.GetCompareMode());
    const int side = static_cast<int>(vd::VDScale(kSplitButtonSide));
    // Made once: a session switched to another mode keeps its buttons, and their handlers stay bound once.
    const bool first = !SplitButton(false, 0) && !SplitButton(true, 0);
    for (bool right : {false, true}) {
        CRelPane* strip = right ? m_view.m_pRelPane23 : m_view.m_pRelPane12;
        if (!strip)
            continue;
        for (int slot = 0; slot < vd::kSplitButtonsPerStrip; ++slot) {
            CVDButtonEx*& button = SplitButton(right, slot);
            if (button)
                continue;
            const int id = vd::kSplitButtonFirstId + (right ? vd::kSplitButtonsPerStrip : 0) + slot;
            button = new CVDButtonEx(strip, static_cast<unsigned>(id), mode,
                                     static_cast<unsigned char>(kFirstSplitButtonType + slot), 1);
            button->SetSize(side, side);
            // Nothing is compared yet: the merge commands' states enable the buttons later.
            button->EnableBtn(false);
            button->Hide();
        }
    }
    if (!first)
        return;
    m_frame.Bind(wxEVT_BUTTON, &vdTextSplitButtons::OnSplitButtonPressed, this, vd::kSplitButtonFirstId,
                 vd::kSplitButtonLastId);
    m_frame.Bind(wxEVT_IDLE, &vdTextSplitButtons::OnSplitButtonsIdle, this);
}

void vdTextSplitButtons::OnSplitButtonsIdle(wxIdleEvent& event)
{
    event.Skip();
    if (!Record() || m_frame.m_bSessionClosed || !korta_util::IsTSModes(m_frame.GetCompareMode(), 0) ||
        !SplitButtonsWanted())
        return;
    // The buttons follow the merge commands even where no menu or tool of them asks (the before and after
    // merges have no tools): the controller's answer reaches them through EnableSplitButtons.
    const CTextModes* tm = m_frame.GetTextModes();
    if (!tm || (tm->m_nViewMode != VD_VIEW_PAIR12 && tm->m_nViewMode != VD_VIEW_PAIR23)) {
        // No pair is active yet (nothing compared): nothing to merge.
        EnableSplitButtons(false, true, false);
        EnableSplitButtons(false, false, false);
        return;
    }
    const int position = Record()->m_bMergeLineMode ? 1 : 0;
    m_frame.IsMergeEnabled(true, position);
    m_frame.IsMergeEnabled(false, position);
}

vd::SplitButtonStyle vdTextSplitButtons::GetSplitButtonStyle(bool rightStrip)
{
    if (!Record())
        return vd::SplitButtonStyle::None;
    return vd::SplitButtonStyleFor(m_frame.GetCompareMode(), Record()->m_bMergeLineMode, SplitButtonsWanted(),
                                   rightStrip);
}

void vdTextSplitButtons::SetSplitButtonIcons(bool bTestIcons, bool /*bInitalUpdate*/)
{
    if (!Record())
        return;
    if (!SplitButtonsWanted()) {
        for (bool right : {false, true})
            for (int slot = 0; slot < vd::kSplitButtonsPerStrip; ++slot)
                if (CVDButtonEx* button = SplitButton(right, slot))
                    button->Hide();
        return;
    }
    const bool setIcons = !m_bSplitIconsInited || bTestIcons;
    m_bSplitIconsInited = true;
    const bool sideBySide = m_frame.GetVerticalMode();
    for (bool right : {false, true}) {
        const vd::SplitButtonStyle style = GetSplitButtonStyle(right);
        for (int slot = 0; slot < vd::kSplitButtonsPerStrip; ++slot) {
            CVDButtonEx* button = SplitButton(right, slot);
            if (!button)
                continue;
            if (setIcons)
                button->SetIconNew(vd::SplitButtonIcon(slot, sideBySide));
            button->Show(vd::IsSplitButtonShown(style, slot));
        }
    }
    RelayoutSplitButtons();
}

void vdTextSplitButtons::RelayoutSplitButtons()
{
    for (CRelPane* strip : {m_view.m_pRelPane12, m_view.m_pRelPane23})
        if (strip)
            strip->ResizeControl();
}

void vdTextSplitButtons::EnableSplitButtons(bool ai_bEnable, bool ai_bLeftRight, bool bCell)
{
    if (!Record())
        return;
    const int mode = m_frame.GetCompareMode();
    const bool merges = korta_util::IsTSModes(mode, 0) || mode == VD_MODE_TABLE;
    if (!merges || !SplitButtonsWanted() || !IsSplitSetComplete(false))
        return;
    const bool threeWay = mode == VD_MODE_TEXT_3WAY && IsSplitSetComplete(true);
    const CTextModes* tm = m_frame.GetTextModes();
    const bool rightActive = threeWay && tm && tm->m_nViewMode == VD_VIEW_PAIR23;
    const int plain = ai_bLeftRight ? vd::kSplitLTRD : vd::kSplitRTLD;
    const int before = ai_bLeftRight ? vd::kSplitLTRB : vd::kSplitRTLB;
    const int after = ai_bLeftRight ? vd::kSplitLTRA : vd::kSplitRTLA;
    for (bool right : {false, true}) {
        if (right && !threeWay)
            break;
        const bool active = right == rightActive;
        SplitButton(right, plain)->EnableBtn(active && ai_bEnable);
        SplitButton(right, before)->EnableBtn(active && ai_bEnable && !bCell);
        SplitButton(right, after)->EnableBtn(active && ai_bEnable && !bCell);
    }
}

void vdTextSplitButtons::OnSplitButtonPressed(wxCommandEvent& event)
{
    const int id = event.GetId();
    const int slot = vd::SplitButtonSlotOfId(id);
    if (slot < 0) {
        event.Skip();
        return;
    }
    // A drag of a relation pane must not outlive the press on its button.
    for (CRelPane* strip : {m_view.m_pRelPane12, m_view.m_pRelPane23})
        if (strip)
            strip->ResetCapture();
    const CTextModes* tm = m_frame.GetTextModes();
    if (!Record() || !tm || m_frame.m_bSessionClosed || m_frame.IsInProgress())
        return;
    const bool threeWay = m_frame.GetCompareMode() == VD_MODE_TEXT_3WAY;
    if (tm->m_nActiveLine12 < 0 && !(threeWay && tm->m_nActiveLine23 >= 0))
        return;
    // The merge acts on the active pair; a button of the other strip would merge the wrong files.
    const bool rightStrip = vd::IsRightStripButtonId(id);
    if (rightStrip != (threeWay && tm->m_nViewMode == VD_VIEW_PAIR23))
        return;
    switch (slot) {
    case vd::kSplitLTRB: OnSplitButtonLTRB(); break;
    case vd::kSplitLTRD: OnSplitButtonLTRD(); break;
    case vd::kSplitLTRA: OnSplitButtonLTRA(); break;
    case vd::kSplitRTLB: OnSplitButtonRTLB(); break;
    case vd::kSplitRTLD: OnSplitButtonRTLD(); break;
    case vd::kSplitRTLA: OnSplitButtonRTLA(); break;
    default: break;
    }
}

// Each merges the active pair's current block, as the merge commands of the same direction and place do.
void vdTextSplitButtons::OnSplitButtonLTRB() { m_frame.MergeText(true, 1); }
void vdTextSplitButtons::OnSplitButtonLTRD() { m_frame.MergeText(true, 0); }
void vdTextSplitButtons::OnSplitButtonLTRA() { m_frame.MergeText(true, 2); }
void vdTextSplitButtons::OnSplitButtonRTLB() { m_frame.MergeText(false, 1); }
void vdTextSplitButtons::OnSplitButtonRTLD() { m_frame.MergeText(false, 0); }
void vdTextSplitButtons::OnSplitButtonRTLA() { m_frame.MergeText(false, 2); }
