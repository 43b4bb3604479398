#!/usr/bin/env python3
"""Times how long programs take to map their first window on an X display.

    first_window.py [--runs N] [--memory-runs M] [--settle S]
                    [--memory-command NAME=COMMAND] NAME=COMMAND ...

Each COMMAND (split on spaces) is started N times, the programs taking turns,
on the display named by $DISPLAY (a bare Xvfb: top-level windows are the root
window's children). The clock runs from just before the start to the X
server's report that a window whose _NET_WM_PID is the started process was
mapped; windows of other processes (a splash the program starts) are not
counted, but the next run waits until the processes a run started are gone. Then M more runs each
wait S seconds after that first map and read the process's resident memory;
--memory-command gives a program another command for those runs (one that
gets past a first dialog, say).
Prints one line a program: medians and every value, milliseconds and MB.
Only the standard library is used; Xlib is reached through ctypes.
"""
import ctypes
import ctypes.util
import os
import select
import signal
import statistics
import subprocess
import sys
import time

MAP_NOTIFY = 19
SUBSTRUCTURE_NOTIFY_MASK = 1 << 19
XA_CARDINAL = 6


class XMapEvent(ctypes.Structure):
    _fields_ = [("type", ctypes.c_int), ("serial", ctypes.c_ulong),
                ("send_event", ctypes.c_int), ("display", ctypes.c_void_p),
                ("event", ctypes.c_ulong), ("window", ctypes.c_ulong),
                ("override_redirect", ctypes.c_int)]


class XEvent(ctypes.Union):
    _fields_ = [("type", ctypes.c_int), ("xmap", XMapEvent), ("pad", ctypes.c_long * 24)]


def load_xlib():
    x = ctypes.CDLL(ctypes.util.find_library("X11") or "libX11.so.6")
    x.XOpenDisplay.restype = ctypes.c_void_p
    x.XOpenDisplay.argtypes = [ctypes.c_char_p]
    x.XDefaultRootWindow.restype = ctypes.c_ulong
    x.XDefaultRootWindow.argtypes = [ctypes.c_void_p]
    x.XSelectInput.argtypes = [ctypes.c_void_p, ctypes.c_ulong, ctypes.c_long]
    x.XConnectionNumber.argtypes = [ctypes.c_void_p]
    x.XPending.argtypes = [ctypes.c_void_p]
    x.XNextEvent.argtypes = [ctypes.c_void_p, ctypes.POINTER(XEvent)]
    x.XFlush.argtypes = [ctypes.c_void_p]
    x.XInternAtom.restype = ctypes.c_ulong
    x.XInternAtom.argtypes = [ctypes.c_void_p, ctypes.c_char_p, ctypes.c_int]
    x.XGetWindowProperty.argtypes = [
        ctypes.c_void_p, ctypes.c_ulong, ctypes.c_ulong, ctypes.c_long, ctypes.c_long,
        ctypes.c_int, ctypes.c_ulong, ctypes.POINTER(ctypes.c_ulong),
        ctypes.POINTER(ctypes.c_int), ctypes.POINTER(ctypes.c_ulong),
        ctypes.POINTER(ctypes.c_ulong), ctypes.POINTER(ctypes.c_void_p)]
    x.XFree.argtypes = [ctypes.c_void_p]
    x.XSetErrorHandler.restype = ctypes.c_void_p
    return x


# A window may be gone before its property is read: ignore X errors.
ERROR_HANDLER = ctypes.CFUNCTYPE(ctypes.c_int, ctypes.c_void_p, ctypes.c_void_p)(lambda d, e: 0)


class Display:
    def __init__(self):
        self.x = load_xlib()
        self.x.XSetErrorHandler(ERROR_HANDLER)
        self.dpy = None
        for _ in range(100):  # a display just started may not answer yet
            self.dpy = self.x.XOpenDisplay(None)
            if self.dpy:
                break
            time.sleep(0.05)
        if not self.dpy:
            sys.exit("first_window.py: cannot open display %s" % os.environ.get("DISPLAY"))
        self.root = self.x.XDefaultRootWindow(self.dpy)
        self.pid_atom = self.x.XInternAtom(self.dpy, b"_NET_WM_PID", 0)
        self.x.XSelectInput(self.dpy, self.root, SUBSTRUCTURE_NOTIFY_MASK)
        self.x.XFlush(self.dpy)
        self.fd = self.x.XConnectionNumber(self.dpy)

    def pid_of(self, window):
        kind, fmt = ctypes.c_ulong(), ctypes.c_int()
        count, after, data = ctypes.c_ulong(), ctypes.c_ulong(), ctypes.c_void_p()
        if self.x.XGetWindowProperty(self.dpy, window, self.pid_atom, 0, 1, 0, XA_CARDINAL,
                                     ctypes.byref(kind), ctypes.byref(fmt), ctypes.byref(count),
                                     ctypes.byref(after), ctypes.byref(data)) != 0:
            return None
        pid = None
        if data.value:
            if count.value == 1 and fmt.value == 32:
                pid = ctypes.cast(data, ctypes.POINTER(ctypes.c_ulong))[0]
            self.x.XFree(data)
        return pid

    def drain(self):
        event = XEvent()
        while self.x.XPending(self.dpy):
            self.x.XNextEvent(self.dpy, ctypes.byref(event))

    def mapped(self, timeout):
        """Yields (time, pid) of each top-level window mapped until timeout."""
        end = time.monotonic() + timeout
        event = XEvent()
        while True:
            while self.x.XPending(self.dpy):
                self.x.XNextEvent(self.dpy, ctypes.byref(event))
                if event.type == MAP_NOTIFY:
                    now = time.monotonic()
                    yield now, self.pid_of(event.xmap.window)
            left = end - time.monotonic()
            if left <= 0:
                return
            select.select([self.fd], [], [], left)


