// The field separator question under a real display: what typing, Enter, OK, Cancel and the close box give back,
// and the message naming the file.
#include <gtest/gtest.h>

#include <wx/app.h>
#include <wx/button.h>
#include <wx/stattext.h>
#include <wx/textctrl.h>

#include "foundation/services/MessageParams.h"
#include "table/FieldSeparatorRequest.h"
#include "table/ui/SetFieldSeparatorDlg.h"

namespace {

using Dlg = CSetFieldSeparatorDlg;

// One user step on the open question.
struct Step {
    // The text is read for Type and ignored by the other kinds, which is why it has a default.
    enum Kind { Type, Enter, Ok, Cancel } kind;
    const char* text = "";
};

// Each step is handled before this returns, so the next one already sees its effect, such as OK
// being enabled or the question being closed.
void Do(Dlg& dlg, const Step& step)
{
    switch (step.kind) {
    case Step::Type: dlg.m_psFieldSeparator->SetValue(step.text); break; // sends the text-changed event
    case Step::Enter: {
        wxCommandEvent enter(wxEVT_TEXT_ENTER, Dlg::kFieldId);
        enter.SetEventObject(dlg.m_psFieldSeparator);
        dlg.m_psFieldSeparator->GetEventHandler()->ProcessEvent(enter);
        break;
    }
    case Step::Ok:
    case Step::Cancel: {
        // Both buttons take the same path and differ in the id alone. The event is handled by the
        // button's own handler, as a real click would be.
        const int id = step.kind == Step::Ok ? Dlg::kOkId : Dlg::kCancelId;
        wxCommandEvent click(wxEVT_BUTTON, id);
        click.SetEventObject(dlg.FindWindow(id));
        dlg.FindWindow(id)->GetEventHandler()->ProcessEvent(click);
        break;
    }
    }
}

// Answers a request through the main frame's handler while the steps work the question it shows.
stSendMessageParams Answer(const wxString& path, std::vector<Step> steps, bool* okEnabledAtStart = nullptr,
                           wxString* message = nullptr)
{
    stSendMessageParams request;
    request.sMessageData = path;
    // The request blocks until the question is closed, so the steps are queued first and run from
    // the question's own event loop. Writing through the captured pointers works because Answer
    // does not return before that loop has ended.
    wxTheApp->CallAfter([=] {
        auto* dlg = dynamic_cast<Dlg*>(wxWindow::FindWindowById(Dlg::kId));
        ASSERT_NE(dlg, nullptr);
        ASSERT_TRUE(dlg->IsModal());
        if (okEnabledAtStart)
            *okEnabledAtStart = dlg->m_pBtnOK->IsEnabled();
        if (message)
            *message = dlg->m_pSttcDesc->GetLabelText();
        // A step may close the question, and any steps left after it are then skipped.
        for (const Step& step : steps)
            if (dlg->IsModal())
                Do(*dlg, step);
        // Closed any other way than by its buttons.
        if (dlg->IsModal())
            dlg->EndModal(0);
    });
    vd::AnswerFieldSeparatorRequest(nullptr, request);
    return request;
}

TEST(SetFieldSeparatorDlg, TheAnswerIsWhatWasTypedWithATabForCaretT)
{
    struct Case {
        const char* name;
        std::vector<Step> steps;
        // The question's return value: 4 after OK, 16 after Cancel and 0 when the helper closes it
        // itself.
        int end;
        const char* answer;
        // The first character of the answer, or L'\0' when it is empty. So ";;" gives a semicolon,
        // and "^T" gives the caret because just the lower-case form becomes a tab.
        wchar_t separator;
    };
    const Case cases[] = {
        {"caret t is a tab", {{Step::Type, "^t"}, {Step::Ok}}, 4, "\t", L'\t'},
        {"caret capital T stays", {{Step::Type, "^T"}, {Step::Ok}}, 4, "^T", L'^'},
        {"two semicolons", {{Step::Type, ";;"}, {Step::Ok}}, 4, ";;", L';'},
        {"Enter after typing is OK", {{Step::Type, "|"}, {Step::Enter}}, 4, "|", L'|'},
        {"Enter before typing is Cancel", {{Step::Enter}}, 16, "", L'\0'},
        {"typed and deleted: OK gives nothing to pass on", {{Step::Type, "x"}, {Step::Type, ""}, {Step::Ok}}, 4, "",
         L'\0'},
        {"Cancel after typing", {{Step::Type, ","}, {Step::Cancel}}, 16, "", L'\0'},
        {"closed otherwise", {{Step::Type, ","}}, 0, "", L'\0'},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        const stSendMessageParams answered = Answer("/data/t.txt", c.steps);
        EXPECT_EQ(answered.iDlgRet, c.end);
        EXPECT_EQ(answered.sMessageOutData, c.answer);
        EXPECT_EQ(vd::SeparatorOfAnswer(answered.sMessageOutData), c.separator);
    }
}

TEST(SetFieldSeparatorDlg, TheMessageNamesTheFileAndOkWaitsForAChange)
{
    bool okAtStart = true;
    wxString message;
    // No steps are given, so the question is read and then closed. The path holds an ampersand,
    // which a label takes as a mnemonic mark and GetLabelText strips, so it comes back whole only
    // if it was escaped.
    Answer("/home/u/R&D/table.dat", {}, &okAtStart, &message);
    EXPECT_FALSE(okAtStart);
    EXPECT_EQ(message, "Veldane could not detect the field separator character in file /home/u/R&D/table.dat.\n"
                       "Please specify the separator character (usaully a tab, comma or pipe).");

    // Typing enables OK even when the field ends up empty again.
    Dlg dlg(nullptr, Dlg::kId, "Set field separator");
    // This question is never shown. SetValue sends the text-changed event all the same, so its
    // handler runs without an event loop.
    EXPECT_FALSE(dlg.m_pBtnOK->IsEnabled());
    dlg.m_psFieldSeparator->SetValue("x");
    dlg.m_psFieldSeparator->SetValue("");
    EXPECT_TRUE(dlg.m_pBtnOK->IsEnabled());
    EXPECT_TRUE(dlg.m_bModified);
    EXPECT_EQ(dlg.m_sFieldSeparator, "");
}

} // namespace
