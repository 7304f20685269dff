#include "HoverComboBox.h"

namespace velmora {

VELMORA_MESSAGE_MAP(HoverComboBox, ui::ComboBox, ui::wmMouseMove<&HoverComboBox::onMouseMove>())

void HoverComboBox::onMouseMove(unsigned, ui::Point) { reportMove(*this); }

}  // namespace velmora
