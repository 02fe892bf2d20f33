// Files made by the system's iconv in each offered encoding: read (detected or told) as the source text,
// saved back byte for byte in their own encoding and as iconv's bytes in another; bytes an encoding cannot
// read are told and leave the other lines of a save as they were.
#include <gtest/gtest.h>

#include <algorithm>
#include <filesystem>
#include <random>
#include <string>
#include <vector>

#include "foundation/encoding/EncodingTable.h"
#include "foundation/files/TextFile.h"
#include "foundation/services/CPData.h"
#include "support/EncodedTexts.h"
#include "support/TempDir.h"
#include "support/TestTextSession.h"

namespace fs = std::filesystem;

namespace {

class EncodedSession : public TestTextSession {
public:
    korta_util::CVD_CPData* GetCPData(int file) override { return &cp[file - 1]; }
    void SetCodePage(int, const korta_util::CVD_CPData&, bool) override {}
    korta_util::CVD_CPData cp[3];
};

// Reads the file into table 0 with the encoding told (autodetection off) or, with 0, detected.
int Read(EncodedSession& s, const fs::path& file, unsigned told)
{
    if (told != 0) {
        s.cp[0].iAutodetectEnabled_ = 0;
        s.cp[0].SetCodePage(told, true);
    }
    CTextFile text(&s, 0, 1, file.wstring().c_str(), 1);
    return s.Wrapper().UTF8_Convertor(0, &text, false, false, false, false, false, nullptr, false);
}

bool Write(EncodedSession& s, const fs::path& file, const fs::path& dest, const korta_util::CVD_CPData& cp)
{
    CTextFile text(&s, 0, 1, file.wstring().c_str(), 1);
    text.m_btFileNum = 0;
    return s.Wrapper().FromUTF8_Convertor(&text, dest.wstring().c_str(), cp, -1, nullptr, true, nullptr, 0);
}

std::string TableText(EncodedSession& s)
{
    std::string all;
    const int count = static_cast<int>(s.Wrapper().GetRealCount(0));
    for (int line = 1; line <= count; ++line) {
        unsigned int length = 0;
        const char* text = s.Wrapper().GetLine(0, line, 1, length);
        if (text)
            all.append(text, length);
    }
    return all;
}

// Seeded lines of words drawn from the characters an encoding holds, ASCII mixed in.
std::string Lines(const std::vector<std::string>& words, unsigned seed, int count = 120)
{
    std::mt19937 random(seed);
    std::string text;
    for (int line = 0; line < count; ++line) {
        const int n = 3 + static_cast<int>(random() % 6);
        for (int w = 0; w < n; ++w)
            text += words[random() % words.size()] + (w + 1 < n ? " " : "");
        text += line % 7 == 3 ? "\r\n" : "\n";
    }
    return text;
}

struct EncodedRow {
    const char* iconvName;
    unsigned id;
    bool detected;  // the detector finds it without being told
    std::string text;
    std::string savedMark = {}; // what a save writes before iconv's bytes: UTF-16 is always written with its mark
};

std::vector<EncodedRow> Rows()
{
    const std::vector<std::string> latin = {"Grüße", "café", "naïve", "£5", "±½", "Ångström", "déjà", "x=1;"};
    const std::vector<std::string> euro = {"€10", "Œuvre", "Šárka", "Žižek", "café", "naïve", "Grüße"};
    const std::vector<std::string> win = {"€10", "“quoted”", "—", "…", "Œuvre", "café", "‰", "plain"};
    const std::vector<std::string> central = {"Zażółć", "gęślą", "jaźń", "Příliš", "žluťoučký", "kůň", "Łódź"};
    const std::vector<std::string> cyrillic = {"Съешь", "же", "ещё", "этих", "мягких", "французских", "булок"};
    const std::vector<std::string> greek = {"Ξεσκεπάζω", "την", "ψυχοφθόρα", "βδελυγμία", "αβγ", "ΩΨΧ"};
    const std::vector<std::string> japanese = {"日本語", "テキスト", "ひらがな", "漢字", "ファイル", "比較"};
    const std::vector<std::string> chinese = {"简体中文", "文本", "文件", "我们", "比较", "内容", "𠀀"};
    const std::vector<std::string> korean = {"한국어", "텍스트", "파일", "두", "내용을", "비교합니다"};
    const std::vector<std::string> mac = {"Grüße", "café", "naïve", "Ångström", "π≈∞", "™", "ﬁ"};
    const std::vector<std::string> traditional = {"繁體中文", "文字", "檔案", "我們", "比較", "內容"};
    const std::vector<std::string> turkish = {"İstanbul", "ığdır", "Şişli", "çöğüş", "Ğ", "plain"};
    const std::vector<std::string> baltic = {"Ąžuolas", "ėžeras", "Łódź", "rūķis", "ŠČŪ", "plain"};
    const std::vector<std::string> every = {"Grüße", "€", "Съешь", "日本語", "한국어", "😀", "𝄞", "Ω"};
    return {
        {"UTF-8", ENC_UTF8, true, Lines(every, 1)},
        {"UTF-16LE", ENC_UTF16LE, false, Lines(every, 2), "\xFF\xFE"},
        {"UTF-16BE", ENC_UTF16BE, false, Lines(every, 3), "\xFE\xFF"},
        {"UTF-32LE", ENC_UTF32LE, false, Lines(every, 4)},
        {"UTF-32BE", ENC_UTF32BE, false, Lines(every, 5)},
        {"ISO-8859-1", ENC_ISO_8859_1, false, Lines(latin, 6)},
        {"CP1252", ENC_CP5348, false, Lines(win, 7)},
        {"ISO-8859-2", ENC_ISO_8859_2, false, Lines(central, 8)},
        {"ISO-8859-5", ENC_ISO_8859_5, false, Lines(cyrillic, 9)},
        {"ISO-8859-7", ENC_ISO_8859_7, false, Lines(greek, 10)},
        {"ISO-8859-15", ENC_ISO_8859_15, false, Lines(euro, 11)},
        {"KOI8-R", ENC_CP878, false, Lines(cyrillic, 12)},
        {"CP1251", ENC_WIN_1251, false, Lines(cyrillic, 13)},
        {"CP1250", ENC_WIN_1250, false, Lines(central, 17)},
        {"CP1253", ENC_WIN_1253, false, Lines(greek, 18)},
        {"CP850", ENC_CP850, false, Lines(latin, 19)},
        {"CP866", ENC_CP866, false, Lines(cyrillic, 20)},
        {"MACINTOSH", ENC_CP10000, false, Lines(mac, 21)},
        {"ISO-8859-9", ENC_ISO_8859_9, false, Lines(turkish, 22)},
        {"ISO-8859-13", ENC_ISO_8859_13, false, Lines(baltic, 23)},
        {"ISO-2022-JP", ENC_ISO_2022_JP, false, Lines(japanese, 24)},
        {"EUC-JP", ENC_CP51932, false, Lines(japanese, 25)},
        {"BIG5", ENC_CP950, false, Lines(traditional, 26)},
        {"SHIFT_JIS", ENC_CP932, true, Lines(japanese, 14)},
        {"GB18030", ENC_GB18030, true, Lines(chinese, 15)},
        {"EUC-KR", ENC_CP51949, true, Lines(korean, 16)},
    };
}

} // namespace

