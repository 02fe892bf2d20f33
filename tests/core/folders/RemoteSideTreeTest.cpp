// A remote folder's listing as the scan tree of a folder compare's side: entries placed under their own folders
// whatever order the server gave them in, "." and ".." and entries outside the folder left out, a name listed
// twice kept once with its later data, a flat compare without the folders' contents, and checksums only where
// the listing carried them.
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "FolderTrees.h"
#include "folders/ListedTree.h"
#include "folders/RemoteSideEntries.h"

namespace {

using Lines = std::vector<std::string>;

korta::FileItem Entry(const std::string& full, long long size, bool folder = false, const char* crc = "")
{
    korta::FileItem item;
    item.fullRemoteFilePath = wxString::FromUTF8(full);
    item.name = item.fullRemoteFilePath.AfterLast('/');
    item.size = size;
    item.type = folder ? korta::FileItemType::Directory : korta::FileItemType::File;
    item.sCRC = crc;
    return item;
}

// Every node below the root as "path size" (folders "path/"), depth first in chain order, with checksums.
void Walk(const directory_file_data* folder, const std::string& at, Lines& out)
{
    for (const directory_file_data* f = folder->pFirstFile; f; f = f->pNextItem) {
        std::string line = at + wxString(f->FileData.ptszFileName).utf8_string() + " " +
                           std::to_string(f->FileData.nFileSize);
        if (f->FileData.ptszCRC)
            line += " " + wxString(f->FileData.ptszCRC).utf8_string();
        out.push_back(line);
    }
    for (const directory_file_data* d = folder->pFirstFolder; d; d = d->pNextItem) {
        const std::string path = at + wxString(d->FileData.ptszFileName).utf8_string() + "/";
        out.push_back(path + " (" + std::to_string(d->dwItemsCount) + ")");
        Walk(d, path, out);
    }
}

struct RemoteTree {
    vdtest::ScannedTree tree;
    Lines nodes;
    RemoteTree(const FileItemList& items, const char* url, bool recursive)
    {
        tree.root = new directory_file_data{};
        tree.added = vd::FillListedTree(tree.root, vd::RemoteSideEntries(items, url), recursive, wxString());
        Walk(tree.root, "", nodes);
    }
};

TEST(RemoteSideTree, EntriesGoUnderTheirOwnFoldersWhateverTheOrder)
{
    // A name that starts like a folder's and sorts between it and its contents ("a-b", "a.x"), entries that come
    // before their folder, "." and "..", a path outside the compared folder, and a name listed twice.
    const FileItemList items = {
        Entry("/pub/a/c.txt", 3),    Entry("/pub/a", 0, true),      Entry("/pub/a-b", 5),
        Entry("/pub/a.x/", 0, true), Entry("/pub/a.x/in.txt", 2),   Entry("/pub/a/deep/d.txt", 4),
        Entry("/pub/.", 0, true),    Entry("/pub/a/..", 0, true),   Entry("/other/x.txt", 9),
        Entry("/pub2/y.txt", 9),     Entry("/pub/twice.txt", 1),    Entry("/pub/twice.txt", 7, false, "ab12"),
        Entry("/pub//z.txt", 6),
    };
    {
        SCOPED_TRACE("every depth");
        RemoteTree t(items, "ftp://host:21/pub/", true);
        EXPECT_EQ(t.nodes, (Lines{"a-b 5", "twice.txt 7 ab12", "z.txt 6", "a/ (3)", "a/c.txt 3", "a/deep/ (1)",
                                  "a/deep/d.txt 4", "a.x/ (1)", "a.x/in.txt 2"}));
        EXPECT_EQ(t.tree.added, 9u) << "the root's count is the nodes below it at every depth";
        EXPECT_EQ(t.tree.root->dwItemsCount, 9u);
    }
    {
        SCOPED_TRACE("the compared folder's own entries only");
        RemoteTree t(items, "sftp://host/pub", false);
        EXPECT_EQ(t.nodes, (Lines{"a-b 5", "twice.txt 7 ab12", "z.txt 6", "a/ (0)", "a.x/ (0)"}));
    }
    {
        SCOPED_TRACE("the server's top");
        RemoteTree t({Entry("/top.txt", 1), Entry("/d", 0, true), Entry("/d/e.txt", 2)}, "ftp://host", true);
        EXPECT_EQ(t.nodes, (Lines{"top.txt 1", "d/ (1)", "d/e.txt 2"}));
    }
    {
        SCOPED_TRACE("an empty folder");
        RemoteTree t({}, "ftp://host/pub/", true);
        EXPECT_TRUE(t.nodes.empty());
        EXPECT_EQ(t.tree.added, 0u);
    }
}

TEST(RemoteSideTree, EntriesWithoutAFullPathArePlacedByTheirFolderAndLinksByWhatTheyLeadTo)
{
    korta::FileItem plain;
    plain.remotePath = "/pub/sub";
    plain.name = "f.txt";
    plain.size = 4;
    korta::FileItem linkedFolder = Entry("/pub/l", 0);
    linkedFolder.type = korta::FileItemType::LinkDirectory;
    korta::FileItem unresolved = Entry("/pub/u", 0);
    unresolved.type = korta::FileItemType::Link;
    RemoteTree t({plain, linkedFolder, unresolved, Entry("/pub/sub", 0, true)}, "ftp://host/pub/", true);
    EXPECT_EQ(t.nodes, (Lines{"l/ (0)", "sub/ (1)", "sub/f.txt 4"}));
}

} // namespace
