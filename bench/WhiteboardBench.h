#pragma once

#include "services/CameraService.h"

#include <QImage>
#include <QSize>

#include <memory>

class ImageListViewModel;
class SharedCameraViewModel;
class WhiteboardView;
class WhiteboardViewModel;

// The whiteboard workflow for the benchmarks: one virtual camera with frames handed in by the
// benchmark, the shared camera view model previewing it, and a whiteboard view model wired to
// the services it uses, saving into a temporary folder. Made after the application object.
class WhiteboardBench
{
public:
    WhiteboardBench();
    ~WhiteboardBench();
    WhiteboardBench(const WhiteboardBench&) = delete;
    WhiteboardBench& operator=(const WhiteboardBench&) = delete;

    // Starts the preview, then makes the view model; false (and says so) without a preview.
    bool start();

    SharedCameraViewModel* camera() const { return m_camera; }
    // After a successful start():
    WhiteboardViewModel& model();
    ImageListViewModel& list();
    WhiteboardView& view();
    QString folder() const;

    // A page with lines of "text" on a desk, tagged as an upright frame.
    static QImage pageFrame(const QSize& size);

private:
    struct Workflow;
    CameraService m_cameraService;
    SharedCameraViewModel* m_camera = nullptr;
    std::unique_ptr<Workflow> m_workflow;
};
