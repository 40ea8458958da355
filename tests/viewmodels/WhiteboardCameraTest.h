#pragma once

// The base of the whiteboard test cases: the process-wide camera of WhiteboardTestRig.h is
// built with a running preview before the first test function and taken down after the last.

#include "WhiteboardTestRig.h"

#include <QObject>
#include <QtTest/QtTest>

#include <memory>

class WhiteboardCameraTest : public QObject
{
    Q_OBJECT

public:
    // `liveFrames`: the camera also delivers a fresh frame every 33 ms from the start.
    explicit WhiteboardCameraTest(bool liveFrames = false) : m_liveFrames(liveFrames) {}

protected:
    std::unique_ptr<wbtest::CameraRig> m_camera;

private slots:
    void initTestCase()
    {
        m_camera = std::make_unique<wbtest::CameraRig>();
        QVERIFY(m_camera->ensurePreview());
        if (m_liveFrames)
            m_camera->startFeeding();
    }
    void cleanupTestCase() { m_camera.reset(); }

private:
    bool m_liveFrames = false;
};