def resident_mb(pid):
    with open("/proc/%d/status" % pid) as status:
        for line in status:
            if line.startswith("VmRSS:"):
                return int(line.split()[1]) / 1024.0
    return float("nan")


def alive(pid):
    try:
        os.kill(pid, 0)
    except ProcessLookupError:
        return False
    except PermissionError:
        return True
    try:  # a zombie left by a parent that has not reaped it is gone for us
        with open("/proc/%d/stat" % pid) as stat:
            return stat.read().rsplit(")", 1)[1].split()[0] != "Z"
    except OSError:
        return False


def started_by(marker):
    """Processes whose environment holds the marker: what a run started."""
    found = []
    for entry in os.listdir("/proc"):
        if not entry.isdigit():
            continue
        try:
            with open("/proc/%s/environ" % entry, "rb") as environ:
                if marker in environ.read().split(b"\0"):
                    found.append(int(entry))
        except OSError:
            pass
    return found


def run_once(display, command, env, settle, serial):
    """Milliseconds to the first window of the started process, and its
    resident MB `settle` seconds later (None when settle is 0)."""
    display.drain()
    marker = "WZ_BENCH_RUN=%d.%d" % (os.getpid(), serial)
    env = dict(env, WZ_BENCH_RUN=marker.split("=")[1])
    start = time.monotonic()
    process = subprocess.Popen(command, env=env, stdout=subprocess.DEVNULL,
                               stderr=subprocess.DEVNULL)
    first = None
    memory = None
    try:
        for when, pid in display.mapped(20):
            if pid == process.pid:
                first = (when - start) * 1000.0
                break
        if first is None:
            sys.exit("first_window.py: %s mapped no window in 20 s" % command[0])
        if settle:
            time.sleep(settle)
            memory = resident_mb(process.pid)
    finally:
        process.send_signal(signal.SIGTERM)
        process.wait()
    # What it started (a splash) ends by itself; the next run waits for that.
    deadline = time.monotonic() + 10
    while any(alive(p) for p in started_by(marker.encode())) and time.monotonic() < deadline:
        time.sleep(0.05)
    return first, memory


def main(argv):
    runs, memory_runs, settle = 10, 3, 1.5
    programs = []
    memory_commands = {}
    args = list(argv)
    while args:
        a = args.pop(0)
        if a == "--runs":
            runs = int(args.pop(0))
        elif a == "--memory-runs":
            memory_runs = int(args.pop(0))
        elif a == "--settle":
            settle = float(args.pop(0))
        elif a == "--memory-command":
            name, _, command = args.pop(0).partition("=")
            memory_commands[name] = command.split()
        else:
            name, _, command = a.partition("=")
            programs.append((name, command.split()))
    if not programs:
        sys.exit(__doc__)
    display = Display()
    env = dict(os.environ)
    times = {name: [] for name, _ in programs}
    memory = {name: [] for name, _ in programs}
    serial = iter(range(1000000))
    for name, command in programs:  # a first run of each fills the caches
        run_once(display, command, env, 0, next(serial))
    for _ in range(runs):
        for name, command in programs:
            times[name].append(run_once(display, command, env, 0, next(serial))[0])
    for _ in range(memory_runs):
        for name, command in programs:
            command = memory_commands.get(name, command)
            memory[name].append(run_once(display, command, env, settle, next(serial))[1])
    for name, _ in programs:
        t, m = times[name], memory[name]
        print("%s first_window_ms_median=%.1f resident_mb_median=%s runs_ms=%s resident_mb=%s"
              % (name, statistics.median(t),
                 "%.1f" % statistics.median(m) if m else "-",
                 ",".join("%.1f" % v for v in t), ",".join("%.1f" % v for v in m)))


if __name__ == "__main__":
    main(sys.argv[1:])
