#include "platform/imagefiles/ImageFileReader.h"

#include "platform/files/InputFile.h"
#include "platform/imagefiles/NetpbmDepth.h"
#include "platform/imagefiles/QuietLibraries.h"
#include "platform/text/Printable.h"

#include <QFile>
#include <QMessageLogContext>
#include <QString>

#include <cstring>
#include <mutex>
#include <thread>
#include <vector>

namespace velmora::imagefiles {

namespace {

constexpr int kAllocationLimitMegabytes = 8192;
// The filter record's rectangles are 16-bit.
constexpr int kLargestSide = 32767;
// Enough for a netpbm header with a few comments.
constexpr qint64 kHeaderBytes = 4096;
// A reader's warning is quoted in a one-line refusal; it may carry text from the file.
constexpr qsizetype kLongestWarning = 200;

// The warnings the toolkit's readers give on the reading thread while a decode runs: libjpeg's
// "Corrupt JPEG data: premature end of data segment", for one, comes with an image of grey rows.
// They are kept for the refusal, which quotes them; every other message passes on.
class WarningCollector {
public:
    WarningCollector() {
        std::lock_guard lock(s_mutex);
        s_current = this;
        m_thread = std::this_thread::get_id();
        m_previous = qInstallMessageHandler(&WarningCollector::handle);
    }
    ~WarningCollector() {
        std::lock_guard lock(s_mutex);
        qInstallMessageHandler(m_previous);
        s_current = nullptr;
    }
    WarningCollector(const WarningCollector&) = delete;
    WarningCollector& operator=(const WarningCollector&) = delete;

    const std::vector<std::string>& warnings() const { return m_warnings; }

private:
    static void handle(QtMsgType type, const QMessageLogContext& context, const QString& message) {
        QtMessageHandler previous = nullptr;
        {
            std::lock_guard lock(s_mutex);
            if (s_current == nullptr)
                return;
            previous = s_current->m_previous;
            if (type != QtDebugMsg && type != QtInfoMsg && std::this_thread::get_id() == s_current->m_thread) {
                s_current->m_warnings.push_back(text::printable(message.left(kLongestWarning).toStdString()));
                return;
            }
        }
        if (previous != nullptr)
            previous(type, context, message);
    }

    static inline std::mutex s_mutex;
    static inline WarningCollector* s_current = nullptr;
    QtMessageHandler m_previous = nullptr;
    std::thread::id m_thread;
    std::vector<std::string> m_warnings;
};

}  // namespace

// The file as the reader sees it, unbuffered, so that each of the reader's requests arrives here
// as it was made: a request the file could not fill in full is the reader running out of data.
class CountedFile : public QFile {
public:
    void restartCounts() {
        m_shortRead = false;
        m_emptyRead = false;
    }
    bool shortRead() const { return m_shortRead; }
    bool emptyRead() const { return m_emptyRead; }

protected:
    qint64 readData(char* data, qint64 wanted) override {
        const qint64 got = QFile::readData(data, wanted);
        if (got >= 0 && got < wanted) {
            m_shortRead = true;
            m_emptyRead = m_emptyRead || got == 0;
        }
        return got;
    }

private:
    bool m_shortRead = false;
    bool m_emptyRead = false;
};

ImageFileReader::ImageFileReader() : m_file(std::make_unique<CountedFile>()) {}

ImageFileReader::~ImageFileReader() = default;

bool ImageFileReader::open(const std::string& path, std::string& problem) {
    const std::optional<int> fd = files::openInputFile(path, problem);
    if (!fd)
        return false;
    if (!m_file->open(*fd, QIODevice::ReadOnly | QIODevice::Unbuffered, QFileDevice::AutoCloseHandle)) {
        problem = "cannot read: " + m_file->errorString().toStdString();
        return false;
    }
    m_fileDepth = netpbmDepth(m_file->peek(kHeaderBytes).toStdString()) > 8 ? 16 : 0;
    m_reader.setDevice(m_file.get());
    m_reader.setAllocationLimit(kAllocationLimitMegabytes);
    m_reader.setAutoTransform(false);
    std::vector<std::string> warnings;
    {
        const WarningCollector collector;
        const QuietLibraries quiet;
        m_size = m_reader.size();
        warnings = collector.warnings();
    }
    if (!m_size.isValid()) {
        if (!warnings.empty()) {
            problem = "damaged: " + warnings.front();
            return false;
        }
        const std::string reason = m_reader.errorString().toStdString();
        problem = reason.empty() || reason == "Unknown error"
                      ? "cannot read its header: not an image this program reads, or damaged"
                      : reason;
        return false;
    }
    return true;
}

std::optional<QImage> ImageFileReader::read(std::string& problem) {
    m_file->restartCounts();
    // The reader forgets the format once it has read.
    const bool readsExactly = m_reader.format() == "bmp";
    QImage image;
    std::vector<std::string> warnings;
    {
        const WarningCollector collector;
        const QuietLibraries quiet;
        image = m_reader.read();
        warnings = collector.warnings();
    }
    // NOTE: readers that fetch in blocks ask for more than is left at a complete file's end, so only
    // a request that found nothing counts for them; the BMP reader asks for exactly what it needs.
    const bool endedEarly = m_file->emptyRead() || (readsExactly && m_file->shortRead());
    const std::string reason = warnings.empty() ? "" : " (" + warnings.front() + ")";
    if (endedEarly) {
        problem = "truncated: the file ends before its image does" + reason;
    } else if (!warnings.empty()) {
        problem = "damaged: " + warnings.front();
    } else if (image.isNull()) {
        problem = m_reader.errorString().toStdString();
        if (problem.empty() || problem == "Unknown error")
            problem = "cannot read the image";
    } else {
        return image;
    }
    return std::nullopt;
}

bool checkSize(QSize size, std::string& problem) {
    if (size.width() <= kLargestSide && size.height() <= kLargestSide)
        return true;
    problem = std::to_string(size.width()) + " x " + std::to_string(size.height()) + " pixels: wider or higher than " +
              std::to_string(kLargestSide) + ", more than a filter can be given";
    return false;
}

bool copyRowsAs(const QImage& image, QImage::Format format, std::uint8_t* pixels, std::size_t rowBytes) {
    for (int y = 0; y < image.height(); ++y) {
        QImage row(image.constScanLine(y), image.width(), 1, image.bytesPerLine(), image.format());
        row.setColorTable(image.colorTable());
        const QImage converted = row.convertToFormat(format);
        if (converted.isNull() || static_cast<std::size_t>(converted.bytesPerLine()) < rowBytes)
            return false;
        std::memcpy(pixels + static_cast<std::size_t>(y) * rowBytes, converted.constScanLine(0), rowBytes);
    }
    return true;
}

}  // namespace velmora::imagefiles
