// A folder result row built for tests of the code that reads rows.
#pragma once

#include <initializer_list>
#include <string>
#include <utility>

#include "folders/FolderRecords.h"
#include "folders/FolderRowSides.h"

namespace vdtest {

// A result row over strings it does not own: folder paths and names per side, empty for a side it is not on.
struct ResultRow {
    std::wstring dirs[3], names[3];
    directory_result_file_data data;

    ResultRow(std::initializer_list<std::pair<std::wstring, std::wstring>> sides, unsigned char type, bool folder = false)
    {
        int side = 0;
        for (const auto& [dir, name] : sides) {
            dirs[side] = dir;
            names[side] = name;
            ++side;
        }
        Point();
        data.btAutodetect = type;
        if (folder) {
            data.btItemState |= vd::folderstatus::kOwnsPaths;
            data.dwStatus |= vd::folderstatus::kFolder;
        }
    }
    // Rows own their extras and are not copied: a copy takes the fields these rows set.
    ResultRow(const ResultRow& other)
    {
        data.btAutodetect = other.data.btAutodetect;
        data.btItemState = other.data.btItemState;
        data.dwStatus = other.data.dwStatus;
        for (int i = 0; i < 3; ++i) {
            dirs[i] = other.dirs[i];
            names[i] = other.names[i];
        }
        Point();
    }

private:
    // The row's texts point into this record's own strings.
    void Point()
    {
        wchar_t** d[3] = {&vd::folderrow::DirSlot(&data, 1), &vd::folderrow::DirSlot(&data, 2),
                          &vd::folderrow::DirSlot(&data, 3)};
        wchar_t** n[3] = {&data.ptsFileName1, &data.ptsFileName2, &data.ptsFileName3};
        for (int i = 0; i < 3; ++i) {
            *d[i] = names[i].empty() ? nullptr : dirs[i].data();
            *n[i] = names[i].empty() ? nullptr : names[i].data();
            if (!names[i].empty())
                data.dwStatus |= vd::folderstatus::kPresent1 << i;
        }
    }
};

} // namespace vdtest
