// The line-range ignore dialog, made by its class name as its only users do: OK takes both texts as typed,
// Cancel leaves what an earlier OK took.
#include <gtest/gtest.h>

#include <memory>

#include <wx/textctrl.h>

#include "sessionframe/ui/LineRangeIgnoreDlg.h"
#include "support/ControlInput.h"
#include "support/RunModalScript.h"

namespace {

using vdtest::ClickButton;
using vdtest::RunModalScript;

TEST(LineRangeIgnoreDlg, OkTakesBothTextsAndCancelKeepsWhatTheLastOkTook)
{
    std::unique_ptr<dlgMoreIgnoreOptions> dlg(
        dynamic_cast<dlgMoreIgnoreOptions*>(wxCreateDynamicObject("dlgMoreIgnoreOptions")));
    ASSERT_NE(dlg, nullptr);
    ASSERT_TRUE(dlg->Create(nullptr));
    EXPECT_TRUE(dlg->m_strFromLine.empty());
    EXPECT_TRUE(dlg->m_strToLine.empty());

    // Empty fields are taken as they are; nothing checks the texts.
    EXPECT_EQ(RunModalScript<dlgMoreIgnoreOptions>(*dlg, [](dlgMoreIgnoreOptions& d) { ClickButton(&d, wxID_OK); }),
              wxID_OK);
    EXPECT_TRUE(dlg->m_strFromLine.empty());
    EXPECT_TRUE(dlg->m_strToLine.empty());

    dlg->SetFromLine("/* begin");
    dlg->SetToLine("end */");
    EXPECT_EQ(RunModalScript<dlgMoreIgnoreOptions>(*dlg, [](dlgMoreIgnoreOptions& d) {
                  EXPECT_EQ(d.m_txtFromLine->GetValue(), "/* begin");
                  d.m_txtToLine->SetValue(" end */ ");
                  ClickButton(&d, wxID_OK);
              }),
              wxID_OK);
    EXPECT_EQ(dlg->m_strFromLine, "/* begin");
    EXPECT_EQ(dlg->m_strToLine, " end */ ") << "kept as typed";

    EXPECT_EQ(RunModalScript<dlgMoreIgnoreOptions>(*dlg, [](dlgMoreIgnoreOptions& d) {
                  d.m_txtFromLine->SetValue("other");
                  ClickButton(&d, wxID_CANCEL);
              }),
              wxID_CANCEL);
    EXPECT_EQ(dlg->m_strFromLine, "/* begin");
    EXPECT_EQ(dlg->m_strToLine, " end */ ");
}

} // namespace
