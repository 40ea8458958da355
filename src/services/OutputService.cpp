/*
 * Chooses names and paths for saved pictures, then encodes and writes them. A caller obtains a
 * path from generateFilePath, which reserves it so that parallel saves cannot pick the same one,
 * and passes it to saveImage, which drops the reservation however it ends. A path that is never
 * saved must be given back with releaseFilePath. One mutex guards the default folder, the reserved
 * paths and the virtual resolution, and it is not held during encoding, file writing or signals.
 */
#include "services/OutputService.h"

#include "utils/AppPaths.h"
#include "utils/CheckedFileSave.h"
#include "utils/MediaComposition.h"

#include <QBuffer>
#include <QDateTime>
#include <QDebug>
#include <QDir>
#include <QFileInfo>
#include <QImageWriter>
#include <QMutexLocker>
#include <QRegularExpression>
#include <QTextBoundaryFinder>

#include <cerrno>
#include <climits>
#include <cmath>

namespace {

// Room left after a prefix for what follows it in a name ("_20250101_120000_12.jpeg", a
// recording's date and counter) within the 255 bytes a file name may have.
constexpr qsizetype kMaxPrefixBytes = 200;

// Keeps extension and encoder name in one row, so a file's ending and its contents agree.
struct FormatEntry
{
    OutputFormat format;
    const char* extension;
    const char* writer;
};

// The JPEG row must stay first, because formatEntry falls back to index 0.
constexpr FormatEntry kFormats[] = {
    {OutputFormat::Jpeg, ".jpg", "JPG"},
    {OutputFormat::Png, ".png", "PNG"},
    {OutputFormat::Bmp, ".bmp", "BMP"},
    {OutputFormat::Tiff, ".tif", "TIFF"},
};

const FormatEntry& formatEntry(OutputFormat format)
{
    for (const FormatEntry& entry : kFormats) {
        if (entry.format == format)
            return entry;
    }
    return kFormats[0]; // any other value is written as JPEG
}

// Reservations are compared as text, so reserving and releasing must both go through this same
// spelling of a path.
QString normalizedPath(const QString& path)
{
    return QDir::cleanPath(QFileInfo(path).absoluteFilePath());
}

// Rounds halves away from zero, at least 1.
int scaledSide(int side, double scale)
{
    const double value = std::round(static_cast<double>(side) * scale);
    // Written as a negation so that NaN also ends at 1.
    if (!(value >= 1.0))
        return 1;
    // Converting a double beyond int's range is undefined, so it is capped first.
    if (value >= static_cast<double>(INT_MAX))
        return INT_MAX;
    return static_cast<int>(value);
}

} // namespace

OutputService::OutputService(ImageProcessingService* imageProcessing, QObject* parent)
    : QObject(parent)
    , m_imageProcessing(imageProcessing)
    , m_defaultSavePath(AppPaths::dataPath())
{
}

OutputService::~OutputService() = default;

QString OutputService::defaultSavePath() const
{
    QMutexLocker lock(&m_mutex);
    return m_defaultSavePath;
}

void OutputService::setDefaultSavePath(const QString& path)
{
    // An empty path is ignored and the previous folder stays in force.
    if (path.isEmpty())
        return;
    QMutexLocker lock(&m_mutex);
    m_defaultSavePath = path;
}

// Both the name generator and the serial search use this cleaned form, so they agree on what a
// prefix looks like on disk. For example, "a/b" becomes "a_b", "a..b" becomes "a_b" and ".scan"
// becomes "scan".
QString OutputService::fileNamePrefix(const QString& prefix)
{
    QString cleaned;
    cleaned.reserve(prefix.size());
    for (const QChar c : prefix) {
        const char16_t u = c.unicode();
        const bool separator = u == u'/' || u == u'\\';
        const bool control = u < 0x20 || u == 0x7f || c.category() == QChar::Other_Control;
        cleaned.append(separator || control ? QChar(u'_') : c);
    }
    // No ".." may survive, whatever it stood next to.
    while (cleaned.contains(QLatin1String("..")))
        cleaned.replace(QLatin1String(".."), QLatin1String("_"));
    // A leading dot would hide the file, from the materials list too.
    qsizetype dots = 0;
    while (dots < cleaned.size() && cleaned.at(dots) == QLatin1Char('.'))
        ++dots;
    cleaned.remove(0, dots);
    // Cut at the last whole character (a letter with its marks) that fits, so the name with
    // what follows the prefix stays within the file system's 255 bytes.
    if (cleaned.toUtf8().size() <= kMaxPrefixBytes)
        return cleaned;
    // The limit counts UTF-8 bytes, not characters: 67 Chinese characters of three bytes each make
    // 201, so 66 are kept. If even the first character is too long, the prefix becomes empty.
    QTextBoundaryFinder graphemes(QTextBoundaryFinder::Grapheme, cleaned);
    qsizetype fits = 0;
    for (qsizetype end = graphemes.toNextBoundary(); end > 0; end = graphemes.toNextBoundary()) {
        if (QStringView(cleaned).left(end).toUtf8().size() > kMaxPrefixBytes)
            break;
        fits = end;
    }
    return cleaned.left(fits);
}