TEST(EncodingRoundTrip, ToldEncodingsReadAsTheSourceAndSaveBackTheSameBytes)
{
    vdtest::TempDir dir;
    for (const EncodedRow& row : Rows()) {
        SCOPED_TRACE(row.iconvName);
        const std::string bytes = vdtest::Iconv(dir, row.text, row.iconvName);
        ASSERT_FALSE(bytes.empty()) << "iconv failed";
        const fs::path file = dir.write("in.txt", bytes);
        EncodedSession s;
        ASSERT_EQ(Read(s, file, row.id), 0);
        EXPECT_EQ(TableText(s), row.text);
        const fs::path same = dir / "same.txt";
        ASSERT_TRUE(Write(s, file, same, s.cp[0]));
        EXPECT_EQ(vdtest::readBytes(same), row.savedMark + bytes);

        // Into UTF-8 and, for the non-Unicode ones, from UTF-8 into them: iconv's bytes either way.
        korta_util::CVD_CPData utf8;
        utf8.iAutodetectEnabled_ = 0;
        utf8.SetCodePage(ENC_UTF8, true);
        const fs::path other = dir / "other.txt";
        ASSERT_TRUE(Write(s, file, other, utf8));
        EXPECT_EQ(vdtest::readBytes(other), row.text);

        EncodedSession fromUtf8;
        const fs::path source = dir.write("source.txt", row.text);
        ASSERT_EQ(Read(fromUtf8, source, ENC_UTF8), 0);
        korta_util::CVD_CPData target;
        target.iAutodetectEnabled_ = 0;
        target.SetCodePage(row.id, true);
        ASSERT_TRUE(Write(fromUtf8, source, other, target));
        EXPECT_EQ(vdtest::readBytes(other), row.savedMark + bytes);
    }
}

