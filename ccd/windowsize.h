#pragma once

class QWidget;

// Shows the window maximised and, 100 ms later, fixes it at the size it has
// then. A window the window manager has maximised by then keeps its state
// instead: on X11 a maximised window given a fixed size is put back to its
// unmaximised place by the window manager, at the maximised size, and so
// partly off the screen.
void showMaximizedAndKeepSize(QWidget *window);
