#include "tools/netpbm/Netpbm.h"

#include "platform/files/InputFile.h"
#include "platform/text/Printable.h"

#include <unistd.h>

#include <cerrno>
#include <cstring>
#include <limits>

namespace velmora::netpbm {

namespace {

constexpr std::size_t kStreamBuffer = std::size_t{1} << 20;

bool isSpace(int c) { return c == ' ' || c == '\t' || c == '\n' || c == '\v' || c == '\f' || c == '\r'; }

bool isDigit(int c) { return c >= '0' && c <= '9'; }

const char* kindName(int channels) { return channels == 3 ? "binary PPM (P6)" : "binary PGM (P5)"; }

}  // namespace

Reader::~Reader() { close(); }

void Reader::close() {
    if (m_file != nullptr) {
        std::fclose(m_file);
        m_file = nullptr;
    }
}

std::string Reader::problem(const std::string& what) const { return text::printable(m_path) + ": " + what; }

bool Reader::open(const std::string& path, int channels, std::string& error) {
    close();
    m_path = path;
    m_header = Header{};
    m_rowsRead = 0;
    if (channels != 1 && channels != 3) {
        error = problem("unsupported channel count " + std::to_string(channels));
        return false;
    }
    m_header.channels = channels;
    std::string reason;
    const std::optional<int> fd = files::openInputFile(path, reason);
    if (!fd) {
        error = problem(reason);
        return false;
    }
    m_file = ::fdopen(*fd, "rb");
    if (m_file == nullptr) {
        error = problem(std::string("cannot open: ") + std::strerror(errno));
        ::close(*fd);
        return false;
    }
    std::setvbuf(m_file, nullptr, _IOFBF, kStreamBuffer);
    if (!readHeader(error)) {
        close();
        return false;
    }
    return true;
}

bool Reader::readHeader(std::string& error) {
    const int first = std::getc(m_file);
    const int second = first == EOF ? EOF : std::getc(m_file);
    if (second == EOF) {
        if (std::ferror(m_file))
            error = problem(std::string("read error: ") + std::strerror(errno));
        else
            error = problem(std::string(first == EOF ? "empty file" : "too short") + ", expected a " +
                            kindName(m_header.channels) + " file");
        return false;
    }
    const char expected = m_header.channels == 3 ? '6' : '5';
    if (first != 'P' || second != expected) {
        const char magic[] = {static_cast<char>(first), static_cast<char>(second)};
        error = problem("wrong magic '" + text::printable(std::string_view(magic, 2)) + "', expected a " +
                        kindName(m_header.channels) + " file");
        return false;
    }

    std::uint64_t width = 0;
    std::uint64_t height = 0;
    std::uint64_t maxval = 0;
    constexpr auto kDimensionLimit = static_cast<std::uint64_t>(std::numeric_limits<std::int32_t>::max());
    if (!skipSeparators("width", error) || !readNumber("width", kDimensionLimit, width, error))
        return false;
    if (width == 0) {
        error = problem("width is 0");
        return false;
    }
    if (!skipSeparators("height", error) || !readNumber("height", kDimensionLimit, height, error))
        return false;
    if (height == 0) {
        error = problem("height is 0");
        return false;
    }
    if (width * height > kMaxPixels) {
        error = problem(std::to_string(width) + " x " + std::to_string(height) + " is more than the " +
                        std::to_string(kMaxPixels) + " pixels allowed");
        return false;
    }
    if (!skipSeparators("maxval", error) || !readNumber("maxval", 65535, maxval, error))
        return false;
    if (maxval != 255) {
        error = problem("maxval " + std::to_string(maxval) + " is not supported, expected 255");
        return false;
    }
    m_header.width = static_cast<std::int32_t>(width);
    m_header.height = static_cast<std::int32_t>(height);

    // Exactly one whitespace character separates maxval from the pixels, which may begin with
    // any byte, so nothing more may be skipped here.
    const int c = std::getc(m_file);
    if (c == EOF) {
        if (std::ferror(m_file))
            error = problem(std::string("read error: ") + std::strerror(errno));
        else
            error = problem("truncated pixel data: expected " +
                            std::to_string(m_header.rowBytes() * static_cast<std::size_t>(m_header.height)) +
                            " bytes, found 0");
        return false;
    }
    if (!isSpace(c)) {
        error = problem("malformed header: maxval must be followed by one whitespace character");
        return false;
    }
    return true;
}

bool Reader::skipSeparators(const char* nextField, std::string& error) {
    bool separated = false;
    for (;;) {
        int c = std::getc(m_file);
        if (c == '#') {
            while (c != '\n' && c != '\r' && c != EOF)
                c = std::getc(m_file);
            separated = true;
            if (c != EOF)
                continue;
        }
        if (c == EOF) {
            if (std::ferror(m_file))
                error = problem(std::string("read error: ") + std::strerror(errno));
            else
                error = problem(std::string("truncated header: no ") + nextField);
            return false;
        }
        if (isSpace(c)) {
            separated = true;
            continue;
        }
        std::ungetc(c, m_file);
        if (!separated) {
            error = problem(std::string("malformed header: no whitespace before the ") + nextField);
            return false;
        }
        return true;
    }
}

bool Reader::readNumber(const char* field, std::uint64_t limit, std::uint64_t& value, std::string& error) {
    int c = std::getc(m_file);
    if (!isDigit(c)) {
        error = problem(std::string("malformed header: the ") + field + " is not a number");
        return false;
    }
    value = 0;
    bool tooLarge = false;
    for (; isDigit(c); c = std::getc(m_file)) {
        value = value * 10 + static_cast<std::uint64_t>(c - '0');
        if (value > limit) {
            tooLarge = true;
            value = limit;  // keeps the arithmetic from overflowing on long digit runs
        }
    }
    if (c != EOF)
        std::ungetc(c, m_file);
    else if (std::ferror(m_file)) {
        error = problem(std::string("read error: ") + std::strerror(errno));
        return false;
    }
    if (tooLarge) {
        error = problem(std::string("the ") + field + " is larger than " + std::to_string(limit));
        return false;
    }
    return true;
}

bool Reader::readRow(std::uint8_t* row, std::string& error) {
    if (m_file == nullptr || m_rowsRead >= m_header.height) {
        error = problem("no more rows to read");
        return false;
    }
    const std::size_t bytes = m_header.rowBytes();
    const std::size_t got = std::fread(row, 1, bytes, m_file);
    if (got != bytes) {
        if (std::ferror(m_file)) {
            error = problem(std::string("read error: ") + std::strerror(errno));
        } else {
            const std::size_t found = static_cast<std::size_t>(m_rowsRead) * bytes + got;
            error = problem("truncated pixel data: expected " +
                            std::to_string(bytes * static_cast<std::size_t>(m_header.height)) + " bytes, found " +
                            std::to_string(found));
        }
        return false;
    }
    ++m_rowsRead;
    return true;
}

bool readImage(const std::string& path, int channels, Image& image, std::string& error) {
    Reader reader;
    if (!reader.open(path, channels, error))
        return false;
    const Header& header = reader.header();
    const std::size_t rowBytes = header.rowBytes();
    std::vector<std::uint8_t> pixels(rowBytes * static_cast<std::size_t>(header.height));
    for (std::int32_t y = 0; y < header.height; ++y)
        if (!reader.readRow(pixels.data() + static_cast<std::size_t>(y) * rowBytes, error))
            return false;
    image.width = header.width;
    image.height = header.height;
    image.channels = header.channels;
    image.pixels = std::move(pixels);
    return true;
}

}  // namespace velmora::netpbm