TEST(EncodingRoundTrip, MarkedUnicodeFilesAreDetectedAndKeepTheirMark)
{
    vdtest::TempDir dir;
    const std::string text = Lines({"Grüße", "€", "Съешь", "日本語", "😀", "plain"}, 21);
    struct Row {
        const char* name;
        std::string mark;
        const char* iconvName;
    } rows[] = {
        {"UTF-8 with a mark", "\xEF\xBB\xBF", "UTF-8"},
        {"UTF-16LE with a mark", "\xFF\xFE", "UTF-16LE"},
        {"UTF-16BE with a mark", "\xFE\xFF", "UTF-16BE"},
    };
    for (const Row& row : rows) {
        SCOPED_TRACE(row.name);
        const std::string bytes = row.mark + vdtest::Iconv(dir, text, row.iconvName);
        const fs::path file = dir.write("marked.txt", bytes);
        EncodedSession s;
        ASSERT_EQ(Read(s, file, 0), 0);
        EXPECT_EQ(TableText(s), text);
        const fs::path same = dir / "same.txt";
        ASSERT_TRUE(Write(s, file, same, s.cp[0]));
        EXPECT_EQ(vdtest::readBytes(same), bytes);
    }
}

// Whatever the detector makes of a file, a save without edits gives its bytes back; those it knows read as
// the source text.
TEST(EncodingRoundTrip, DetectedFilesReadAsTheSourceOrAtLeastSaveBackTheirBytes)
{
    vdtest::TempDir dir;
    for (const EncodedRow& row : Rows()) {
        SCOPED_TRACE(row.iconvName);
        const std::string bytes = vdtest::Iconv(dir, row.text, row.iconvName);
        const fs::path file = dir.write("in.txt", bytes);
        EncodedSession s;
        ASSERT_EQ(Read(s, file, 0), 0);
        if (row.detected) {
            EXPECT_EQ(TableText(s), row.text);
        }
        const fs::path same = dir / "same.txt";
        ASSERT_TRUE(Write(s, file, same, s.cp[0]));
        // UTF-16 without a mark is not recognised; read as another encoding it gains no mark.
        const bool asUtf16 = s.cp[0].uiCodePage_ == ENC_UTF16LE || s.cp[0].uiCodePage_ == ENC_UTF16BE;
        EXPECT_EQ(vdtest::readBytes(same), (asUtf16 ? row.savedMark : "") + bytes)
            << "read as code page " << s.cp[0].uiCodePage_;
    }
}

