// Telling text from binary by the head of a file: NULs make bytes, unless they are UTF-16's.
#include <gtest/gtest.h>

#include <string>

#include "foundation/files/TextOrBinaryProbe.h"
#include "support/TempDir.h"

using namespace std::string_literals;

namespace {

std::string Utf16Le(const std::string& text)
{
    std::string out;
    for (const char c : text)
        out += std::string{c, '\0'};
    return out;
}

TEST(TextOrBinaryProbe, NulsMakeBytesUnlessUtf16HoldsThem)
{
    struct Row {
        const char* name;
        std::string bytes;
        int expected;
        std::size_t probe = korta_util::kTextProbeBytes;
    };
    const Row rows[] = {
        {"plain text", "a\nb\n", korta_util::kProbeText},
        {"empty", "", korta_util::kProbeText},
        {"a NUL", "a\0b\n"s, korta_util::kProbeBinary},
        {"UTF-8 after its mark", "\xEF\xBB\xBFh\xC3\xA9\n", korta_util::kProbeText},
        {"NULs after a UTF-8 mark", "\xEF\xBB\xBFhead\0\0\x01tail"s, korta_util::kProbeBinary},
        {"UTF-16LE after its mark", "\xFF\xFE" + Utf16Le("a\nb\n"), korta_util::kProbeText},
        {"UTF-16BE after its mark", "\xFE\xFF\0a\0\n\0b\0\n"s, korta_util::kProbeText},
        {"UTF-16LE without a mark", Utf16Le("one\ntwo\nthree\n"), korta_util::kProbeText},
        // UTF-32's mark begins as UTF-16LE's, but the text reader cannot read it.
        {"UTF-32LE after its mark", "\xFF\xFE\0\0a\0\0\0\n\0\0\0"s, korta_util::kProbeBinary},
        {"UTF-32BE after its mark", "\0\0\xFE\xFF\0\0\0a\0\0\0\n"s, korta_util::kProbeBinary},
        // UTF-16 comes in pairs of bytes: a file of an odd size holding a NUL is bytes, however its head reads.
        {"a NUL between two letters", "a\0b"s, korta_util::kProbeBinary},
        {"a NUL alone", "\0"s, korta_util::kProbeBinary},
        {"two NULs", "\0\0"s, korta_util::kProbeBinary},
        {"UTF-16LE with a byte over", Utf16Le("one\n") + "x", korta_util::kProbeBinary},
        {"a UTF-16LE mark, odd size", "\xFF\xFE" "a\0b"s, korta_util::kProbeBinary},
        {"a UTF-16BE mark, odd size", "\xFE\xFF\0a\0"s, korta_util::kProbeBinary},
        {"one UTF-16LE letter", "a\0"s, korta_util::kProbeText},
        {"a UTF-16LE mark and a letter", "\xFF\xFE" "a\0"s, korta_util::kProbeText},
        {"an odd size without a NUL", "abc", korta_util::kProbeText},
        // The size is the file's, not the head's: an even head of an odd file is no UTF-16 either.
        {"odd beyond the head", Utf16Le("ab") + "c", korta_util::kProbeBinary, 4},
        {"even beyond the head", Utf16Le("abc"), korta_util::kProbeText, 4},
    };
    vdtest::TempDir dir;
    for (const Row& row : rows) {
        SCOPED_TRACE(row.name);
        dir.write("f", row.bytes);
        EXPECT_EQ(korta_util::ProbeTextOrBinary(wxString::FromUTF8((dir / "f").string()), row.probe), row.expected);
    }
    // A NUL beyond the bytes looked at is not seen.
    dir.write("late", "abcdef\0"s);
    EXPECT_EQ(korta_util::ProbeTextOrBinary(wxString::FromUTF8((dir / "late").string()), 4), korta_util::kProbeText);
    EXPECT_EQ(korta_util::ProbeTextOrBinary(wxString::FromUTF8((dir / "missing").string())),
              korta_util::kProbeUnreadable);
}

} // namespace
