#pragma once

#include "image/ViewListener.h"

#include <cstdint>
#include <type_traits>

namespace velmora {

namespace detail {

template <typename>
struct MemberTraits;
template <typename C, typename... A>
struct MemberTraits<void (C::*)(A...)> {
    using Class = C;
    static constexpr std::size_t arity = sizeof...(A);
};

template <typename T>
T fromArgument(std::intptr_t value) {
    if constexpr (std::is_pointer_v<T>)
        return reinterpret_cast<T>(value);
    else
        return static_cast<T>(value);
}

template <typename C, typename... A, std::size_t... I>
void callWith(C& target, void (C::*member)(A...), const std::intptr_t (&arguments)[3], std::index_sequence<I...>) {
    (target.*member)(fromArgument<A>(arguments[I])...);
}

}  // namespace detail

// A listener that calls one member of its target with the first one, two or three of the
// arguments it is invoked with, converted to the member's parameter types.
template <auto Member>
class MemberListener final : public ViewListener {
    using Traits = detail::MemberTraits<decltype(Member)>;

public:
    explicit MemberListener(typename Traits::Class& target) : m_target(target) {}

    void invoke(std::intptr_t a, std::intptr_t b, std::intptr_t c) override {
        const std::intptr_t arguments[3] = {a, b, c};
        detail::callWith(m_target, Member, arguments, std::make_index_sequence<Traits::arity>());
    }

private:
    typename Traits::Class& m_target;
};

}  // namespace velmora
