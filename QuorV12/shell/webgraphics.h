#pragma once

class QWidget;

// Qt WebEngine draws its pages through an OpenGL context that the
// application shares with them, and a window that holds web views drawn so
// puts every frame on the screen through OpenGL, the pictures of its other
// widgets included (a window that changes over once shown makes its native
// window anew, and the screen goes blank for a moment). Left to itself Qt
// WebEngine makes that context while the application is constructed, and
// loading the OpenGL driver for it holds up everything after it. So the
// context is put in place unmade before the application exists, which Qt
// WebEngine takes as the application's own, and made on a thread of its own
// once the first window the start shows is on the screen. Not sooner: the
// driver's loading (Mesa's, with the LLVM library) holds the dynamic
// loader's lock for as long as it takes, and the window's thread, building
// the window meanwhile, waits for that lock whenever it loads a plugin or
// first uses a thread-local object; the first frame came half as late again.
// Once made, how the web views draw is settled on the window's thread
// without anything waiting for it; a page that holds web views, built
// sooner, waits for it.
//
// A driver that draws on the processor (Mesa's llvmpipe on a computer
// without a working graphics driver, and on every virtual X screen) would
// put each repaint of such a window, a chart's or a changing value's,
// through that software rasteriser as a frame of the whole window: there the
// web views draw in software (Qt Quick's software renderer, Chromium without
// its GPU process) and are painted with the rest of their window, which
// stays a plain window. So do they where no context can be made (a display
// without OpenGL, the offscreen platform), from the start, instead of failing
// over to it with a page of warnings.

// Before the application is constructed.
void reserveWebGraphicsContext();

// Once the application exists (once the first window is on the screen):
// starts making the reserved context on a thread of its own; when it is
// made, the window's thread settles how the web views draw in a turn of its
// own. Later calls do nothing.
void startWebGraphicsContext();

// Waits until the reserved context is made (makes it here when it was not
// started) and settles how the web views draw; later calls return at once.
void makeWebGraphicsContext();

// Whether web views draw through OpenGL, settled as makeWebGraphicsContext()
// settles it (when no context was reserved, as in a test's application, by
// the application's shared context or one made to look at the driver).
bool webViewsDrawThroughOpenGL();

// Before a window that is to hold web views is first on the screen: where
// they draw through OpenGL, gives it a hidden Qt Quick widget, so that its
// native window is one for composing them from its first frame on (made
// anew if it was made already); otherwise does nothing. Waits for nothing:
// while the reserved context is not made yet, the window is shown as it is
// and given that widget once how the web views draw is settled, before its
// first web view (where they draw through OpenGL its native window is then
// made anew, once, as the start goes on).
void prepareForWebViews(QWidget *window);
