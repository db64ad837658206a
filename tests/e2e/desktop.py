"""Drives the real program in the test desktop: starts it from a fresh copy of the
application folder, sends real key and mouse events with xdotool, reads the clipboard with
xclip and the window's controls through the accessibility interface (AT-SPI), where every
control's description is its object name."""

import os
import shutil
import subprocess
import tempfile
import time

import pyatspi

APP_NAME = "vizadivu"


class Program:
    def __init__(self, data_files=None, env=None):
        """Copies the application folder (plus data_files: name -> bytes) and starts it, with
        env (name -> value) added to the program's environment."""
        self.env = env or {}
        self.folder = tempfile.mkdtemp(prefix="vizadivu-e2e-")
        source = os.environ["VIZADIVU_APP_DIR"]
        for name in os.listdir(source):
            path = os.path.join(source, name)
            if os.path.isfile(path) and not name.endswith(".DAT"):
                shutil.copy(path, self.folder)
        for name, content in (data_files or {}).items():
            with open(os.path.join(self.folder, name), "wb") as out:
                out.write(content)
        self.process = self._launch()

    def _launch(self, attempts=3):
        """Starts the program; on a loaded machine its first connection to the X server can
        fail, so a start that ends at once is tried again."""
        env = dict(os.environ, QT_LINUX_ACCESSIBILITY_ALWAYS_ON="1", QT_ACCESSIBILITY="1",
                   **self.env)
        for _ in range(attempts):
            process = subprocess.Popen([os.path.join(self.folder, APP_NAME)], env=env)
            try:
                process.wait(timeout=2)
            except subprocess.TimeoutExpired:
                return process
            time.sleep(1)
        return process

    def path(self, name):
        return os.path.join(self.folder, name)

    def read_file(self, name):
        with open(self.path(name), "rb") as data:
            return data.read()

    def wait_for_file(self, name, timeout=10):
        """The bytes of a file the program writes, once it is there."""
        deadline = time.time() + timeout
        while time.time() < deadline:
            try:
                return self.read_file(name)
            except FileNotFoundError:
                time.sleep(0.2)
        raise AssertionError("the program wrote no " + name)

    def wait_for_exit(self, timeout=10):
        return self.process.wait(timeout=timeout)

    def close(self):
        if self.process.poll() is None:
            self.process.kill()
            self.process.wait()
        shutil.rmtree(self.folder, ignore_errors=True)

    # --- the accessibility tree ---

    def application(self, timeout=15):
        deadline = time.time() + timeout
        while time.time() < deadline:
            if self.process.poll() is not None:
                raise AssertionError("the program ended at start with status %d"
                                     % self.process.returncode)
            desktop = pyatspi.Registry.getDesktop(0)
            for index in range(desktop.childCount):
                app = desktop.getChildAtIndex(index)
                if app is not None and app.name == APP_NAME:
                    return app
            time.sleep(0.2)
        raise AssertionError("the program did not appear on the accessibility bus")

    def find(self, description, window=None, timeout=10):
        """The control whose description (object name) is `description`, in the window whose
        description is `window` (any window when None)."""
        deadline = time.time() + timeout
        while time.time() < deadline:
            found = self._search(self.application(), description, window, window is None)
            if found is not None:
                return found
            time.sleep(0.2)
        raise AssertionError("no control " + description + " in " + str(window))

    def _search(self, node, description, window, inside):
        if node is None:
            return None
        try:
            own = node.description
            if inside and own == description:
                return node
            if window is not None and own == window:
                inside = True
            for index in range(node.childCount):
                found = self._search(node.getChildAtIndex(index), description, window, inside)
                if found is not None:
                    return found
        except Exception:
            return None
        return None

    def text(self, description, window=None):
        return self.find(description, window).name

    def wait_text(self, description, expected, window=None, timeout=10):
        deadline = time.time() + timeout
        last = None
        while time.time() < deadline:
            last = self.text(description, window)
            if last == expected:
                return last
            time.sleep(0.2)
        raise AssertionError("%s shows %r, not %r" % (description, last, expected))

    # --- real input ---

    def open_date_window(self):
        """Opens the date window from the main window's menu with real keys and waits for
        its first box."""
        self.focus_window("VO電卓DX")
        self.wait_text("Label1", "0.")
        keys("alt+f", "n")
        self.focus_window("日数計算")
        self.find("Text1", window="HIZUKE")

    def open_notice_alarms(self):
        """Opens the notice-alarm window through the timer menu with real keys and a click,
        and gives it the keyboard."""
        self.focus_window("VO電卓DX")
        keys("alt+f", "t")
        self.focus_window("VOタイマー")
        self.click("Command2", window="MENU")
        self.focus_window("お知らせアラーム")

    def set_notice_alarm_ahead(self, ahead, rings_for=0):
        """Types alarm 1's time `ahead` seconds from the window's clock with real keys and
        returns it as hh:mm:ss. Alarms are for times of today: near midnight it waits for
        the next day first, so the alarm and its ringing stay within one day."""
        now = seconds(self.text("Label1", window="TM1"))
        if now + ahead + rings_for + 5 >= 86400:
            time.sleep(86400 - now + 1)
            now = seconds(self.text("Label1", window="TM1"))
        target = hms(now + ahead)
        self.focus_window("お知らせアラーム")
        type_text(target.replace(":", "."))
        keys("Return")
        return target

    def open_adding_machine(self):
        """Opens the adding machine from the main window and clicks into its entry box."""
        self.wait_text("Label1", "0.", window="VIZadivu")
        self.click("Command33", window="VIZadivu")
        self.wait_text("Label5", "", window="KASAN")
        self.click("Text1", window="KASAN")

    def centre(self, description, window=None):
        node = self.find(description, window)
        extents = node.queryComponent().getExtents(pyatspi.DESKTOP_COORDS)
        return extents.x + extents.width // 2, extents.y + extents.height // 2

    def press(self, description, window=None):
        """Presses a button through the accessibility interface, as a screen reader user
        does; unlike click it needs no X server."""
        self.find(description, window).queryAction().doAction(0)
        time.sleep(0.1)

    def click(self, description, window=None, button=1):
        x, y = self.centre(description, window)
        xdotool("mousemove", "--sync", str(x), str(y))
        xdotool("click", str(button))
        time.sleep(0.3)

    def focus_window(self, title, timeout=15):
        deadline = time.time() + timeout
        while time.time() < deadline:
            found = subprocess.run(["xdotool", "search", "--onlyvisible", "--name", title],
                                   capture_output=True, text=True).stdout.split()
            if found:
                # No window manager runs here: give the window the keyboard focus directly.
                xdotool("windowfocus", "--sync", found[-1])
                time.sleep(0.3)
                return found[-1]
            time.sleep(0.2)
        raise AssertionError("no window titled " + title)


