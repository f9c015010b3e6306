#!/usr/bin/python3
"""Reads the accessibility tree of a running program as a screen reader
reads it over AT-SPI: from the node the registry lists for the application
whose process is asked for, down through every child that is showing (and
every choice of a drop-down).

Reads one request a line on standard input, "<process id> <window id>":
with a window id (0: none), of the application's windows only that one is
read below (all of them when the application lists no window of that id).
Answers each with a line "<status> <tree or reason>": status 0 and the tree
as JSON, a list of nodes in reading order, each {"depth", "id", "role",
"name", "states", "actions", "labels"}: its depth below the application, the
number its object path ends in (the program's accessibility id; 0 for the
application), its role as AT-SPI names it, its name, the names of its
states, of its actions and, for a field, the names of the nodes that label
it; status 3 when the bus holds no application of that process (yet);
status 77 and the reason when there is no accessibility bus to read (no
session bus, no AT-SPI bus launcher, no client library), and then ends.
Ends with its input. One reader serves a program that reads its tree often.

The questions of one depth are asked all at once and answered as they come,
so a read takes a round trip a level, not one a node.
"""
import json
import sys

NO_BUS = 77
NOT_LISTED = 3


class NoBus(Exception):
    pass


try:
    import gi
    gi.require_version("Atspi", "2.0")
    from gi.repository import Atspi, Gio, GLib
except (ImportError, ValueError) as error:
    print("%d no AT-SPI client library (python3-gi, gir1.2-atspi-2.0): %s" % (NO_BUS, error), flush=True)
    sys.exit(NO_BUS)

ACCESSIBLE = "org.a11y.atspi.Accessible"
ROOT = "/org/a11y/atspi/accessible/root"
REGISTRY = "org.a11y.atspi.Registry"
# What a field is read by: its name and the nodes labelling it.
FIELD_ROLES = {"text", "entry", "password text", "spin button", "combo box"}
# The rows and cells of a list, tree or table.
ROW_ROLES = {"list item", "tree item", "table cell", "column header", "row header"}
STATE_NAMES = {int(value): value.value_nick for value in Atspi.StateType.__enum_values__.values()}
LABELLED_BY = int(Atspi.RelationType.LABELLED_BY)


def accessibility_bus():
    # The launcher answers on the session bus with the accessibility bus's
    # address; without it there is nothing to read.
    try:
        session = Gio.bus_get_sync(Gio.BusType.SESSION, None)
        reply = session.call_sync("org.a11y.Bus", "/org/a11y/bus", "org.a11y.Bus", "GetAddress", None,
                                  GLib.VariantType.new("(s)"), Gio.DBusCallFlags.NONE, 5000, None)
        address = reply.unpack()[0]
        return Gio.DBusConnection.new_for_address_sync(
            address, Gio.DBusConnectionFlags.AUTHENTICATION_CLIENT | Gio.DBusConnectionFlags.MESSAGE_BUS_CONNECTION,
            None, None)
    except GLib.Error as error:
        raise NoBus("the accessibility bus does not start: %s" % error.message)


class Questions:
    """Questions asked at once on the bus, answered as the replies come."""

    def __init__(self, bus):
        self.bus = bus
        self.open = 0
        self.loop = GLib.MainLoop()

    def ask(self, destination, path, interface, method, arguments, reply, answered):
        self.open += 1

        def finished(bus, result):
            try:
                value = bus.call_finish(result).unpack()
            except GLib.Error:
                value = None  # a node that went, or an interface it has not
            answered(value)
            self.open -= 1
            if self.open == 0:
                self.loop.quit()

        self.bus.call(destination, path, interface, method, arguments, GLib.VariantType.new(reply),
                      Gio.DBusCallFlags.NONE, 20000, None, finished)

    def wait(self):
        if self.open:
            self.loop.run()


def node_id(path):
    last = path.rsplit("/", 1)[-1]
    return int(last) if last.isdigit() else 0


def states_of(words):
    names = []
    for word, bits in enumerate(words or ()):
        for bit in range(32):
            if bits & (1 << bit):
                names.append(STATE_NAMES.get(word * 32 + bit, str(word * 32 + bit)))
    return names


