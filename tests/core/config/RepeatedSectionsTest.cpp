// Settings files with a section opened twice: folded into one section before the toolkit reads them.
#include "ConfigFixture.h"

#include "config/RepeatedSections.h"

#include <filesystem>
#include <fstream>

namespace vdtest {
namespace {

TEST(RepeatedSections, LaterBodiesMoveUnderTheFirstHeader)
{
    // A repeated header line is dropped and its body goes to the end of the first section of that
    // name, ahead of the next header. A moved body without a line end gets "\n", whatever the file
    // uses elsewhere: in the CR case "y=2" becomes "y=2\n", so that "[b]" still starts a line.
    // Where nothing repeats, a missing last line end stays missing.
    const struct {
        const char* name;
        const char* in;
        const char* out;
    } cases[] = {
        {"no repeat stays byte for byte", "; note\n[a]\nx=1\n[b]\ny=2", "; note\n[a]\nx=1\n[b]\ny=2"},
        {"plain repeat", "[a]\nx=1\n[b]\nq=1\n[a]\ny=2\n", "[a]\nx=1\ny=2\n[b]\nq=1\n"},
        {"names differ only in case", "[Sett!ngs]\nx=1\n[sETT!NGS]\ny=2\n", "[Sett!ngs]\nx=1\ny=2\n"},
        {"resolved path components", "[a]\nx=1\n[b/../a//]\ny=2\n", "[a]\nx=1\ny=2\n"},
        {"escaped bracket in the name", "[a\\]]\nx=1\n[a\\]]\ny=2\n", "[a\\]]\nx=1\ny=2\n"},
        {"indented header, CR LF kept", "[a]\r\nx=1\r\n  [a]\r\ny=2\r\n", "[a]\r\nx=1\r\ny=2\r\n"},
        // The reader ends a line at a CR alone too, so a header after one opens its section.
        {"lines ended by a CR alone", "[a]\rx=1\r[b]\r[a]\ry=2", "[a]\rx=1\ry=2\n[b]\r"},
        {"last body without a line end", "[a]\nx=1\n[b]\ny=2\n[a]\nz=3", "[a]\nx=1\nz=3\n[b]\ny=2\n"},
        {"repeated empty header", "[a]\n[a]\n", "[a]\n"},
        {"the root's header written two ways", "x=0\n[]\na=1\n[b]\n[..]\nc=2\n", "x=0\n[]\na=1\nc=2\n[b]\n"},
        {"lines before any header stay first", "top=1\n[a]\n[a]\nx=1\n", "top=1\n[a]\nx=1\n"},
        // The toolkit's strict UTF-8 writer refused such a name with an assertion.
        {"a name holding a code point beyond Unicode", "[\xF4\xA4\xAC\x9A]\nx=1\n[\xF4\xA4\xAC\x9A]\ny=2\n",
         "[\xF4\xA4\xAC\x9A]\nx=1\ny=2\n"},
    };
    // Created before the loop so that it covers every merge; the check after the loop then speaks
    // for all cases together.
    const ToolkitAssertionCount counted;
    for (const auto& c : cases)
        EXPECT_EQ(vdconfig::MergeRepeatedSections(c.in), c.out) << c.name;
    EXPECT_EQ(counted.count(), 0);
}

TEST_F(ConfigStoreTest, ASectionOpenedTwiceLoadsWithoutTheToolkitTrippingAndIsWrittenOnce)
{
    // The folder has to exist first, because an ofstream does not create it and would fail without
    // a word.
    std::filesystem::create_directories(UserFolder());
    // The stream is a temporary, closed at the end of the statement, so the bytes are on disk
    // before the store starts.
    std::ofstream(MainFile()) << "[Settings]\nConfig\\ Version=5\n[Elsewhere]\nfirst=1\n[Settings]\nTabStopValue=6\n"
                                 "[elsewhere]\nsecond=2\n";
    std::ofstream(VolatileFile()) << "[Settings]\nConfig\\ Version=6\n";
    int assertions = 0;
    // Starts at the value the test must not see, as does the tab stop, so neither check can pass
    // without the store's answer.
    bool firstRun = true;
    int tab = 0;
    {
        const ToolkitAssertionCount counted;
        vdConfig* cfg = vdConfig::Instance();
        firstRun = cfg->IsVDXRunningVeryFirstTime();
        tab = cfg->TabStopValue();
        cfg->Flush();
        vdConfig::Cleanup();
        // Loads once more from the files just written, so the saved form is also read under the
        // assertion count.
        vdConfig::Instance();
        vdConfig::Cleanup();
        // Taken while the counter is alive, as it ends with this block.
        assertions = counted.count();
    }

    EXPECT_EQ(assertions, 0);
    EXPECT_FALSE(firstRun) << "the version in the first body counts";
    EXPECT_EQ(tab, 6) << "a value in the repeated body counts";
    const std::string saved = readBytes(MainFile());
    // The first and the last match at the same place mean the header is not repeated.
    EXPECT_EQ(saved.find("[Settings]"), saved.rfind("[Settings]"));
    EXPECT_EQ(MainEntries().at("Elsewhere/first"), "1");
    // This entry stood under "[elsewhere]" and is found under the first header's spelling. A
    // missing key makes at() throw.
    EXPECT_EQ(MainEntries().at("Elsewhere/second"), "2");
}

} // namespace
} // namespace vdtest