def wait_for_keyboard(title, timeout=10):
    """Waits until the window titled `title` holds the keyboard focus, as a user waits to
    see a window before typing into it; nothing here gives it the focus."""
    deadline = time.time() + timeout
    focused = None
    while time.time() < deadline:
        focused = subprocess.run(["xdotool", "getwindowfocus", "getwindowname"],
                                 capture_output=True, text=True).stdout.strip()
        if focused == title:
            return
        time.sleep(0.1)
    raise AssertionError("the keyboard is with %r, not %r" % (focused, title))


def seconds(hms):
    """Seconds since midnight of an "hh:mm:ss" text."""
    h, m, s = (int(part) for part in hms.split(":"))
    return h * 3600 + m * 60 + s


def hms(total):
    return "%02d:%02d:%02d" % (total // 3600, total // 60 % 60, total % 60)


def xdotool(*args):
    subprocess.run(["xdotool", *args], check=True)


def keys(*names, delay=0.05):
    """Presses keys by their X names ("1", "KP_Multiply", "Return", "ctrl+c")."""
    for name in names:
        xdotool("key", name)
        time.sleep(delay)


def type_text(text):
    xdotool("type", "--delay", "60", text)


def clipboard():
    return subprocess.run(["xclip", "-o", "-selection", "clipboard"], capture_output=True,
                          text=True, timeout=5).stdout


def set_clipboard(text):
    """Owns the clipboard with text, as another application that copied it would."""
    subprocess.run(["xclip", "-i", "-selection", "clipboard"], input=text.encode("utf-8"),
                   check=True, timeout=5)
