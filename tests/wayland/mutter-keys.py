#!/usr/bin/python3
# SPDX-FileCopyrightText: 2026 Talvenor
# SPDX-License-Identifier: GPL-3.0-or-later
"""Keeps a mutter RemoteDesktop session open and types what it reads from a FIFO (run on mutter's D-Bus session bus).
Commands, one a line: 'tap NAME', 'down NAME', 'up NAME', 'type TEXT', 'sleep MS', 'move' (the pointer moved a
little), 'click' (its left button pressed and released where it stands). NAME: Return Tab space Escape or a char."""
import os, sys, time
from gi.repository import Gio, GLib
fifo = sys.argv[1]
bus = Gio.bus_get_sync(Gio.BusType.SESSION, None)
def call(path, iface, method, args=None, dest='org.gnome.Mutter.RemoteDesktop'):
    return bus.call_sync(dest, path, iface, method, args, None, Gio.DBusCallFlags.NONE, -1, None)
sess = call('/org/gnome/Mutter/RemoteDesktop', 'org.gnome.Mutter.RemoteDesktop', 'CreateSession').unpack()[0]
SI = 'org.gnome.Mutter.RemoteDesktop.Session'
call(sess, SI, 'Start')
print('session', sess, 'started', flush=True)
SYMS = {'Alt_L': 0xffe9, 'F4': 0xffc1, 'Super_L': 0xffeb, 'Shift_L': 0xffe1, 'Return': 0xff0d, 'Tab': 0xff09, 'space': 0x20, 'Escape': 0xff1b, 'BackSpace': 0xff08}
def sym(n): return SYMS.get(n, ord(n[0]) if len(n) == 1 else None)
def key(n, state): call(sess, SI, 'NotifyKeyboardKeysym', GLib.Variant('(ub)', (sym(n), state)))
BTN_LEFT = 0x110
def move(): call(sess, SI, 'NotifyPointerMotionRelative', GLib.Variant('(dd)', (10.0, 10.0)))
def click():
    call(sess, SI, 'NotifyPointerButton', GLib.Variant('(ib)', (BTN_LEFT, True)))
    call(sess, SI, 'NotifyPointerButton', GLib.Variant('(ib)', (BTN_LEFT, False)))
while True:
    with open(fifo) as f:
        for line in f:
            parts = line.rstrip('\n').split(' ', 1)
            c, a = parts[0], (parts[1] if len(parts) > 1 else '')
            try:
                if c == 'tap': key(a, True); key(a, False)
                elif c == 'tap2': key(a, True); key(a, False); key(a, True); key(a, False)
                elif c == 'combo':
                    ks = a.split('+')
                    for k in ks: key(k, True)
                    for k in reversed(ks): key(k, False)
                elif c == 'down': key(a, True)
                elif c == 'up': key(a, False)
                elif c == 'type':
                    for ch in a: key(ch, True); key(ch, False); time.sleep(0.03)
                elif c == 'sleep': time.sleep(int(a) / 1000)
                elif c == 'move': move()
                elif c == 'click': click()
                print('done', line.strip(), flush=True)
            except Exception as e:
                print('error', line.strip(), e, flush=True)
