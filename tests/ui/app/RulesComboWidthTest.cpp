// The sync rules combo box takes the width of its widest rule-set name, never less than the least width.
#include <gtest/gtest.h>

#include <wx/app.h>
#include <wx/combobox.h>
#include <wx/frame.h>

#include "folders/ui/RulesComboWidth.h"

namespace {

// Each test gets its own shown frame with a 90-pixel-wide combo, hands made-up rule names to
// GetDefaultRulesWidth and checks the resulting size against text measured in that same combo.
class RulesCombo : public testing::Test {
protected:
    RulesCombo()
    {
        frame_ = new wxFrame(nullptr, wxID_ANY, "rules", wxDefaultPosition, wxSize(900, 200));
        combo_ = new wxComboBox(frame_, wxID_ANY, "", wxPoint(0, 0), wxSize(90, -1));
        frame_->Show();
    }
    // Deleting the frame also destroys its child combo, so combo_ is never deleted separately.
    ~RulesCombo() override { delete frame_; }

    static vSyncRules Named(std::initializer_list<const wchar_t*> names)
    {
        vSyncRules rules;
        for (const wchar_t* name : names) {
            stRules rule;
            rule.wsRulesName = name;
            rules.push_back(rule);
        }
        return rules;
    }
    // Measured with the combo's own font, so the expected sizes hold whatever font the platform
    // picks.
    wxSize Extent(const wxString& text) const
    {
        int w = 0, h = 0;
        combo_->GetTextExtent(text, &w, &h);
        return {w, h};
    }

    wxFrame* frame_ = nullptr;
    wxComboBox* combo_ = nullptr;
};

TEST_F(RulesCombo, ShortNamesGiveTheLeastWidthPlusTheTextHeight)
{
    // Taken before the call, as only the width may change.
    const int height = combo_->GetSize().GetHeight();
    GetDefaultRulesWidth(combo_, Named({L"Update", L"", L"Mirror"}));
    const int textHeight = std::max(Extent("Update").y, Extent("Mirror").y);
    ASSERT_LT(Extent("Mirror").x, 160);
    // 180 is the least text width of 160 plus 20; a text height of 15 gives 195.
    EXPECT_EQ(combo_->GetSize(), wxSize(180 + textHeight, height));
    EXPECT_EQ(combo_->GetMinSize(), combo_->GetSize());
    EXPECT_EQ(combo_->GetMaxSize(), combo_->GetSize());
}

TEST_F(RulesCombo, TheWidestNameSetsTheWidthAndNothingChangesWithoutRulesOrCombo)
{
    const wxString wide = "Synchronise both folders and keep the newer copy of every changed file";
    GetDefaultRulesWidth(combo_, Named({L"Update", wide.wc_str()}));
    const wxSize extent = Extent(wide);
    // At 160 or less the least width would decide the result, not this name.
    ASSERT_GT(extent.x, 160);
    // Text of 400 by 15 gives 400 + 15 + 20 = 435.
    EXPECT_EQ(combo_->GetSize().x, extent.x + std::max(extent.y, Extent("Update").y) + 20);

    const wxSize before = combo_->GetSize();
    GetDefaultRulesWidth(combo_, {});
    EXPECT_EQ(combo_->GetSize(), before);
    // Passes by returning without a crash.
    GetDefaultRulesWidth(nullptr, Named({L"Update"}));
}

} // namespace
