// Texts in other encodings for the detection and conversion tests: converted by the system's iconv, and a
// sample of Chinese, Japanese and Korean text in each code page that reads it.
#pragma once

#include <cstdlib>
#include <string>
#include <vector>

#include "foundation/encoding/EncodingTable.h"
#include "support/TempDir.h"

namespace vdtest {

// The bytes of UTF-8 text in another encoding; empty when iconv fails.
inline std::string Iconv(const TempDir& dir, const std::string& utf8, const char* to)
{
    const std::filesystem::path in = dir.write("iconv-in", utf8);
    const std::filesystem::path out = dir / "iconv-out";
    const std::string command =
        std::string("iconv -f UTF-8 -t ") + to + " '" + in.string() + "' > '" + out.string() + "'";
    return std::system(command.c_str()) == 0 ? readBytes(out) : std::string();
}

struct EastAsianSample {
    const char* iconvName;
    std::string text; // UTF-8, 60 lines: long enough for the detector to judge
    unsigned codePage;
};

inline std::vector<EastAsianSample> EastAsianSamples()
{
    std::string japanese, chinese, traditional, korean;
    for (int i = 0; i < 60; ++i) {
        japanese += "日本語のテキストです。漢字とかなを含みます。ファイルの比較 " + std::to_string(i) + "\n";
        chinese += "这是一个简体中文的文本文件。我们比较两个文件的内容。" + std::to_string(i) + "\n";
        traditional += "這是一個繁體中文的文字檔案。我們比較兩個檔案的內容。" + std::to_string(i) + "\n";
        korean += "이것은 한국어 텍스트 파일입니다. 두 파일의 내용을 비교합니다. " + std::to_string(i) + "\n";
    }
    return {
        {"SHIFT_JIS", japanese, ENC_CP932}, {"EUC-JP", japanese, ENC_CP51932}, {"GBK", chinese, ENC_GB18030},
        {"GB18030", chinese, ENC_GB18030},  {"BIG5", traditional, ENC_CP950},  {"EUC-KR", korean, ENC_CP51949},
    };
}

} // namespace vdtest
