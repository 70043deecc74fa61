#pragma once

#include <concepts>
#include <memory>

// A window that a dispatcher loads on first use within a request and unloads when told,
// most at the request's end.
template <typename Window>
class RequestWindow {
public:
    static Window &instance()
    {
        if (!slot())
            slot() = std::make_unique<Window>();
        return *slot();
    }
    static void unload() { slot().reset(); }

private:
    static std::unique_ptr<Window> &slot()
    {
        static std::unique_ptr<Window> window;
        return window;
    }
};

// The window a dispatcher calls a member on: a report window's shared instance
// (ReportWindow::instance), which its print member leaves so that a preview outlives the
// request; a window that keeps its own instance (Window::instance()) while the person has it
// open; any other window is loaded for the request.
template <typename Window>
Window &sharedWindow()
{
    if constexpr (requires { Window::template instance<Window>(); })
        return Window::template instance<Window>();
    else if constexpr (requires { { Window::instance() } -> std::same_as<Window &>; })
        return Window::instance();
    else
        return RequestWindow<Window>::instance();
}
