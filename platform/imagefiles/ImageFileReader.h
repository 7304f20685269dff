#pragma once

// Reading one image file through the toolkit's readers, checked as it is read. Includes Qt.

#include <QImage>
#include <QImageReader>
#include <QSize>

#include <cstddef>
#include <cstdint>
#include <memory>
#include <optional>
#include <string>

namespace velmora::imagefiles {

class CountedFile;

// Opens the file once, reads the size its header states, and only then, when the caller has
// checked that size, decodes the pixels: a reader's warning or a file that ends before its image
// does is a failure with the reader's reason, never an image with invented pixels.
class ImageFileReader {
public:
    ImageFileReader();
    ~ImageFileReader();
    ImageFileReader(const ImageFileReader&) = delete;
    ImageFileReader& operator=(const ImageFileReader&) = delete;

    // A regular file only (a FIFO or a device is refused without waiting on it), and a header the
    // toolkit can read. False, with the problem, otherwise.
    bool open(const std::string& path, std::string& problem);

    QSize size() const { return m_size; }
    // The bits per channel the file holds where the toolkit gives fewer: 16 for a netpbm file
    // whose maxval is above 255, which the toolkit cuts to 8 bits; otherwise 0.
    int fileDepth() const { return m_fileDepth; }

    // The pixels, as large as a photo may be, without applying an orientation tag. None on
    // failure, with the reason in `problem`.
    std::optional<QImage> read(std::string& problem);

private:
    std::unique_ptr<CountedFile> m_file;
    QImageReader m_reader;
    QSize m_size;
    int m_fileDepth = 0;
};

// True when a filter can be given an image of that size, otherwise the problem.
bool checkSize(QSize size, std::string& problem);

// Copies the image's rows converted to `format` into `pixels`, `rowBytes` apart, one row at a
// time: the toolkit converts a larger image on its thread pool and waits for it, which never ends
// when the pool cannot create its threads. False when a row cannot be converted.
bool copyRowsAs(const QImage& image, QImage::Format format, std::uint8_t* pixels, std::size_t rowBytes);

}  // namespace velmora::imagefiles
