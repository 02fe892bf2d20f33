// Format detection on real files: byte-order marks, UTF-16 without marks, UTF-8 signs, legacy code pages, terminators.
#include <gtest/gtest.h>

#include <cstdio>
#include <filesystem>
#include <string>

#include "support/StubSession.h"
#include "foundation/services/CPData.h"
#include "foundation/encoding/CodePageSettings.h"
#include "foundation/encoding/EncodingTable.h"
#include "foundation/files/WholeFileMap.h"
#include "foundation/files/WindowedFileMap.h"
#include "foundation/files/TextFile.h"
#include "foundation/files/TextFormatDetector.h"
#include "support/EncodedTexts.h"
#include "support/FileOpens.h"
#include "support/TempDir.h"

namespace fs = std::filesystem;

namespace {


struct Detected {
    int conversion;
    int lineType;
    unsigned codePage;
};

Detected DetectOpened(const fs::path& file, int largeFile)
{
    StubSession session(VD_MODE_TEXT);
    CTextFile text(&session, 0, 1, file.wstring().c_str(), 1);
    int large = largeFile;
    EXPECT_EQ(text.Open(&large, false), 0);
    korta_util::CVD_CPData cp;
    CTextFormatDetector detector;
    const int result = detector.Detect(&text, false, cp, true);
    EXPECT_EQ(result, cp.iConversionType_);
    return {result, cp.iLTType_, cp.uiCodePage_};
}

// What a binary compare's file offers the detector, over the same maps: the whole mapping when it fits,
// else the first window of hex rows.
class BinaryFileLike {
public:
    BinaryFileLike(vd::SessionContext* session, const fs::path& path, bool whole)
        : whole_(whole), path_(path.wstring()), map_(session, path_.c_str())
    {
        opened_ = whole ? map_.Map(false) == 1 : windowed_.Init(path_.c_str(), false) == 1;
    }
    const unsigned char* GetBuffer(std::uint64_t* pLength, std::uint64_t* pdwItem, std::uint64_t* pdwRead, int,
                                   int)
    {
        if (whole_)
            return map_.GetBuffer(pLength, pdwItem, pdwRead, 0);
        return windowed_.GetBuffer(pLength, pdwItem, pdwRead, 1, 0, 0, nullptr);
    }
    std::wstring GetFilePath() const { return path_; }
    bool opened_ = false;

private:
    bool whole_;
    std::wstring path_;
    vdxMapFile map_;
    vdxMapFileNew windowed_;
};

} // namespace

