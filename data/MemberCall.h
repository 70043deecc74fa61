#pragma once

#include "data/QueryValues.h"
#include "data/SharedWindow.h"

#include <QList>
#include <QString>
#include <QVariantList>
#include <QtGlobal>

#include <cstddef>
#include <functional>
#include <tuple>
#include <type_traits>
#include <utility>

// A request value that a member takes as a number of copies: the value's number read
// by Val and brought to a whole 16-bit number (a value outside that range fails the call).
struct Copies {
    int position = 0;
};

// One print member a key calls: its name ("frmCRKIP.CetakKIP"), the request values it is
// given in parameter order, and the call itself. The arguments are read before the call:
// a value the request lacks fails it, and the member is not called.
struct MemberArgument {
    int position;
    bool copies;
};

inline MemberArgument argumentOf(int position)
{
    return {position, false};
}

inline MemberArgument argumentOf(Copies copies)
{
    return {copies.position, true};
}

class MemberCall {
public:
    using Argument = MemberArgument;
    // Runs the member on the arguments, which a member taking a QString& may write back.
    using Invoke = std::function<void(QVariantList &arguments)>;

    MemberCall(QString member, QList<Argument> arguments, Invoke invoke);

    const QString &member() const { return member_; }
    const QList<Argument> &arguments() const { return arguments_; }

    // The texts and copies numbers of the member's arguments, in parameter order.
    QVariantList read(const QueryValues &values) const;
    void invoke(QVariantList &arguments) const;

private:
    QString member_;
    QList<Argument> arguments_;
    Invoke invoke_;
};

namespace MemberCallDetail {

template <typename Member>
struct Signature;

template <typename Window, typename Result, typename... Parameters>
struct Signature<Result (Window::*)(Parameters...)> {
    using Owner = Window;
    using Arguments = std::tuple<std::remove_cvref_t<Parameters>...>;
    static constexpr std::size_t count = sizeof...(Parameters);
    template <std::size_t I>
    using Parameter = std::tuple_element_t<I, std::tuple<Parameters...>>;
};

// A static member or a function of its own: no window.
template <typename Result, typename... Parameters>
struct Signature<Result (*)(Parameters...)> {
    using Owner = void;
    using Arguments = std::tuple<std::remove_cvref_t<Parameters>...>;
    static constexpr std::size_t count = sizeof...(Parameters);
    template <std::size_t I>
    using Parameter = std::tuple_element_t<I, std::tuple<Parameters...>>;
};

// A value position goes to a text parameter, a copies place to a 16-bit number.
template <typename Slot, typename Parameter>
constexpr bool fits()
{
    if constexpr (std::is_same_v<Slot, Copies>)
        return std::is_same_v<std::remove_cvref_t<Parameter>, qint16>;
    else
        return std::is_same_v<Slot, int> && std::is_same_v<std::remove_cvref_t<Parameter>, QString>;
}

template <typename S, typename... Places, std::size_t... I>
constexpr bool allFit(std::index_sequence<I...>)
{
    return (fits<Places, typename S::template Parameter<I>>() && ...);
}

// One place per parameter, each of the parameter's kind.
template <typename S, typename... Places>
constexpr bool placesFit()
{
    if constexpr (sizeof...(Places) != S::count)
        return false;
    else
        return allFit<S, Places...>(std::make_index_sequence<S::count>());
}

template <auto Member, std::size_t... I>
void call(QVariantList &arguments, std::index_sequence<I...>)
{
    using S = Signature<decltype(Member)>;
    typename S::Arguments values{
        arguments.at(qsizetype(I)).template value<std::tuple_element_t<I, typename S::Arguments>>()...};
    if constexpr (std::is_void_v<typename S::Owner>)
        Member(std::get<I>(values)...);
    else
        (sharedWindow<typename S::Owner>().*Member)(std::get<I>(values)...);
    // Members that take a text by reference hand it on to the next call of the key.
    ((arguments[qsizetype(I)] = QVariant::fromValue(std::get<I>(values))), ...);
}

} // namespace MemberCallDetail

// The call of a member known to the compiler: one place per parameter, a value position
// for a text, Copies{n} for a number of copies; a wrong count or a place of the wrong
// kind does not build.
template <auto Member>
struct TypedMember {
    const char *name;

    using S = MemberCallDetail::Signature<decltype(Member)>;

    template <typename... Places>
        requires(MemberCallDetail::placesFit<S, Places...>())
    MemberCall operator()(Places... places) const
    {
        return MemberCall(QString::fromLatin1(name), {argumentOf(places)...},
                          [](QVariantList &arguments) {
                              MemberCallDetail::call<Member>(arguments, std::make_index_sequence<S::count>());
                          });
    }
};

// PRINT_MEMBER(frmCRKIP, CetakKIP)(1, Copies{0}, 2, 3): the member with its name text.
#define PRINT_MEMBER(Window, Function) (TypedMember<&Window::Function>{#Window "." #Function})
