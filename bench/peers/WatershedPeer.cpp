// OpenCV's marker-based watershed on the user's marks.
#include "bench/peers/MatView.h"
#include "bench/peers/Peer.h"

#include "segment/Marks.h"

#include <opencv2/imgproc.hpp>

namespace velmora::peers {

namespace {

// Marker labels; 0 is what watershed decides.
constexpr int kBackground = 1;
constexpr int kObject = 2;

class WatershedPeer final : public Peer {
public:
    std::string name() const override { return "cv::watershed"; }

    void run(PeerScene& input) override {
        const ColorImage& marks = input.markMap;
        m_markers.create(marks.height, marks.width, CV_32SC1);
        for (std::int32_t y = 0; y < marks.height; ++y) {
            const std::uint8_t* mark = marks.rows[y];
            int* marker = m_markers.ptr<int>(y);
            for (std::int32_t x = 0; x < marks.width; ++x)
                marker[x] = mark[x] == MarkFill ? kObject : mark[x] == MarkHighlight ? 0 : kBackground;
        }
        cv::watershed(matView(input.image), m_markers);
    }

    // The one-pixel lines between the regions (-1) count as background.
    std::vector<std::uint8_t> takeMask() override {
        std::vector<std::uint8_t> mask;
        mask.reserve(m_markers.total());
        for (int y = 0; y < m_markers.rows; ++y) {
            const int* marker = m_markers.ptr<int>(y);
            for (int x = 0; x < m_markers.cols; ++x)
                mask.push_back(marker[x] == kObject ? 1 : 0);
        }
        m_markers.release();
        return mask;
    }

private:
    cv::Mat m_markers;
};

}  // namespace

std::unique_ptr<Peer> makeWatershedPeer() { return std::make_unique<WatershedPeer>(); }

}  // namespace velmora::peers
