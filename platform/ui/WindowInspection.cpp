#include "Inspection.h"
#include "Window.h"
#include "qt/QtConvert.h"
#include "qt/WindowImpl.h"

#include <QString>
#include <QVariant>

#include <cstring>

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

namespace {

// Marks the property as a published function, not a value a window published under that name.
constexpr char kFunctionPrefix[] = "function:";

}  // namespace

void Window::publishFunction(std::string_view name, InspectionFunction function) {
    WindowImpl* impl = liveImpl(*this);
    if (impl == nullptr)
        return;
    auto& stored = impl->inspectionFunctions[std::string(name)];
    stored = std::make_unique<InspectionFunction>(std::move(function));
    const auto address = static_cast<qulonglong>(reinterpret_cast<std::uintptr_t>(stored.get()));
    impl->frame->setProperty(std::string(name).c_str(), QString(kFunctionPrefix) + QString::number(address));
}

QWidget* toolkitWidget(const Window& window) {
    const WindowImpl* impl = liveImpl(window);
    return impl ? impl->frame.data() : nullptr;
}

InspectionFunction inspectedFunction(const QObject& object, std::string_view name) {
    const QString held = object.property(std::string(name).c_str()).toString();
    if (!held.startsWith(kFunctionPrefix))
        return {};
    bool ok = false;
    const qulonglong address = held.mid(static_cast<qsizetype>(std::strlen(kFunctionPrefix))).toULongLong(&ok);
    if (!ok || address == 0)
        return {};
    return *reinterpret_cast<const InspectionFunction*>(static_cast<std::uintptr_t>(address));
}

}  // namespace velmora::ui
