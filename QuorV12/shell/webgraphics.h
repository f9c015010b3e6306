#pragma once

// Qt WebEngine draws its pages through an OpenGL context that the
// application shares with them. Left to itself it makes that context while
// the application is constructed, and loading the OpenGL driver for it (on a
// machine without a graphics card the software driver, the largest library
// the program loads) held up the first window by more than the window took
// itself. So the context is put in place unmade before the application
// exists, which Qt WebEngine takes as the application's own, and made once
// the first window is on the screen, or at the latest when the loggers are
// first looked for: before any web view, which the pages build when they
// are first shown and a logger's sensor panel when the logger reports it.

// Before the application is constructed.
void reserveWebGraphicsContext();

// Makes the context; later calls do nothing. Where none can be made (a
// display without OpenGL, the offscreen platform), the web views draw in
// software from the start instead of failing over to it with a page of
// warnings.
void makeWebGraphicsContext();
