// What sessions ask of the main frame: the Output pane and whether the application is closing.
#pragma once

#include "session/SessionHost.h"

class VeldaneXFrame;

class MainFrameSessionHost : public vdSessionHost {
public:
    // Installs itself for the frame's lifetime.
    explicit MainFrameSessionHost(VeldaneXFrame* frame);
    ~MainFrameSessionHost() override;
    MainFrameSessionHost(const MainFrameSessionHost&) = delete;
    MainFrameSessionHost& operator=(const MainFrameSessionHost&) = delete;

    // Lines written from a worker reach the pane through the frame's event queue.
    void WriteToOutput(const std::wstring& text) override;
    bool IsVDxClosed() const override;

private:
    VeldaneXFrame* m_frame;
};
