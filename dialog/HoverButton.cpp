#include "HoverButton.h"

namespace velmora {

VELMORA_MESSAGE_MAP(HoverButton, ui::Button, ui::wmMouseMove<&HoverButton::onMouseMove>())

void HoverButton::onMouseMove(unsigned, ui::Point) { reportMove(*this); }

}  // namespace velmora
