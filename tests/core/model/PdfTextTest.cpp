// PDF text: the real pdftotext on a small PDF made here, outcomes of its exit codes, and a missing program.
#include "model/PdfText.h"

#include <cstdio>
#include <cstdlib>
#include <string>
#include <vector>

#include <gtest/gtest.h>

#include "support/FakeProgram.h"
#include "support/ScopedEnv.h"
#include "support/TempDir.h"

using namespace korta_util;

namespace {

// A one-page PDF showing `text` in a standard font, with a correct cross-reference table.
std::string TinyPdf(const std::string& text)
{
    // `text` goes into the PDF string as it is, with no escaping, so it must not contain an
    // unbalanced parenthesis or a backslash. The callers pass plain words.
    const std::string stream = "BT /F1 18 Tf 20 100 Td (" + text + ") Tj ET";
    const std::vector<std::string> objects = {
        "<< /Type /Catalog /Pages 2 0 R >>",
        "<< /Type /Pages /Kids [3 0 R] /Count 1 >>",
        "<< /Type /Page /Parent 2 0 R /MediaBox [0 0 300 144] /Contents 4 0 R /Resources << /Font << /F1 5 0 R >> >> >>",
        "<< /Length " + std::to_string(stream.size()) + " >>\nstream\n" + stream + "\nendstream",
        "<< /Type /Font /Subtype /Type1 /BaseFont /Helvetica >>",
    };
    std::string pdf = "%PDF-1.4\n";
    std::vector<std::size_t> offsets;
    for (std::size_t i = 0; i < objects.size(); ++i) {
        // The offset is taken before the object is appended, so it points at the first digit of "N
        // 0 obj". The first one is 9, the length of the header line with its newline.
        offsets.push_back(pdf.size());
        pdf += std::to_string(i + 1) + " 0 obj\n" + objects[i] + "\nendobj\n";
    }
    const std::size_t xref = pdf.size();
    // The table has one entry more than there are objects, because entry 0 is the head of the free
    // list: five objects give "0 6" here and /Size 6 in the trailer.
    pdf += "xref\n0 " + std::to_string(objects.size() + 1) + "\n0000000000 65535 f \n";
    for (std::size_t offset : offsets) {
        char line[32];
        // A cross-reference entry must be exactly 20 bytes: 10 digits, a space, 5 digits, a space,
        // the letter, a space and the newline. Dropping the space before the newline would break
        // the table.
        std::snprintf(line, sizeof line, "%010zu 00000 n \n", offset);
        pdf += line;
    }
    pdf += "trailer\n<< /Size " + std::to_string(objects.size() + 1) + " /Root 1 0 R >>\nstartxref\n" +
           std::to_string(xref) + "\n%%EOF\n";
    return pdf;
}

// The path's bytes are read as UTF-8; bytes that are not valid UTF-8 would give an empty string.
wxString W(const std::filesystem::path& p) { return wxString::FromUTF8(p.string()); }

TEST(PdfText, RealConverterOnAPathWithSpacesAndQuotes)
{
    vdtest::TempDir tmp;
    const auto source = tmp.write("my \"quoted\" 'odd' file.pdf", TinyPdf("Hello PDF world"));
    const auto dest = tmp / "-out text.txt";
    const auto log = tmp.write("run.log", "earlier line\n");
    // Starts as an error so that the check for doc_OK shows the call really set it.
    docErrors err = doc_ErrorOther;
    EXPECT_TRUE(VD_ExtractPDFTextToFile(W(source), W(dest), err, W(log)));
    EXPECT_EQ(err, doc_OK);
    EXPECT_NE(vdtest::readBytes(dest).find("Hello PDF world"), std::string::npos);
    const std::string logText = vdtest::readBytes(log);
    // Found at position 0 means the log still begins with its old line: the run appends to the log
    // and does not overwrite it.
    EXPECT_EQ(logText.rfind("earlier line\n", 0), 0u);
    EXPECT_NE(logText.find("==== Extracting: my \"quoted\" 'odd' file.pdf ====\n"), std::string::npos);
    EXPECT_NE(logText.find("Destination: " + dest.string()), std::string::npos);
    EXPECT_NE(logText.find("Error: doc_OK - Success!"), std::string::npos);

    // `err` still holds doc_OK from the run above, so doc_Corrupted can only come from this second
    // call.
    const auto broken = tmp.write("broken.pdf", "not a pdf at all");
    EXPECT_FALSE(VD_ExtractPDFTextToFile(W(broken), W(tmp / "b.txt"), err, ""));
    EXPECT_EQ(err, doc_Corrupted);
}

TEST(PdfText, ExitCodesAndOutputDecideTogether)
{
    const struct {
        const char* what;
        int exitCode;
        const char* writes; // shell text run by the stand-in; "$3" is the destination
        docErrors expected;
    } cases[] = {
        {"zero exit with text", 0, "printf 'text' > \"$3\"", doc_OK},
        {"zero exit, empty output", 0, ": > \"$3\"", doc_Corrupted},
        {"zero exit, no output at all", 0, "", doc_Corrupted},
        {"encrypted", 3, "", doc_Encrypted},
        {"cannot open output", 2, "", doc_OpeningOutput},
        {"unknown error", 99, "", doc_ErrorOther},
        {"failing exit despite text", 7, "printf 'text' > \"$3\"", doc_Unsupported},
    };
    // Each row gets its own folders, so neither the output nor the recorded arguments of an
    // earlier row can satisfy a later one.
    for (const auto& c : cases) {
        vdtest::TempDir bin, work;
        vdtest::WriteFakeProgram(bin.path(), "pdftotext", c.exitCode, c.writes);
        vdtest::ScopedEnv path("PATH", bin.path().string() + ":/usr/bin:/bin"); // the stand-in comes first
        const auto source = work.write("-starts with dash.pdf", "%PDF");
        const auto dest = work / "out.txt";
        docErrors err = doc_OK;
        EXPECT_EQ(VD_ExtractPDFTextToFile(W(source), W(dest), err, ""), c.expected == doc_OK) << c.what;
        EXPECT_EQ(err, c.expected) << c.what;
        const auto args = vdtest::RecordedArgs(bin.path(), "pdftotext");
        ASSERT_TRUE(args) << c.what;
        // The "--" comes first and ends the options. It also makes the source "$2" and the
        // destination "$3", which the shell texts in the table rely on.
        EXPECT_EQ(*args, (std::vector<std::string>{"--", source.string(), dest.string()})) << c.what;
    }
}

TEST(PdfText, MissingConverterIsAClearError)
{
    vdtest::TempDir empty, work;
    vdtest::ScopedEnv path("PATH", empty.path().string());
    const auto log = work / "new.log";
    docErrors err = doc_OK;
    // a.pdf was never written either, yet the missing program is what gets reported. The log did
    // not exist before the call, so the call creates it.
    EXPECT_FALSE(VD_ExtractPDFTextToFile(W(work / "a.pdf"), W(work / "a.txt"), err, W(log)));
    EXPECT_EQ(err, doc_ExeMissing);
    EXPECT_NE(vdtest::readBytes(log).find("Error: doc_ExeMissing - Could not find pdftotext at"), std::string::npos);
    EXPECT_FALSE(std::filesystem::exists(work / "a.txt"));
}

} // namespace