TEST(TextFormatDetector, DetectionTableOnRealFiles)
{
    vdtest::TempDir dir;
    const std::string japanese = "日本語のテキストです。\n漢字とかなを含みます。\nファイルの比較\n";
    const std::string chinese = "这是一个简体中文的文本文件。\n我们比较两个文件的内容。\n";
    const std::string western = "naïve café – “quoted” façade\r\nsecond line\r\n";
    struct Row {
        const char* name;
        std::string bytes;
        int conversion;
        int lineType;
    };
    const Row rows[] = {
        {"empty file", "", 1, 0},
        {"UTF-8 mark", "\xEF\xBB\xBFh\xC3\xA9llo\r\nworld\r\n", 2, 1},
        {"UTF-16LE mark", "\xFF\xFE" + vdtest::Iconv(dir, "hello\nworld\n", "UTF-16LE"), 3, 3},
        {"UTF-16BE mark", "\xFE\xFF" + vdtest::Iconv(dir, "hello\r\nworld\r\n", "UTF-16BE"), 4, 1},
        {"UTF-16LE without mark", vdtest::Iconv(dir, "hello\r\nworld\r\n", "UTF-16LE"), 3, 1},
        {"UTF-16BE without mark", vdtest::Iconv(dir, "hello\nworld\nagain\n", "UTF-16BE"), 4, 3},
        {"UTF-16LE bytes a b CR LF", std::string("a\0b\0\r\0\n\0", 8), 3, 1},
        {"UTF-16BE bytes a CR LF b", std::string("\0a\0\r\0\n\0b", 8), 4, 1},
        // Without a line end the zero bytes' side tells the order.
        {"UTF-16BE bytes a b, no line end", std::string("\0a\0b", 4), 4, 1},
        {"UTF-16BE without mark or line end", vdtest::Iconv(dir, "id,name,1,apple", "UTF-16BE"), 4, 1},
        {"UTF-16LE without mark or line end", vdtest::Iconv(dir, "id,name,1,apple", "UTF-16LE"), 3, 1},
        {"FF FE with an odd size is no mark", "\xFF\xFE" "a", 1, 1},
        {"ASCII, Windows", "one\r\ntwo\r\n", 1, 1},
        {"ASCII, Unix", "one\ntwo\n", 1, 3},
        {"ASCII declaring charset=utf-8", "<meta charset=utf-8>\n<p>text</p>\n", 2, 3},
        {"ASCII declaring encoding=\"UTF-8\"", "<?xml version=\"1.0\" encoding=\"UTF-8\"?>\n<a/>\n", 2, 3},
        {"UTF-8 without mark", "na\xC3\xAFve caf\xC3\xA9\nline two\n", 2, 3},
        {"CP1252", vdtest::Iconv(dir, western, "CP1252"), 1, 1},
        {"ISO-8859-1, a high byte but no UTF-8 sign", "caf\xE9\nvoil\xE0\n", 1, 3},
        {"Shift-JIS", vdtest::Iconv(dir, japanese, "SHIFT_JIS"), 1, 3},
        {"GBK", vdtest::Iconv(dir, chinese, "GBK"), 1, 3},
        {"last byte CR decides Mac at once", "a\r\nb\r\nc\nd\ne\r", 1, 2},
        {"one CR LF and one LF tie", "a\r\nb\nc", 1, 1},
        {"two LF beat one CR LF", "a\nb\nc\r\nd", 1, 3},
        {"two lone CR beat one CR LF", "a\rb\rc\r\nd", 1, 2},
        {"mixed UTF-8 with Windows majority", "\xC3\xA9\r\nb\r\nc\nd", 2, 1},
    };
    int n = 0;
    for (const Row& row : rows) {
        SCOPED_TRACE(row.name);
        ASSERT_TRUE(row.bytes.size() > 0 || std::string(row.name) == "empty file") << "iconv failed";
        const fs::path file = dir.write("case" + std::to_string(n++), row.bytes);
        const Detected whole = DetectOpened(file, 0);
        EXPECT_EQ(whole.conversion, row.conversion);
        EXPECT_EQ(whole.lineType, row.lineType);
        if (row.conversion == 2) {
            EXPECT_EQ(whole.codePage, 4u) << "UTF-8 text gets the UTF-8 code page";
        }
        // A file read through windows sees its first page; these are all smaller, so nothing changes.
        const Detected windowed = DetectOpened(file, 1);
        EXPECT_EQ(windowed.conversion, row.conversion);
        EXPECT_EQ(windowed.lineType, row.lineType);
        // The whole-file form agrees on the type for non-empty files.
        if (!row.bytes.empty()) {
            CTextFormatDetector detector;
            EXPECT_EQ(detector.Detect(file.wstring().c_str()), row.conversion);
        }
    }
}

