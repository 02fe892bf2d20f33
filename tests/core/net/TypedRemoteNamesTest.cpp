// Names typed into the remote file dialog: bare or quoted, relative or full, placed in the server's syntax.
#include <gtest/gtest.h>

#include "net/TypedRemoteNames.h"

namespace vdtest {
namespace {

using namespace korta;

// Flattens parsed names into one text, "[folder|name]" for each, so that a single comparison
// checks their number, order and fields; no names give an empty text. The test runs a table of
// typed texts through ParseTypedRemoteNames with "/home/u" as the current folder. No row expects
// "|whole", so a name with fullPathOnly set fails its row.
std::string Shape(const std::vector<TypedRemoteName>& names)
{
    std::string out;
    for (const TypedRemoteName& n : names)
        out += "[" + n.remotePath.ToStdString() + "|" + n.name.ToStdString() + (n.fullPathOnly ? "|whole" : "") +
               "]";
    return out;
}

TEST(TypedRemoteNames, SplitsQuotedAndBareNamesAndPlacesThem)
{
    struct Row {
        ServerType type;
        const char* typed;
        const char* shape;
    };
    // Text outside quotes is kept as typed, so " b.txt" keeps its space and an unclosed quote
    // stays in the name, while empty quotes give nothing. Only a whole ".." goes up: "..hidden" is
    // a name.
    for (const Row& row : {
             Row{ServerTypeUNIX, "a.txt", "[/home/u|a.txt]"},
             Row{ServerTypeUNIX, "my file.txt", "[/home/u|my file.txt]"},
             Row{ServerTypeUNIX, "\"a.txt\" \"b.txt\"", "[/home/u|a.txt][/home/u|b.txt]"},
             Row{ServerTypeUNIX, "\"a.txt\" b.txt", "[/home/u|a.txt][/home/u| b.txt]"},
             Row{ServerTypeUNIX, "\"\" \"a\" \"tail", "[/home/u|a][/home/u| \"tail]"},
             Row{ServerTypeUNIX, "sub/f.txt", "[/home/u/sub|f.txt]"},
             Row{ServerTypeUNIX, "../f.txt", "[/home|f.txt]"},
             Row{ServerTypeUNIX, "\"./f.txt\"", "[/home/u|f.txt]"},
             Row{ServerTypeUNIX, "/etc/hosts", "[/etc|hosts]"},
             Row{ServerTypeAuto, "\"..hidden\" ..also", "[/home/u|..hidden][/home/u| ..also]"},
             Row{ServerTypeMVS, "sub/f.txt", "[/home/u|sub/f.txt]"},
             Row{ServerTypeMLSD, "sub/f.txt", "[/home/u|sub/f.txt]"},
             Row{ServerTypeStratusVOS, "%s#m>d>f", "[%s#m>d|f]"},
             Row{ServerTypeUNIX, "", ""},
         }) {
        EXPECT_EQ(Shape(ParseTypedRemoteNames(row.type, "/home/u", row.typed)), row.shape) << row.typed;
    }
}

} // namespace
} // namespace vdtest
