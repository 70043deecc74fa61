#pragma once

class QWidget;

// Shows a preview window maximised through the operator. The state is set before the window
// is first shown, so that it is made at the size of the screen: a window shown at its own
// size and maximised afterwards stays at that size where no window manager maximises it.
void ShowMaximisedPreview(QWidget &window);
