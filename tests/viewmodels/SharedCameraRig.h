#pragma once

// The shared camera model over a camera service of its own for each test function, and the
// virtual cameras the test plugs, unplugged again when it ends.

#include "services/CameraService.h"
#include "viewmodels/shared/SharedCameraViewModel.h"

#include <QCoreApplication>
#include <QList>
#include <QtTest/QtTest>

#include <qxsdk/qxsdk.h>
#include <qxsdk/qxsdk_test.h>

#include <memory>

class SharedCameraRig
{
public:
    // A fresh SDK state under a new service and model.
    void init()
    {
        qxsdk_test_reset();
        startModel();
    }

    // A new camera service for the shared model, over the SDK as the test has set it up.
    void startModel()
    {
        m_service = std::make_unique<CameraService>();
        SharedCameraViewModel::initialize(m_service.get());
    }

    void cleanup()
    {
        SharedCameraViewModel::destroy();
        for (qxsdk_device_handle h : std::as_const(m_plugged))
            qxsdk_test_unplug_camera(h);
        m_plugged.clear();
        m_service.reset();
        qxsdk_test_reset();
    }

    // Takes a plugged camera into the list unplugged at the end.
    qxsdk_device_handle adopt(qxsdk_device_handle handle)
    {
        m_plugged.removeAll(handle);
        m_plugged << handle;
        return handle;
    }

    // Stops the SDK's hot-plug events and its reports of ended streams (waiting for one in
    // flight) and lets the model handle every event already queued, with the work it schedules,
    // so that a test hands over its own events to a settled model: on a loaded machine a plug
    // event can otherwise arrive late.
    void deliverEventsByHand()
    {
        qxsdk_unregister_device_listener();
        qxsdk_set_stream_listener(nullptr, nullptr);
        for (int i = 0; i < 5; ++i) {
            QCoreApplication::sendPostedEvents();
            QTest::qWait(20);
        }
    }

    CameraService* service() const { return m_service.get(); }
    SharedCameraViewModel* model() const { return SharedCameraViewModel::instance(); }
    const QList<qxsdk_device_handle>& plugged() const { return m_plugged; }

private:
    std::unique_ptr<CameraService> m_service;
    QList<qxsdk_device_handle> m_plugged;
};
