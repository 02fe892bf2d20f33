// File icons of the remote lists: one image per extension, letter case telling extensions apart.
#include <gtest/gtest.h>

#include <vector>

#include "net/NetWindows.h"

namespace vdtest {
namespace {

TEST(ImageIdMap, AddsEachExtensionsImageOnce)
{
    korta::ImageIdMap map;
    std::vector<wxString> added;
    const auto add = [&added](const wxString& extension) {
        added.push_back(extension);
        return 17 + static_cast<int>(added.size()) - 1;
    };
    EXPECT_EQ(map.GetImageId("txt", add), 17);
    EXPECT_EQ(map.GetImageId("txt", add), 17);
    EXPECT_EQ(map.GetImageId("TXT", add), 18);
    EXPECT_EQ(map.GetImageId("", add), 19);
    EXPECT_EQ(added, (std::vector<wxString>{"txt", "TXT", ""}));
}

} // namespace
} // namespace vdtest
