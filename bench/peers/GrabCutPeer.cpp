// OpenCV's GrabCut, one iteration, initialised from the user's marks.
#include "bench/peers/MatView.h"
#include "bench/peers/Peer.h"

#include "segment/Marks.h"

#include <opencv2/imgproc.hpp>

namespace velmora::peers {

namespace {

constexpr int kIterations = 1;

class GrabCutPeer final : public Peer {
public:
    std::string name() const override { return "cv::grabCut, 1 iteration"; }

    void run(PeerScene& input) override {
        const ColorImage& marks = input.markMap;
        m_mask.create(marks.height, marks.width, CV_8UC1);
        for (std::int32_t y = 0; y < marks.height; ++y) {
            const std::uint8_t* mark = marks.rows[y];
            std::uint8_t* label = m_mask.ptr<std::uint8_t>(y);
            for (std::int32_t x = 0; x < marks.width; ++x)
                label[x] = static_cast<std::uint8_t>(mark[x] == MarkFill        ? cv::GC_FGD
                                                     : mark[x] == MarkHighlight ? cv::GC_PR_BGD
                                                                                : cv::GC_BGD);
        }
        // Its k-means draws from OpenCV's global generator: set to a new process's state every run,
        // so that every run segments alike.
        cv::theRNG() = cv::RNG();
        cv::grabCut(matView(input.image), m_mask, cv::Rect(), m_backgroundModel, m_objectModel, kIterations,
                    cv::GC_INIT_WITH_MASK);
    }

    std::vector<std::uint8_t> takeMask() override {
        std::vector<std::uint8_t> mask;
        mask.reserve(m_mask.total());
        for (int y = 0; y < m_mask.rows; ++y) {
            const std::uint8_t* label = m_mask.ptr<std::uint8_t>(y);
            for (int x = 0; x < m_mask.cols; ++x)
                mask.push_back(label[x] == cv::GC_FGD || label[x] == cv::GC_PR_FGD ? 1 : 0);
        }
        m_mask.release();
        m_backgroundModel.release();
        m_objectModel.release();
        return mask;
    }

private:
    cv::Mat m_mask;
    cv::Mat m_backgroundModel;
    cv::Mat m_objectModel;
};

}  // namespace

std::unique_ptr<Peer> makeGrabCutPeer() { return std::make_unique<GrabCutPeer>(); }

}  // namespace velmora::peers
