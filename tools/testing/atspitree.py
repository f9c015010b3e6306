#!/usr/bin/python3
"""Prints the accessibility tree of one running program as a screen reader
reads it over AT-SPI: from the desktop's node of the application whose
process is given, down through every child that is showing (and every
choice of a drop-down), one line a node:
the node's depth as leading spaces, then "role|name".

Usage: atspitree.py <process id>
Exits 77, with the reason on standard error, when there is no accessibility
bus to read (no session bus, no AT-SPI bus launcher, no client library), 3
when the bus holds no application of that process (yet), 0 otherwise.
"""
import sys

NO_BUS = 77
NOT_LISTED = 3


def no_bus(reason):
    print("atspitree: " + reason, file=sys.stderr)
    sys.exit(NO_BUS)


try:
    import gi
    gi.require_version("Atspi", "2.0")
    from gi.repository import Atspi, Gio, GLib
except (ImportError, ValueError) as error:
    no_bus("no AT-SPI client library (python3-gi, gir1.2-atspi-2.0): %s" % error)


def bus_is_up():
    # The launcher answers on the session bus with the accessibility bus's
    # address; without it the client library would wait on nothing.
    try:
        session = Gio.bus_get_sync(Gio.BusType.SESSION, None)
        reply = session.call_sync("org.a11y.Bus", "/org/a11y/bus", "org.a11y.Bus", "GetAddress", None,
                                  GLib.VariantType.new("(s)"), Gio.DBusCallFlags.NONE, 5000, None)
        return bool(reply.unpack()[0])
    except GLib.Error as error:
        no_bus("the accessibility bus does not start: %s" % error.message)


def showing(node):
    return node.get_state_set().contains(Atspi.StateType.SHOWING)


def walk(node, depth, out, hidden=False):
    out.append("%s%s|%s" % (" " * depth, node.get_role_name(), node.get_name() or ""))
    # A drop-down's choices are read while its list is folded.
    hidden = hidden or node.get_role() == Atspi.Role.COMBO_BOX
    for index in range(node.get_child_count()):
        child = node.get_child_at_index(index)
        if child is not None and (hidden or showing(child)):
            walk(child, depth + 1, out, hidden)


def main():
    if len(sys.argv) != 2:
        print(__doc__, file=sys.stderr)
        return 2
    process = int(sys.argv[1])
    bus_is_up()
    if Atspi.init() not in (0, 1):  # 1: already initialised
        no_bus("the AT-SPI client library does not start")
    desktop = Atspi.get_desktop(0)
    for index in range(desktop.get_child_count()):
        application = desktop.get_child_at_index(index)
        try:
            if application is None or application.get_process_id() != process:
                continue
        except GLib.Error:
            continue  # an application that went
        out = []
        walk(application, 0, out)
        print("\n".join(out))
        return 0
    return NOT_LISTED


if __name__ == "__main__":
    sys.exit(main())
