"""Stands in for the desktop's notification service on the test session bus: owns
org.freedesktop.Notifications and appends to the file given as the only argument a line for
each notification (its summary and body, tab separated) and a line "closed", tab, summary
for each one the program withdraws. The desktop-entry hint of every notification goes to the
same file with ".hints" appended."""

import sys

import dbus
import dbus.mainloop.glib
import dbus.service
from gi.repository import GLib

INTERFACE = "org.freedesktop.Notifications"


class Notifications(dbus.service.Object):
    def __init__(self, bus, log):
        super().__init__(bus, "/org/freedesktop/Notifications")
        self.log = log
        self.next_id = 0
        self.summaries = {}

    @dbus.service.method(INTERFACE, in_signature="susssasa{sv}i", out_signature="u")
    def Notify(self, app, replaces, icon, summary, body, actions, hints, timeout):
        with open(self.log, "a", encoding="utf-8") as out:
            out.write("%s\t%s\n" % (summary, body))
        with open(self.log + ".hints", "a", encoding="utf-8") as out:
            out.write("%s\n" % hints.get("desktop-entry", ""))
        self.next_id += 1
        self.summaries[self.next_id] = summary
        return self.next_id

    @dbus.service.method(INTERFACE, in_signature="u", out_signature="")
    def CloseNotification(self, notice):
        with open(self.log, "a", encoding="utf-8") as out:
            out.write("closed\t%s\n" % self.summaries.pop(notice, notice))

    @dbus.service.method(INTERFACE, in_signature="", out_signature="as")
    def GetCapabilities(self):
        return ["body"]

    @dbus.service.method(INTERFACE, in_signature="", out_signature="ssss")
    def GetServerInformation(self):
        return ["recorder", "vizadivu tests", "1", "1.2"]


dbus.mainloop.glib.DBusGMainLoop(set_as_default=True)
session = dbus.SessionBus()
name = dbus.service.BusName(INTERFACE, session)
service = Notifications(session, sys.argv[1])
open(sys.argv[1], "a").close()
GLib.MainLoop().run()
