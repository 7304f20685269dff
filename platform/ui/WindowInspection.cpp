#include "Inspection.h"
#include "Window.h"
#include "qt/QtConvert.h"
#include "qt/WindowImpl.h"

#include <QVariant>

Q_DECLARE_METATYPE(velmora::ui::InspectionFunction)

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

void Window::publishFunction(std::string_view name, InspectionFunction function) {
    if (WindowImpl* impl = liveImpl(*this))
        impl->frame->setProperty(std::string(name).c_str(), QVariant::fromValue(std::move(function)));
}

QWidget* toolkitWidget(const Window& window) {
    const WindowImpl* impl = liveImpl(window);
    return impl ? impl->frame.data() : nullptr;
}

InspectionFunction inspectedFunction(const QObject& object, std::string_view name) {
    const QVariant variant = object.property(std::string(name).c_str());
    return variant.metaType() == QMetaType::fromType<InspectionFunction>() ? variant.value<InspectionFunction>() : InspectionFunction{};
}

}  // namespace velmora::ui
