#!/usr/bin/env python3
"""Clicks the left mouse button at a point of the X screen named by DISPLAY,
through the XTest extension, as a user's click arrives.

  xclick.py <x> <y>
"""
import ctypes
import sys
import time

xlib = ctypes.CDLL("libX11.so.6")
xtst = ctypes.CDLL("libXtst.so.6")
xlib.XOpenDisplay.restype = ctypes.c_void_p
xlib.XOpenDisplay.argtypes = [ctypes.c_char_p]
xlib.XFlush.argtypes = [ctypes.c_void_p]
xlib.XCloseDisplay.argtypes = [ctypes.c_void_p]
xtst.XTestFakeMotionEvent.argtypes = [ctypes.c_void_p, ctypes.c_int, ctypes.c_int, ctypes.c_int, ctypes.c_ulong]
xtst.XTestFakeButtonEvent.argtypes = [ctypes.c_void_p, ctypes.c_uint, ctypes.c_int, ctypes.c_ulong]


def main(argv):
    if len(argv) != 3:
        print(__doc__.strip(), file=sys.stderr)
        return 2
    display = xlib.XOpenDisplay(None)
    if not display:
        print("xclick: cannot open the display", file=sys.stderr)
        return 1
    xtst.XTestFakeMotionEvent(display, -1, int(argv[1]), int(argv[2]), 0)
    xlib.XFlush(display)
    time.sleep(0.1)
    for pressed in (1, 0):
        xtst.XTestFakeButtonEvent(display, 1, pressed, 0)
        xlib.XFlush(display)
        time.sleep(0.05)
    xlib.XCloseDisplay(display)
    return 0


if __name__ == "__main__":
    sys.exit(main(sys.argv))
