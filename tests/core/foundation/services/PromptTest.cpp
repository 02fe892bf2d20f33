// The headless prompt: it tells the question on the standard error and answers safely, never steering the terminal.
#include <gtest/gtest.h>

#include <wx/defs.h>

#include "foundation/services/Prompt.h"

namespace {

TEST(HeadlessPrompt, TellsOnStandardErrorEscapedAndAnswersSafely)
{
    vd::InstallPrompt(nullptr);
    const struct {
        long style;
        int answer;
    } cases[] = {{wxOK, wxID_OK}, {wxYES_NO, wxID_NO}, {wxYES_NO | wxCANCEL, wxID_CANCEL}};
    for (const auto& c : cases) {
        testing::internal::CaptureStderr();
        const int answer = vd::GetPrompt().MessageBox(L"Cannot open \x1B]0;title\x07\x1B[31mname.txt\nfor reading",
                                                      L"Cap\x1B[2J", c.style);
        const std::string told = testing::internal::GetCapturedStderr();
        EXPECT_EQ(answer, c.answer) << c.style;
        EXPECT_EQ(told, "Cap\\x1B[2J: Cannot open \\x1B]0;title\\x07\\x1B[31mname.txt\nfor reading\n");
    }
}

} // namespace