// The UTF-16 test of a file without a mark looks at the bytes a whole mapping of that file holds, or that were
// read from it, rather than opening it again (twice per input at the start of every text compare); a windowed
// file, whose window holds its first page only, is read through the descriptor it keeps open. The results are
// those of the table above.
TEST(TextFormatDetector, TheUtf16TestReadsNoFileWhoseBytesItHas)
{
    vdtest::TempDir dir;
    const fs::path file = dir.write("utf16.txt", vdtest::Iconv(dir, "hello\r\nworld\r\n", "UTF-16LE"));
    vdtest::FileOpens fileOpens(dir.path());
    ASSERT_TRUE(fileOpens.ok());
    const auto opens = [&fileOpens] { return fileOpens.Since("utf16.txt"); };
    for (const int largeFile : {0, 1}) {
        StubSession session(VD_MODE_TEXT);
        CTextFile text(&session, 0, 1, file.wstring().c_str(), 1);
        int large = largeFile;
        ASSERT_EQ(text.Open(&large, false), 0);
        opens();
        korta_util::CVD_CPData cp;
        CTextFormatDetector detector;
        EXPECT_EQ(detector.Detect(&text, false, cp, true), 3) << largeFile;
        EXPECT_EQ(opens(), 0) << (largeFile ? "windowed" : "mapped whole");
    }
    CTextFormatDetector detector;
    EXPECT_EQ(detector.Detect(file.wstring().c_str()), 3);
    EXPECT_EQ(opens(), 1) << "read once, whole";
}

// A file renamed over the path after a windowed file opened it is not the one tested: the test reads the opened
// file, whose page of Latin text in UTF-16 without a mark is full of zero bytes.
TEST(TextFormatDetector, AWindowedFilesUtf16TestReadsTheFileItOpened)
{
    vdtest::TempDir dir;
    std::string text;
    for (int i = 0; i < 400; ++i)
        text += "line " + std::to_string(i) + "\r\n";
    const fs::path file = dir.write("utf16.txt", vdtest::Iconv(dir, text, "UTF-16LE"));
    StubSession session(VD_MODE_TEXT);
    CTextFile opened(&session, 0, 1, file.wstring().c_str(), 1);
    int large = 1;
    ASSERT_EQ(opened.Open(&large, false), 0);
    ASSERT_FALSE(opened.IsEntirelyMapped());
    // Binary bytes of the same size, zeros in the odd places only after the first page, renamed over the name.
    std::string other(fs::file_size(file), '\x01');
    for (std::size_t i = 4096; i < other.size(); i += 2)
        other[i] = '\0';
    fs::rename(dir.write("other.bin", other), file);
    korta_util::CVD_CPData cp;
    CTextFormatDetector detector;
    EXPECT_EQ(detector.Detect(&opened, false, cp, true), 3);
}

// Chinese, Japanese and Korean files without a mark are read with their own code page, which gives their
// bytes back unchanged.
TEST(TextFormatDetector, EastAsianFilesGetTheirCodePage)
{
    vdtest::TempDir dir;
    for (const vdtest::EastAsianSample& row : vdtest::EastAsianSamples()) {
        SCOPED_TRACE(row.iconvName);
        const std::string bytes = vdtest::Iconv(dir, row.text, row.iconvName);
        ASSERT_GT(bytes.size(), 2000u) << "iconv failed";
        const fs::path file = dir.write(std::string("east-") + row.iconvName, bytes);
        const Detected found = DetectOpened(file, 0);
        EXPECT_EQ(found.conversion, 1);
        EXPECT_EQ(found.codePage, row.codePage);
    }
    // Plain ASCII stays ANSI.
    EXPECT_EQ(DetectOpened(dir.write("ascii", "plain text\nonly\n"), 0).codePage, unsigned(ENC_ASCII));
}