def application_of(bus, process):
    questions = Questions(bus)
    found = []
    questions.ask(REGISTRY, ROOT, ACCESSIBLE, "GetChildren", None, "(a(so))",
                  lambda value: found.extend(value[0] if value else []))
    questions.wait()
    for name, path in found:
        try:
            reply = bus.call_sync("org.freedesktop.DBus", "/org/freedesktop/DBus", "org.freedesktop.DBus",
                                  "GetConnectionUnixProcessID", GLib.Variant("(s)", (name,)),
                                  GLib.VariantType.new("(u)"), Gio.DBusCallFlags.NONE, 5000, None)
        except GLib.Error:
            continue  # an application that went
        if reply.unpack()[0] == process:
            return name, path
    return None


def read(bus, application, window):
    destination = application[0]
    questions = Questions(bus)
    nodes = []

    def keep(node, key, convert):
        return lambda value: node.__setitem__(key, convert(value) if value is not None else node[key])

    def ask(node, interface, method, reply, key, convert):
        questions.ask(destination, node["path"], interface, method, None, reply, keep(node, key, convert))

    def node(path, depth, hidden):
        # What tells whether it is read: its role and whether it is showing.
        made = {"path": path, "depth": depth, "hidden": hidden, "role": "", "name": "", "states": [],
                "children": [], "actions": [], "labelled": [], "below": []}
        ask(made, ACCESSIBLE, "GetRoleName", "(s)", "role", lambda v: v[0])
        ask(made, ACCESSIBLE, "GetState", "(au)", "states", lambda v: states_of(v[0]))
        return made

    def learn(node):
        # The rest of a node that is read: a row of a list or table is no
        # command of its own, only a field has labels.
        questions.ask(destination, node["path"], "org.freedesktop.DBus.Properties", "Get",
                      GLib.Variant("(ss)", (ACCESSIBLE, "Name")), "(v)", keep(node, "name", lambda v: v[0]))
        ask(node, ACCESSIBLE, "GetChildren", "(a(so))", "children", lambda v: [p for _, p in v[0]])
        if node["role"] not in ROW_ROLES:
            ask(node, "org.a11y.atspi.Action", "GetActions", "(a(sss))", "actions", lambda v: [a[0] for a in v[0]])
        if node["role"] in FIELD_ROLES:
            ask(node, ACCESSIBLE, "GetRelationSet", "(a(ua(so)))", "labelled",
                lambda v: [p for kind, targets in v[0] if kind == LABELLED_BY for _, p in targets])

    top = node(application[1], 0, False)
    questions.wait()
    learn(top)
    level = [top]
    while level:
        questions.wait()
        following = []
        for parent in level:
            nodes.append(parent)
            children = parent["children"]
            if parent["depth"] == 0 and window:
                chosen = [p for p in children if node_id(p) == window]
                children = chosen or children
            # A drop-down's choices are read while its list is folded.
            hidden = parent["hidden"] or parent["role"] == "combo box"
            for path in children:
                child = node(path, parent["depth"] + 1, hidden)
                parent["below"].append(child)
                following.append(child)
        questions.wait()
        level = []
        for child in following:
            if child["hidden"] or "showing" in child["states"]:
                level.append(child)
                learn(child)
            else:
                child["gone"] = True

    # The names of labels outside what was read.
    names = {n["path"]: n["name"] for n in nodes}
    for path in {p for n in nodes for p in n["labelled"] if p not in names}:
        questions.ask(destination, path, "org.freedesktop.DBus.Properties", "Get",
                      GLib.Variant("(ss)", (ACCESSIBLE, "Name")), "(v)",
                      lambda value, path=path: names.__setitem__(path, value[0] if value else ""))
    questions.wait()

    out = []

    def emit(node):
        out.append({"depth": node["depth"], "id": node_id(node["path"]), "role": node["role"], "name": node["name"],
                    "states": node["states"], "actions": node["actions"],
                    "labels": [names.get(p, "") for p in node["labelled"]]})
        for child in node["below"]:
            if not child.get("gone"):
                emit(child)

    emit(top)
    return out


def main():
    bus = None
    for line in sys.stdin:
        process, window = (int(word) for word in line.split())
        try:
            bus = bus or accessibility_bus()
        except NoBus as reason:
            print("%d %s" % (NO_BUS, reason), flush=True)
            return NO_BUS
        application = application_of(bus, process)
        if application is None:
            print("%d" % NOT_LISTED, flush=True)
            continue
        print("0 " + json.dumps(read(bus, application, window)), flush=True)
    return 0


if __name__ == "__main__":
    sys.exit(main())
