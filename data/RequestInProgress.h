#pragma once

// Whether a request is being served. The router marks the whole call of a dispatcher,
// which may wait in a message box while the person closes the preview of an earlier
// request: what such a window does on closing must then leave the request's shared
// state (the connection) alone.
class RequestInProgress {
public:
    RequestInProgress();
    ~RequestInProgress();
    RequestInProgress(const RequestInProgress &) = delete;
    RequestInProgress &operator=(const RequestInProgress &) = delete;

    static bool any();
    // Calls done whenever the outermost request ends (set once, by the layer that needs it).
    static void whenEnded(void (*done)());
};