// Takes an errno value; a used-up quota is reported as a full disk, and any code not listed gets
// the general text.
QString OutputService::failureText(int errorCode)
{
    switch (errorCode) {
    case ENOSPC:
    case EDQUOT:
        return tr("磁盘已满");
    case EACCES:
    case EPERM:
        return tr("没有写入权限");
    case EROFS:
        return tr("磁盘为只读");
    case ENAMETOOLONG:
        return tr("文件名过长");
    case ENOENT:
    case ENOTDIR:
        return tr("保存文件夹不存在");
    default:
        return tr("写入文件时出错");
    }
}

// Scans the folder for the highest number under this prefix and returns the next one, or 1 when
// there is none. Any extension counts, so IMG_007.png makes the next photo 8 even if it is a JPEG.
// Gaps are not filled, and paths reserved but not yet written are not seen; generateFilePath
// resolves such clashes.
int OutputService::detectNextSerial(const QString& dir, NamingRule rule, const QString& prefix)
{
    if (rule != NamingRule::Serial || dir.isEmpty())
        return 1;
    const QDir folder(dir);
    if (!folder.exists())
        return 1;

    const QString namePrefix = fileNamePrefix(prefix);
    // The prefix is escaped because it may contain pattern characters such as "(" or "+". The
    // anchors keep out names like IMG_007_1.jpg, whose counter is not a serial.
    const QString pattern = namePrefix.isEmpty()
        ? QStringLiteral("^(\\d+)\\.\\w+$")
        : QStringLiteral("^%1_(\\d+)\\.\\w+$").arg(QRegularExpression::escape(namePrefix));
    const QRegularExpression expression(pattern);

    int largest = 0;
    const QStringList names = folder.entryList(QDir::Files, QDir::Unsorted);
    for (const QString& name : names) {
        const QRegularExpressionMatch match = expression.match(name);
        if (!match.hasMatch())
            continue;
        bool ok = false;
        const int number = match.capturedView(1).toInt(&ok, 10);
        // A number whose successor would not fit in an int cannot lead to a next serial.
        if (!ok || number == INT_MAX)
            continue;
        if (number > largest)
            largest = number;
    }
    // Cannot overflow, as INT_MAX was skipped above.
    return largest + 1;
}

QString OutputService::generateFilename(NamingRule rule, const QString& prefix, int serial) const
{
    const QString namePrefix = fileNamePrefix(prefix);
    const QString stem = namePrefix.isEmpty() ? QString() : namePrefix + QLatin1Char('_');
    switch (rule) {
    case NamingRule::Serial:
        // Three digits is a minimum: 7 gives "007" and 1234 stays "1234". The stem is joined
        // outside arg, so a "%1" in the prefix is left alone.
        return stem + QStringLiteral("%1").arg(serial, 3, 10, QLatin1Char('0'));
    case NamingRule::DateTime:
        return stem + QDateTime::currentDateTime().toString(QStringLiteral("yyyyMMdd_HHmmss"));
    case NamingRule::PrefixOnly:
        return namePrefix.isEmpty() ? QStringLiteral("IMG") : namePrefix;
    }
    return QStringLiteral("IMG");
}

QString OutputService::getExtension(OutputFormat format)
{
    return QString::fromLatin1(formatEntry(format).extension);
}

QByteArray OutputService::writerFormat(OutputFormat format)
{
    return QByteArray(formatEntry(format).writer);
}

// The caller must hold m_mutex. A reserved path counts as taken even though its file does not
// exist yet.
bool OutputService::isPathTaken(const QString& path) const
{
    return m_reservedPaths.contains(path) || QFileInfo::exists(path);
}

QString OutputService::generateFilePath(const QString& dir, NamingRule rule, OutputFormat format,
                                        const QString& prefix, int serial) const
{
    // Held from the first check to the insert; otherwise two threads could find the same name
    // free. Nothing called below may lock m_mutex again, so m_defaultSavePath is read directly.
    QMutexLocker lock(&m_mutex);
    const QDir folder(dir.isEmpty() ? m_defaultSavePath : dir);
    const QString name = generateFilename(rule, prefix, serial);
    const QString extension = getExtension(format);

    QString candidate = normalizedPath(folder.absoluteFilePath(name + extension));
    // Counts on past 999 until a name is free: an existing photo is never overwritten.
    for (qint64 counter = 1; isPathTaken(candidate); ++counter) {
        // A second photo in the same second becomes 20250101_120000_1.jpg. Passing all three texts
        // to one arg call keeps a "%2" inside the name from being replaced.
        candidate = normalizedPath(folder.absoluteFilePath(
            QStringLiteral("%1_%2%3").arg(name, QString::number(counter), extension)));
    }
    m_reservedPaths.insert(candidate);
    return candidate;
}

