#include "bench/peers/MatView.h"

namespace velmora::peers {

cv::Mat matView(ColorImage& image) {
    return cv::Mat(image.height, image.width, CV_8UC3, image.rows[0], image.rowBytes());
}

}  // namespace velmora::peers
