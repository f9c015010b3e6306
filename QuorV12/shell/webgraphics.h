#pragma once

// Qt WebEngine draws its pages through an OpenGL context that the
// application shares with them, and the main window, which holds web views,
// puts its frames on the screen through OpenGL from its first one (a window
// that changes over once shown makes its native window anew, and the screen
// goes blank for a moment). Left to itself Qt WebEngine makes that context
// while the application is constructed, and loading the OpenGL driver for it
// (on a machine without a graphics card the software driver, the largest
// library the program loads) holds up everything after it. So the context is
// put in place unmade before the application exists, which Qt WebEngine
// takes as the application's own, and made beside the first window the start
// shows: on a thread of its own while the main window is built, which waits
// for it before the window is made (its own context then shares it and finds
// the driver loaded), or once the start-up guide is on the screen.

// Before the application is constructed.
void reserveWebGraphicsContext();

// Once the application exists: starts making the reserved context on a
// thread of its own. Later calls do nothing.
void startWebGraphicsContext();

// Waits until the reserved context is made (makes it here when it was not
// started); later calls return at once. Where none can be made (a display
// without OpenGL, the offscreen platform), the web views draw in software
// from the start instead of failing over to it with a page of warnings.
void makeWebGraphicsContext();

// Waits for the context when it is being made on its thread; otherwise does
// nothing.
void waitForWebGraphicsContext();