void OutputService::releaseFilePath(const QString& filePath) const
{
    if (filePath.isEmpty())
        return;
    QMutexLocker lock(&m_mutex);
    m_reservedPaths.remove(normalizedPath(filePath));
}

bool OutputService::ensureDirectoryExists(const QString& path)
{
    QDir folder(path);
    if (folder.exists())
        return true;
    // Creates missing parent folders too.
    return folder.mkpath(QStringLiteral("."));
}

void OutputService::setVirtualResolution(QSize target, QSize real)
{
    QMutexLocker lock(&m_mutex);
    m_virtualTarget = target;
    m_virtualReal = real;
}

QImage OutputService::applyVirtualScale(const QImage& image) const
{
    QSize target;
    QSize real;
    {
        // Both sizes are copied under one lock so they belong together, and the slow scaling runs
        // without it.
        QMutexLocker lock(&m_mutex); // the pair is written on the GUI thread
        target = m_virtualTarget;
        real = m_virtualReal;
    }
    if (image.isNull() || target.width() < 1 || target.height() < 1 || real.width() < 1
        || real.height() < 1)
        return image;
    // The requested resolution is given unrotated; the delivered frames may be turned.
    target = MediaComposition::matchingOrientationSize(target, real);
    if (target == real)
        return image;

    // Compares the picture with the delivered frame size and tolerates 2 percent: a height of 1088
    // against 1080 still counts as a full frame.
    const double ratioX = static_cast<double>(image.width()) / real.width();
    const double ratioY = static_cast<double>(image.height()) / real.height();
    if (std::abs(ratioX - 1.0) > 0.02 || std::abs(ratioY - 1.0) > 0.02)
        return image; // not a full camera frame (a document crop, for example)

    // The smaller ratio fits the picture inside the target without distortion: 1920x1080 with a
    // target of 1600x1200 gives min(0.833, 1.111) and so 1600x900. A larger target enlarges the
    // picture.
    const double scale = std::min(static_cast<double>(target.width()) / real.width(),
                                  static_cast<double>(target.height()) / real.height());
    if (std::abs(scale - 1.0) < 0.02)
        return image;

    // The aspect ratio is already in the computed size, so scaled must not adjust it again.
    const QSize size(scaledSide(image.width(), scale), scaledSide(image.height(), scale));
    return image.scaled(size, Qt::IgnoreAspectRatio, Qt::SmoothTransformation);
}

bool OutputService::saveImage(const QImage& image, const QString& filePath, OutputFormat format,
                              int quality, QString* failure)
{
    // Whatever happens, the path is no longer in flight once this returns.
    struct Release
    {
        // Declared before everything else in the function and so destroyed last: the path stays
        // reserved until the file is in place, leaving no moment when another save could see it as
        // free.
        const OutputService* service;
        QString path;
        ~Release() { service->releaseFilePath(path); }
    } release{this, filePath};

    // Each failure goes through here: the details are logged, the translated reason reaches both
    // the caller and the signal, and false is returned. The signal is emitted on the thread that
    // is saving.
    auto fail = [&](const QString& why, const QString& logged) {
        qWarning().noquote() << "Could not save image" << filePath << "-" << logged;
        if (failure)
            *failure = why;
        emit saveError(why);
        return false;
    };

    if (image.isNull() || filePath.isEmpty())
        return fail(tr("图像或保存路径无效"), QStringLiteral("no picture or no path"));

    const QString folder = QFileInfo(filePath).absolutePath();
    if (!ensureDirectoryExists(folder))
        return fail(tr("无法创建目录: %1").arg(folder), QStringLiteral("cannot create the folder ") + folder);

    // Encoded in memory first (TIFF seeks while it writes), then written and checked whole.
    QByteArray encoded;
    QBuffer buffer(&encoded);
    buffer.open(QIODevice::WriteOnly);
    QImageWriter writer(&buffer, writerFormat(format));
    writer.setQuality(quality);
    // Virtual scaling affects only the written file; the caller's image is left as it was.
    if (!writer.write(applyVirtualScale(image)))
        return fail(tr("无法编码图像"), QStringLiteral("encoder: ") + writer.errorString());
    buffer.close();

    CheckedFileSave file(filePath, -1, CheckedFileSave::Link::Replace);
    // Stops at the first step that fails, so the error read below belongs to that step. imageSaved
    // is emitted only after the commit has succeeded.
    if (!file.open() || !file.append(encoded) || !file.commit())
        return fail(failureText(file.errorCode()), file.errorString());
    emit imageSaved(filePath);
    return true;
}