// In a file read through windows, only the first page is sampled, followed by zeros.
TEST(TextFormatDetector, WindowedFilesSampleTheirFirstPage)
{
    vdtest::TempDir dir;
    std::string bytes(70'000, 'a');
    for (std::size_t i = 80; i < bytes.size(); i += 81)
        bytes[i] = '\n';
    bytes += "caf\xC3\xA9\n"; // a UTF-8 sign far beyond the first page
    const fs::path file = dir.write("late-sign.txt", bytes);
    EXPECT_EQ(DetectOpened(file, 0).conversion, 1) << "beyond the 64 KiB that detection looks at";
    EXPECT_EQ(DetectOpened(file, 1).conversion, 1);

    std::string early = "caf\xC3\xA9\n" + bytes;
    const fs::path second = dir.write("early-sign.txt", early);
    EXPECT_EQ(DetectOpened(second, 0).conversion, 2);
    EXPECT_EQ(DetectOpened(second, 1).conversion, 2);
}

TEST(TextFormatDetector, WithoutAFileOrWithFrozenDetection)
{
    korta_util::CVD_CPData cp;
    cp.iLTType_ = 3;
    CTextFormatDetector detector;
    EXPECT_EQ(detector.Detect(static_cast<CTextFile*>(nullptr), false, cp, true), 1);
    EXPECT_EQ(cp.iConversionType_, 1);
    EXPECT_EQ(cp.iLTType_, 0);

    vdtest::TempDir dir;
    const fs::path file = dir.write("u8.txt", "\xEF\xBB\xBFtext\nmore\n");
    StubSession session(VD_MODE_TEXT);
    CTextFile text(&session, 0, 1, file.wstring().c_str(), 1);
    ASSERT_EQ(text.Open(nullptr, false), 0);
    korta_util::CVD_CPData frozen(false, 119, 1, 0);
    EXPECT_EQ(detector.Detect(&text, false, frozen, true), 2);
    EXPECT_EQ(frozen.iConversionType_, 1) << "a frozen descriptor keeps its type";
    EXPECT_EQ(frozen.uiCodePage_, 119u);
    EXPECT_EQ(frozen.iLTType_, 3) << "but learns the line ends";

    EXPECT_EQ(detector.Detect(static_cast<const wchar_t*>(nullptr)), 0);
    EXPECT_EQ(detector.Detect(L""), 0);
    EXPECT_EQ(detector.Detect((dir / "missing").wstring().c_str()), 0);
    EXPECT_EQ(detector.Detect(dir.path().wstring().c_str()), 0);
}

namespace {

korta_util::CodePageSettings g_settings;
korta_util::CodePageSettings TestSettings() { return g_settings; }

// Installs the store's defaults through a provider the test can change, and takes it away afterwards.
struct SettingsScope {
    SettingsScope()
    {
        g_settings = {};
        korta_util::InstallCodePageSettingsProvider(&TestSettings);
    }
    ~SettingsScope() { korta_util::InstallCodePageSettingsProvider(nullptr); }
};

} // namespace

// A refresh detects on the window thread and keeps what it found for the compare's reading of the file, which
// takes it once; bytes, settings or a descriptor changed in between are detected again, and so is a file that
// changed while the refresh detected it.
TEST(TextFormatDetector, AKeptDetectionServesOnlyTheSameBytesAndDescriptor)
{
    vdtest::TempDir dir;
    const std::string plain = "plain text\nmore\n";
    const fs::path file = dir.write("kept.txt", plain);
    const std::string utf16("\xFF\xFEu\0t\0f\0\n\0", 10);
    StubSession session(VD_MODE_TEXT);
    SettingsScope settings;
    enum Change { kMarkKeptAsUtf8, kRewrite, kChooseUtf8, kDefaultCodePage, kGrowWhileOpen };
    struct Case {
        const char* name;
        Change change;
        int conversion;    // what the reading then finds
        unsigned codePage; // and its code page; 0 when any
        int detectedAgain; // what a reading without a kept detection finds
    } cases[] = {
        // Detecting these bytes again would say ANSI: a UTF-8 reading shows that the kept one was taken.
        {"the same bytes and descriptor take the kept detection", kMarkKeptAsUtf8, 2, ENC_UTF8, 1},
        {"rewritten bytes are detected again", kRewrite, 3, 0, 3},
        {"a descriptor set since is detected again", kChooseUtf8, 1, 0, 1},
        {"a default code page set since is detected again", kDefaultCodePage, 1, ENC_ISO_8859_15, 1},
        {"a file grown after the refresh mapped it is not kept", kGrowWhileOpen, 2, ENC_UTF8, 2},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        g_settings = {};
        dir.write("kept.txt", plain);
        CTextFile text(&session, 0, 1, file.wstring().c_str(), 1);
        ASSERT_EQ(text.Open(nullptr, false), 0);
        if (c.change == kGrowWhileOpen)
            dir.write("kept.txt", plain + "caf\xC3\xA9\n");
        korta_util::CVD_CPData cp;
        CTextFormatDetector detector;
        detector.DetectAndKeep(&text, cp);
        ASSERT_EQ(cp.iConversionType_, 1) << "the mapped bytes are plain";
        EXPECT_EQ(text.m_keptDetection.result.empty(), c.change == kGrowWhileOpen);
        text.Close();
        switch (c.change) {
        case kMarkKeptAsUtf8:
            cp.iConversionType_ = 2;
            cp.uiCodePage_ = ENC_UTF8;
            text.m_keptDetection.result = cp.GetAsString();
            break;
        case kRewrite:
            dir.write("kept.txt", utf16);
            break;
        case kChooseUtf8:
            cp.iConversionType_ = 2;
            cp.uiCodePage_ = ENC_UTF8;
            break;
        case kDefaultCodePage:
            g_settings.m_DefaultCodePage = ENC_ISO_8859_15;
            break;
        default:
            break;
        }
        ASSERT_EQ(text.Open(nullptr, false), 0);
        detector.DetectUnlessKept(&text, cp);
        EXPECT_EQ(cp.iConversionType_, c.conversion);
        if (c.codePage != 0) {
            EXPECT_EQ(cp.uiCodePage_, c.codePage);
        }
        EXPECT_TRUE(text.m_keptDetection.result.empty()) << "taken once";

        // Without a kept detection the reading detects: a descriptor set by hand is detected over.
        cp.iConversionType_ = c.detectedAgain == 2 ? 1 : 2;
        detector.DetectUnlessKept(&text, cp);
        EXPECT_EQ(cp.iConversionType_, c.detectedAgain);
    }
}

TEST(TextFormatDetector, UTF16TestAndUTF8Walk)
{
    struct Row {
        const char* name;
        std::string bytes; // the 4 zero tail bytes are added
        int expected;
    };
    const Row rows[] = {
        {"plain LE text", std::string("a\0b\0c\0", 6), 1},
        {"a zero unit is not text", std::string("a\0\0\0b\0", 6), 0},
        {"ASCII", "abcdef", 0},
        {"odd size", "abc", 0},
        {"mostly zero on one side", std::string("\0a\0b\0c\0d\0\xE9", 10), 1},
    };
    for (const Row& row : rows) {
        SCOPED_TRACE(row.name);
        std::vector<unsigned char> data(row.bytes.begin(), row.bytes.end());
        data.insert(data.end(), 4, 0);
        bool unused = false;
        EXPECT_EQ(CTextFormatDetector::DetectUTF16(data, unused), row.expected);
    }

    struct Walk {
        const char* name;
        std::string bytes;
        std::uint64_t symbols;
        int expected;
    };
    const Walk walks[] = {
        {"valid two, three and four byte characters", "a\xC3\xA9\xE2\x82\xAC\xF0\x9F\x98\x80z", 100, 1},
        {"stray continuation byte", "a\x80z", 100, 0},
        {"overlong form", "\xC0\xAFz", 100, 0},
        {"surrogate", "\xED\xA0\x80z", 100, 0},
        {"five-byte form", "\xF8\x88\x80\x80\x80z", 100, 0},
        {"cut off at the end of the data", "ab\xE2\x82", 100, 0},
        {"the bad byte lies beyond the characters asked for", "ab\x80", 2, 1},
        {"no characters asked", "\x80", 0, 1},
    };
    for (const Walk& walk : walks) {
        SCOPED_TRACE(walk.name);
        CTextFormatDetector detector;
        const auto* p = reinterpret_cast<const unsigned char*>(walk.bytes.data());
        detector.SetSample(p, walk.bytes.size(), walk.bytes.size());
        EXPECT_EQ(detector.UTF8Correctness(walk.symbols), walk.expected);
    }

    // Without a mark the byte order is told by the line ends, else by the side the zero bytes stand on.
    struct Order {
        const char* name;
        std::string bytes;
        int expected;
    };
    const Order orders[] = {
        {"LE lines", std::string("a\0,\0b\0\n\0c\0\n\0", 12), korta_util::kCTUtf16LE},
        {"BE lines", std::string("\0a\0,\0b\0\n\0c\0\n", 12), korta_util::kCTUtf16BE},
        {"BE without a line end", std::string("\0a\0,\0b", 6), korta_util::kCTUtf16BE},
        {"LE, its last byte cut off", std::string("a\0b\0c", 5), korta_util::kCTUtf16LE},
        {"ASCII", "a,b\n", 0},
        {"binary with zero units", std::string("\x7F" "ELF\0\0\0\0\x01\x02", 10), 0},
        // Zero bytes on one side, but the units are controls, not text.
        {"binary of control units", std::string("\0\x01\0\x02", 4), 0},
        {"a control unit, its last byte cut off", std::string("\x01\0\x02", 3), 0},
        {"a lone low surrogate", std::string("a\0b\0c\0\0\xDC", 8), 0},
        {"a surrogate pair, and a high one cut off at the end",
         std::string("a\0b\0c\0d\0\x3D\xD8\0\xDE" "e\0f\0g\0h\0\x3D\xD8", 22), korta_util::kCTUtf16LE},
        {"tabs and form feeds", std::string("a\0\t\0\f\0", 6), korta_util::kCTUtf16LE},
    };
    for (const Order& order : orders) {
        SCOPED_TRACE(order.name);
        EXPECT_EQ(CTextFormatDetector::DetectUTF16WithoutMark(
                      reinterpret_cast<const unsigned char*>(order.bytes.data()), order.bytes.size()),
                  order.expected);
    }

    unsigned char swapped[] = {1, 2, 3, 4, 5};
    UTF16ReverseByteOrder(swapped, 5);
    EXPECT_EQ(std::string(reinterpret_cast<char*>(swapped), 5), std::string("\x02\x01\x04\x03\x05"));
}

// The binary compare's search asks for the type as found: an empty file stays 0 and its record is untouched.
TEST(TextFormatDetector, BinaryFilesGiveTheTypeAsFound)
{
    vdtest::TempDir dir;
    std::string longUtf8 = "caf\xC3\xA9\n";
    while (longUtf8.size() < 200'000)
        longUtf8 += "plain ascii line\n";
    struct Row {
        const char* name;
        std::string bytes;
        int expected;
    };
    const Row rows[] = {
        {"empty file", "", 0},
        {"UTF-16LE mark", std::string("\xFF\xFE" "a\0\n\0", 6), 3},
        {"ASCII", "one\ntwo\n", 1},
        {"UTF-8 sign in the first window of a long file", longUtf8, 2},
    };
    StubSession session(VD_MODE_BINARY_FAST);
    int n = 0;
    for (const Row& row : rows) {
        const fs::path file = dir.write("bin" + std::to_string(n++), row.bytes);
        for (const bool whole : {true, false}) {
            SCOPED_TRACE(std::string(row.name) + (whole ? ", mapped whole" : ", windowed"));
            BinaryFileLike binary(&session, file, whole);
            ASSERT_TRUE(binary.opened_);
            korta_util::CVD_CPData cp(false, 119, 1, 1);
            CTextFormatDetector detector;
            EXPECT_EQ(detector.DetectBin(&binary, cp), row.expected);
            EXPECT_EQ(cp.iConversionType_, 1);
            EXPECT_EQ(cp.uiCodePage_, 119u);
        }
    }
    korta_util::CVD_CPData cp;
    CTextFormatDetector detector;
    EXPECT_EQ(detector.DetectBin(static_cast<BinaryFileLike*>(nullptr), cp), 0);
}
