#pragma once

// A fake device tree (sysfs below root/sys, udev database below root/udev) with video4linux
// nodes, for the camera SDK's probe and V4L2 enumeration.

#include <QDir>
#include <QFile>
#include <QTemporaryDir>

namespace sdktest {

class FakeSysfs
{
public:
    FakeSysfs()
    {
        QDir(m_dir.path()).mkpath("sys/class/video4linux");
        QDir(m_dir.path()).mkpath("udev");
    }

    QByteArray sysRoot() const { return (m_dir.path() + "/sys").toUtf8(); }
    QByteArray udevRoot() const { return (m_dir.path() + "/udev").toUtf8(); }

    // A USB device below a host controller; returns its folder below sys/devices.
    QString addUsbDevice(const QString& port, const QString& vid, const QString& pid,
                         const QString& serial, const QString& product)
    {
        const QString dev = "devices/pci0000:00/0000:00:14.0/usb1/" + port;
        write(dev + "/idVendor", vid);
        write(dev + "/idProduct", pid);
        if (!serial.isNull())
            write(dev + "/serial", serial);
        if (!product.isNull())
            write(dev + "/product", product);
        return dev;
    }

    // A video node below `parent` (a folder below sys/), linked from class/video4linux.
    void addNode(const QString& parent, int number, const QString& name, int index,
                 const QString& udevCapabilities)
    {
        const QString node = QStringLiteral("video%1").arg(number);
        const QString dir = parent + "/video4linux/" + node;
        write(dir + "/name", name);
        write(dir + "/index", QString::number(index));
        write(dir + "/dev", QStringLiteral("81:%1").arg(number));
        QFile::link(m_dir.path() + "/sys/" + dir, m_dir.path() + "/sys/class/video4linux/" + node);
        if (!udevCapabilities.isNull()) {
            QFile f(m_dir.path() + QStringLiteral("/udev/c81:%1").arg(number));
            f.open(QIODevice::WriteOnly);
            f.write("I:123\nE:ID_V4L_VERSION=2\nE:ID_V4L_CAPABILITIES=" + udevCapabilities.toUtf8()
                    + "\nG:uaccess\n");
        }
    }

    // The usual test tree: a USB camera with a metadata node, a platform capture device and
    // a USB device with unreadable ids.
    void addStandardTree()
    {
        const QString cam = addUsbDevice("1-2", "046d", "0825", "ABC123", "Webcam C270");
        addNode(cam + "/1-2:1.0", 0, "UVC Camera (046d:0825)", 0, ":capture:");
        addNode(cam + "/1-2:1.0", 1, "UVC Camera (046d:0825)", 1, ":");
        addNode("devices/platform/vivid.0", 2, "vivid", 0, QString());
        const QString odd = addUsbDevice("1-3.4", "zz", "0001", QString(), QString());
        addNode(odd + "/1-3.4:1.0", 3, "Odd Device", 0, ":capture:");
    }

private:
    void write(const QString& relative, const QString& text)
    {
        const QString path = m_dir.path() + "/sys/" + relative;
        QDir().mkpath(QFileInfo(path).path());
        QFile f(path);
        f.open(QIODevice::WriteOnly);
        f.write(text.toUtf8() + "\n");
    }

    QTemporaryDir m_dir;
};

} // namespace sdktest
