// The rights a fetched folder is made with, from the rights its listing gives.
#include <gtest/gtest.h>

#include <sys/stat.h>

#include "foundation/files/FetchedFolderMode.h"

TEST(FetchedFolderMode, ListedRightsGiveTheModeTheOwnerKeepingAll)
{
    struct Row {
        int listed;
        mode_t mode; // of the listed rights
        mode_t folder;
    } const rows[] = {
        {755, 0755, 0755},
        {500, 0500, 0700},
        {640, 0640, 0740},
        {7, 0007, 0707},
        // A set-id or sticky digit is dropped, the rest kept.
        {2755, 0755, 0755},
        {1777, 0777, 0777},
        {4750, 0750, 0750},
        {7000, 0, 0770},
        // Not known, or no mode at all: owner and group alone.
        {0, 0, 0770},
        {-1, 0, 0770},
        {780, 0, 0770},
        {8755, 0, 0770},
        {17777, 0, 0770},
    };
    for (const Row& r : rows) {
        EXPECT_EQ(vd::ModeOfListedRights(r.listed), r.mode) << r.listed;
        EXPECT_EQ(vd::FetchedFolderMode(r.listed), r.folder) << r.listed;
    }
}
