#pragma once

#include <QImage>
#include <QMutex>
#include <QObject>
#include <QSet>
#include <QSize>
#include <QString>

class ImageProcessingService;

// Image file formats a photo or scan can be written in.
enum class OutputFormat : int {
    Jpeg = 0,
    Png = 1,
    Bmp = 2,
    Tiff = 3,
};

// How the file name of a photo or scan is formed.
enum class NamingRule : int {
    Serial = 0,
    DateTime = 1,
    PrefixOnly = 2,
};

// Chooses where a photo or document scan is written and under which name, and writes it.
//
// Threads: generateFilePath, detectNextSerial and setVirtualResolution run on the GUI thread;
// saveImage (and with it applyVirtualScale) runs on pool threads, several at once. Paths
// handed out by generateFilePath stay reserved until saveImage on that path ends (or
// releaseFilePath is called), so two saves in flight never share a path.
class OutputService : public QObject
{
    Q_OBJECT

public:
    explicit OutputService(ImageProcessingService* imageProcessing, QObject* parent = nullptr);
    ~OutputService() override;

    ImageProcessingService* imageProcessingService() const { return m_imageProcessing; }

    QString defaultSavePath() const;
    void setDefaultSavePath(const QString& path);

    static int detectNextSerial(const QString& dir, NamingRule rule, const QString& prefix);
    QString generateFilename(NamingRule rule, const QString& prefix, int serial) const;
    static QString getExtension(OutputFormat format);
    // Writer format name for QImageWriter ("JPG", "PNG", "BMP", "TIFF").
    static QByteArray writerFormat(OutputFormat format);
    // The prefix as it may appear in a file name: path separators, ".." and control
    // characters are replaced by "_", leading dots are dropped (no hidden files), and a long
    // prefix is cut to 200 bytes of UTF-8 at a character boundary, so every name built on it
    // fits in 255 bytes. The stored setting keeps what the user typed.
    static QString fileNamePrefix(const QString& prefix);
    // Why a file could not be written, for the user ("disk full"), from the error number.
    static QString failureText(int errorCode);

    QString generateFilePath(const QString& dir, NamingRule rule, OutputFormat format,
                             const QString& prefix, int serial) const;
    // Gives back a path from generateFilePath that will not be passed to saveImage.
    void releaseFilePath(const QString& filePath) const;

    // Encodes and writes the picture through a checked save. On failure nothing is left at
    // `filePath`, the reason is logged, and `failure` (optional) gets it for the user.
    bool saveImage(const QImage& image, const QString& filePath, OutputFormat format, int quality,
                   QString* failure = nullptr);
    static bool ensureDirectoryExists(const QString& path);
    QImage applyVirtualScale(const QImage& image) const;

public slots:
    void setVirtualResolution(QSize target, QSize real);

signals:
    void imageSaved(QString filePath);
    void saveError(QString error);

private:
    bool isPathTaken(const QString& path) const;

    ImageProcessingService* m_imageProcessing = nullptr;

    mutable QMutex m_mutex; // guards every member below
    QString m_defaultSavePath;
    QSize m_virtualTarget{-1, -1};
    QSize m_virtualReal{-1, -1};
    mutable QSet<QString> m_reservedPaths;
};