// A byte the told encoding cannot read shows on its own line, as the replacement character or as itself; a save
// either refuses or leaves every other line exactly as it was, never a file quietly missing bytes.
TEST(EncodingRoundTrip, UnreadableBytesAreShownAndSpareTheOtherLines)
{
    vdtest::TempDir dir;
    const std::string replacement = "\xEF\xBF\xBD";
    struct Row {
        const char* name;
        unsigned id;
        std::string good; // UTF-8 of the lines around the bad one
        const char* iconvName;
        std::string bad;   // a line holding bytes the encoding has no character for
        std::string shown; // how that line reads
        std::string saved; // how a save writes it; empty: the save refuses
    } rows[] = {
        {"UTF-8, a stray continuation byte", ENC_UTF8, "café\n", "UTF-8", "x\x80y\n", "x\x80y\n", "x\x80y\n"},
        {"UTF-8, a cut sequence", ENC_UTF8, "Grüße\n", "UTF-8", "x\xE6\x97y\n", "x\xE6\x97y\n", "x\xE6\x97y\n"},
        {"Shift_JIS, a lead byte without its trail", ENC_CP932, "日本語\n", "SHIFT_JIS", "x\x81\n", "x" + replacement + "\n", ""},
        {"EUC-KR, a lead byte before ASCII", ENC_CP51949, "한국어\n", "EUC-KR", "x\xB0y\n", "x" + replacement + "y\n", ""},
        // Replaced units and bytes would save as the replacement character's own bytes: the save refuses.
        {"UTF-16LE, a lone lead surrogate", ENC_UTF16LE, "Ω😀\n", "UTF-16LE", std::string("x\0\x00\xD8y\0\n\0", 8),
         "x" + replacement + "y\n", ""},
        {"UTF-16BE, a lone trail surrogate", ENC_UTF16BE, "Ω😀\n", "UTF-16BE", std::string("\0x\xDC\x00\0\n", 6),
         "x" + replacement + "\n", ""},
        {"UTF-16BE, two leads", ENC_UTF16BE, "Ω😀\n", "UTF-16BE", std::string("\xD8\x00\xD8\x01\0\n", 6),
         replacement + replacement + "\n", ""},
        {"GB18030, a byte no sequence starts with", ENC_GB18030, "中文€\n", "GB18030", "x\xFFy\n",
         "x" + replacement + "y\n", ""},
        {"UTF-32LE, a value past the last character", ENC_UTF32LE, "Ω😀\n", "UTF-32LE",
         std::string("x\0\0\0\0\0\x11\0\n\0\0\0", 12), "x" + replacement + "\n", ""},
    };
    for (const Row& row : rows) {
        SCOPED_TRACE(row.name);
        const std::string good = vdtest::Iconv(dir, row.good, row.iconvName);
        ASSERT_FALSE(good.empty());
        const fs::path file = dir.write("bad.txt", good + row.bad + good);
        EncodedSession s;
        ASSERT_EQ(Read(s, file, row.id), 0);
        EXPECT_EQ(TableText(s), row.good + row.shown + row.good);
        const fs::path out = dir / "saved.txt";
        fs::remove(out);
        const bool written = Write(s, file, out, s.cp[0]);
        EXPECT_EQ(written, !row.saved.empty());
        if (written)
            EXPECT_EQ(vdtest::readBytes(out), good + row.saved + good);
        else
            EXPECT_FALSE(Write(s, file, file, s.cp[0])) << "a save over the file itself refuses too";
        EXPECT_EQ(vdtest::readBytes(file), good + row.bad + good) << "the file keeps its bytes";
    }
}

// A lead surrogate cut off by the end of the file is shown, not dropped.
TEST(EncodingRoundTrip, ASurrogateTheFileEndsOnIsShown)
{
    vdtest::TempDir dir;
    const fs::path file = dir.write("cut.txt", std::string("a\0\n\0b\0\x3D\xD8", 8));
    EncodedSession s;
    ASSERT_EQ(Read(s, file, ENC_UTF16LE), 0);
    EXPECT_EQ(TableText(s), "a\nb\xEF\xBF\xBD");
}

// A save into an encoding that cannot hold some character refuses, and the file it would have replaced stays.
TEST(EncodingRoundTrip, ASaveThatCannotHoldACharacterLeavesTheDestination)
{
    vdtest::TempDir dir;
    const fs::path source = dir.write("source.txt", "plain\nСъешь\nplain\n");
    EncodedSession s;
    ASSERT_EQ(Read(s, source, ENC_UTF8), 0);
    const fs::path dest = dir.write("dest.txt", "kept\n");
    korta_util::CVD_CPData latin1;
    latin1.iAutodetectEnabled_ = 0;
    latin1.SetCodePage(ENC_ISO_8859_1, true);
    EXPECT_FALSE(Write(s, source, dest, latin1));
    EXPECT_EQ(vdtest::readBytes(dest), "kept\n");
    std::vector<std::string> left;
    for (const auto& e : fs::directory_iterator(dir.path()))
        left.push_back(e.path().filename().string());
    std::sort(left.begin(), left.end());
    EXPECT_EQ(left, (std::vector<std::string>{"dest.txt", "source.txt"})) << "no side file left behind";
}
