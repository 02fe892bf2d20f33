// The main frame's side of the file preview pane's two controls.
#pragma once

class FilePreviewHost {
public:
    virtual ~FilePreviewHost() = default;
    // Stores whether a preview request brings the auto-hidden pane out.
    virtual void SetFilePreviewAutoHide(bool bChecked) = 0;
    // Tucks the pane into its side bar, remembering its size.
    virtual void HideFilePreviewPane() = 0;
    // The pane is never laid out narrower than its controls need.
    virtual void SetFilePreviewMinWidth(int iMinWidth) = 0;
};

