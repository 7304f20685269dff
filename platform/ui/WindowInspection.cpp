#include "Window.h"
#include "qt/QtConvert.h"
#include "qt/WindowImpl.h"

#include <QVariant>

namespace velmora::ui {

void Window::publish(std::string_view name, const InspectionValue& value) {
    WindowImpl* impl = liveImpl(*this);
    if (impl == nullptr)
        return;
    const QVariant variant = std::visit(
        [](const auto& held) -> QVariant {
            using Held = std::decay_t<decltype(held)>;
            if constexpr (std::is_same_v<Held, std::string>)
                return toQString(held);
            else if constexpr (std::is_same_v<Held, std::int64_t>)
                return QVariant::fromValue<qlonglong>(held);
            else
                return QVariant(held);
        },
        value);
    impl->frame->setProperty(std::string(name).c_str(), variant);
}

}  // namespace velmora::ui
