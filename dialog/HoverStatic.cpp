#include "HoverStatic.h"

namespace velmora {

VELMORA_MESSAGE_MAP(HoverStatic, ui::Static, ui::wmMouseMove<&HoverStatic::onMouseMove>())

void HoverStatic::onMouseMove(unsigned, ui::Point) { reportMove(*this); }

}  // namespace velmora
