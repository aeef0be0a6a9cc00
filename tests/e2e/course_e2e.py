#!/usr/bin/python3
"""Drives the real program on an X display as a student would: the mouse
clicks at the place where each button is shown, the keyboard types answers,
the window manager closes windows through their close box. What the program
shows is read back through the accessibility bus.

    course_e2e.py SCENARIO PROGRAM SOURCE_DIR

Scenarios: navigation, sair, exercises-right, exercises-mixed, practice,
result-sheet, teacher, full-screen, full-screen-walks, plate-drag,
two-monitors, no-window-manager. The last two start an X server of their own.
Exit status 0 passed, 1 failed (a screenshot is left behind), 77 skipped.
"""

import os
import re
import shutil
import subprocess
import sys
import tempfile
import time
import traceback

SKIP = 77
# The sanitizer build runs several times slower.
PATIENCE = float(os.environ.get("CAPACITORES_E2E_PATIENCE", "20"))

if not os.environ.get("DISPLAY"):
    print("skipped: no X display (DISPLAY is unset)")
    sys.exit(SKIP)
if not os.environ.get("DBUS_SESSION_BUS_ADDRESS"):
    print("skipped: no D-Bus session bus (DBUS_SESSION_BUS_ADDRESS is unset)")
    sys.exit(SKIP)
# The accessibility stack the program is read through.
if not any(os.path.exists(os.path.join(d, "at-spi-bus-launcher"))
           for d in ("/usr/libexec", "/usr/lib/at-spi2-core")):
    print("skipped: the accessibility bus is not installed (Debian: at-spi2-core)")
    sys.exit(SKIP)
try:
    import pyatspi  # noqa: E402  (only meaningful with a display and a session bus)
except ImportError:
    print("skipped: the accessibility client is not installed (Debian: python3-pyatspi)")
    sys.exit(SKIP)

def practice_page(source_dir):
    """The practice page's number, as the course's page registry gives it."""
    with open(os.path.join(source_dir, "pages", "pages.h"), encoding="utf-8") as f:
        return int(re.search(r"practicePage = (\d+);", f.read()).group(1))


PRACTICE = practice_page(sys.argv[3] if len(sys.argv) > 3
                         else os.path.join(os.path.dirname(os.path.abspath(__file__)), "..", ".."))
LAST_PAGE = PRACTICE

CAPTIONS = {
    1: "CAPACITORES",
    2: "CRÉDITOS",
    **{n: f"Teoria {n - 2}" for n in range(3, 19)},
    **{n: "Questões Verdadeiro/Falso" for n in range(19, 24)},
    **{n: "Questões de múltipla escolha" for n in range(24, 29)},
    **{n: "Questões de resposta direta" for n in range(29, 39)},
    39: "Resultado final",
    40: "Instruções ",
    41: "Capacitor de placas",
    42: "Carga e descarga",
    43: "Associação",
    PRACTICE: "Prática",
}

TOPIC_BACK = "Voltar ao menu de tópicos"
SAIR = (1, "Sair", None)

# Every navigation button: (page, what the button says, page it shows).
ROUTES = [
    (1, "Créditos", 2), (1, "Teoria", 3), (1, "Exercícios", 40), (1, "Laboratório", 41), SAIR,
    (1, "Prática", PRACTICE),
    (2, "Retorna", 1),
    (3, "SEGUE", 4), (3, "INÍCIO", 1),
    *[r for n in range(4, 13) for r in ((n, "SEGUE", n + 1), (n, "RETORNA", n - 1), (n, "INÍCIO", 1))],
    (13, "CAPACITORES ELETROLÍTICOS", 14), (13, "CAPACITORES DE POLIÉSTER", 17),
    (13, "CAPACITORES FIXOS", 15), (13, "CAPACITORES VARIÁVEIS", 16),
    (13, "IDENTIFICAÇÃO", 18), (13, "RETORNA", 12), (13, "INÍCIO", 1),
    *[(n, TOPIC_BACK, 13) for n in range(14, 19)],
    (40, "INICIAR", 19),
    *[r for n in range(19, 39) for r in ((n, "SEGUE", n + 1), (n, "INÍCIO", 1))],
    (39, "INÍCIO", 1),
    (41, "SEGUE", 42), (41, "INÍCIO", 1),
    (42, "SEGUE", 43), (42, "RETORNA", 41), (42, "INÍCIO", 1),
    (43, "RETORNA", 42), (43, "INÍCIO", 1),
    (PRACTICE, "INÍCIO", 1),
]

# Right answers: item of the true/false group, letter, or typed text (written
# in the different forms each page accepts).
RIGHT = {
    19: "Verdadeiro", 20: "Falso", 21: "Falso", 22: "Verdadeiro", 23: "Falso",
    24: "A", 25: "D", 26: "A", 27: "D", 28: "E",
    29: "540,5uC", 30: "0,125 V", 31: "0,6UF", 32: "1v", 33: "100 Kpf",
    34: "697.000pF", 35: "11,9863 pf", 36: "2,25 uC", 37: "240uf", 38: "9,72 uF",
}
TYPED_WRONG_MESSAGE = {
    29: "ERRADO... A resposta correta é 540,5uC",
    30: "ERRADO... A resposta correta é 0,125V",
    31: "ERRADO... A reposta correta é 0,6uF",
    32: "ERRADO... A resposta correta é 1V",
    33: "ERRADO!!!... A resposta correta é 100.000pF",
    34: "ERRADO... A resposta correta é 697kpF",
    35: "ERRADO... A resposta correta é 11,986pF",
    36: "ERRADO... A resposta correta é 2,251uC",
    37: "ERRADO... A resposta correta é 240uF",
    38: "ERRADO... A resposta correta é 9,722uF",
}
# The mixed run: wrong answers, and one question passed over unanswered.
WRONG = {
    20: "Verdadeiro", 22: "Falso",
    25: "A", 28: "D",
    29: "540.5uC",       # a point for the comma
    31: "0,6 Uf",        # a unit form the page does not list
    35: "11,98631pF",    # five decimals
    36: "",              # nothing typed
    38: " 9,722uF",      # a blank before the answer
}
UNANSWERED = 33
SCORE_FIELD = "Acertos até aqui"


class Failure(Exception):
    pass


def check(condition, what):
    if not condition:
        raise Failure(what)


def wait_for(predicate, what, timeout=PATIENCE):
    end = time.monotonic() + timeout
    while True:
        value = predicate()
        if value:
            return value
        if time.monotonic() > end:
            raise Failure(f"timed out waiting for {what}")
        time.sleep(0.05)


def x(*args):
    out = subprocess.run(["xdotool", *args], check=True, capture_output=True, text=True).stdout
    return out[:-1] if out.endswith("\n") else out


def states(acc):
    return acc.getState()


def showing(acc):
    s = states(acc)
    return s.contains(pyatspi.STATE_SHOWING) and s.contains(pyatspi.STATE_VISIBLE)


def enabled(acc):
    return states(acc).contains(pyatspi.STATE_ENABLED)


def descendants(acc):
    for child in acc:
        if child is None:
            continue
        yield child
        yield from descendants(child)


def text_of(acc):
    try:
        t = acc.queryText()
        return t.getText(0, -1)
    except NotImplementedError:
        return None


def parse_navigation_table(source_dir):
    with open(os.path.join(source_dir, "course", "navigation.cpp"), encoding="utf-8") as f:
        text = f.read()
    rows = re.findall(r"\{(\d+|Pages::practicePage),\s*\"(BitBtn\d+)\",\s*"
                      r"(\d+|closeMainPage|Pages::practicePage)\}", text)

    def page(n):
        return PRACTICE if n == "Pages::practicePage" else int(n)
    return [(page(a), b, None if c == "closeMainPage" else page(c)) for a, b, c in rows]


class Course:
    """The running program, seen from outside."""

    def __init__(self, program, scenario, home=None, managed=True, args=()):
        self.scenario = scenario
        # Without a window manager no window is "active": the one with the
        # keyboard focus is in front.
        self.managed = managed
        self.front_query = "getactivewindow" if managed else "getwindowfocus"
        env = dict(os.environ, QT_LINUX_ACCESSIBILITY_ALWAYS_ON="1")
        env.pop("QT_QPA_PLATFORM", None)
        if home is not None:
            # A home of its own: whatever the program writes there shows.
            env["HOME"] = home
            for name in ("XDG_CONFIG_HOME", "XDG_DATA_HOME", "XDG_CACHE_HOME", "XDG_STATE_HOME"):
                env.pop(name, None)
        self.log = tempfile.NamedTemporaryFile(prefix="capacitores-e2e-", suffix=".log", delete=False)
        self.proc = subprocess.Popen([program, *args], env=env, stdout=self.log, stderr=subprocess.STDOUT,
                                     cwd="/")
        self.app = wait_for(self._find_app, "the program on the accessibility bus")
        self.xids = {}     # page number -> X window
        self.frames = {}   # page number -> accessible window
        self.current = None
        self.clicked = set()
        # In full screen a page beneath the one in front lets go of its
        # window, and comes back in a new one.
        self.windows_renewed = False
        main = wait_for(lambda: self._active_frame(), "the main page to be active")
        self._arrived(1, main)

    def _find_app(self):
        if self.proc.poll() is not None:
            raise Failure(f"the program ended at start with status {self.proc.returncode}")
        desktop = pyatspi.Registry.getDesktop(0)
        for app in desktop:
            if app is not None and app.get_process_id() == self.proc.pid:
                return app
        return None

    def _active_frame(self):
        for w in self.app:
            if w is not None and states(w).contains(pyatspi.STATE_ACTIVE) and showing(w):
                return w
        return None

    # --- what a page shows --------------------------------------------------

    def marker_ok(self, page, frame):
        """A text only this page shows, where pages share a caption."""
        names = [d.name for d in descendants(frame)]
        if 3 <= page <= 13:
            return f"{page - 2:02d}/11" in names
        if 19 <= page <= 38:
            q = page - 18
            return any(n.startswith(f"{q} - ") for n in names)
        if 41 <= page <= 43:
            return f"L{page - 40}/3" in names
        return True

    def snapshot(self, page):
        """Everything the student can see of a page, to compare visits."""
        frame = self.frames[page]
        seen = []
        for d in descendants(frame):
            s = states(d)
            seen.append((d.getRoleName(), d.name, text_of(d), s.contains(pyatspi.STATE_ENABLED),
                         s.contains(pyatspi.STATE_SHOWING), s.contains(pyatspi.STATE_CHECKED)))
        geometry = x("getwindowgeometry", self.xids[page]).split("\n")[1:]
        return seen, geometry

    def find(self, page, name, role=None):
        frame = self.frames[page]
        for d in descendants(frame):
            if d.name == name and (role is None or d.getRoleName() == role) and showing(d):
                return d
        return None

    def fields(self, page, name):
        return [d for d in descendants(self.frames[page])
                if d.getRoleName() == "text" and d.name == name]

    # --- what the student does ---------------------------------------------

    def click(self, acc, what):
        ext = acc.queryComponent().getExtents(pyatspi.DESKTOP_COORDS)
        check(ext.width > 0 and ext.height > 0, f"{what} has no place on the screen")
        cx, cy = ext.x + ext.width // 2, ext.y + ext.height // 2
        # (mousemove --sync never returns when the pointer is already there)
        x("mousemove", str(cx), str(cy))
        wait_for(lambda: x("getmouselocation", "--shell").startswith(f"X={cx}\nY={cy}\n"),
                 f"the pointer to reach {what}")
        x("click", "1")

    def press(self, page, caption, to):
        """Clicks a navigation button of the page in front; checks where it leads."""
        check(self.current == page, f"Form{page} should be in front, Form{self.current} is")
        button = self.find(page, caption, "push button")
        check(button is not None, f"Form{page} shows no button \"{caption}\"")
        check(enabled(button), f"\"{caption}\" on Form{page} is disabled")
        self.click(button, f"\"{caption}\" on Form{page}")
        self.clicked.add((page, caption, to))
        if to is None:
            return
        frame = wait_for(lambda: self._front_is(to), f"Form{to} to come to the front after "
                         f"\"{caption}\" on Form{page}")
        self._arrived(to, frame)

    def _front_is(self, page):
        if self.proc.poll() is not None:
            raise Failure(f"the program ended with status {self.proc.returncode}")
        frame = self._active_frame()
        if frame is None or frame.name != CAPTIONS[page]:
            return None
        if page in self.frames and frame != self.frames[page] and not self.windows_renewed:
            return None
        if not self.marker_ok(page, frame):
            return None
        xid = x(self.front_query)
        if page in self.xids and xid != self.xids[page] and not self.windows_renewed:
            return None
        # The window manager's front window may still be the page left (or
        # one let go of meanwhile).
        name = subprocess.run(["xdotool", "getwindowname", xid], capture_output=True, text=True)
        if name.returncode != 0 or name.stdout.rstrip("\n") != CAPTIONS[page]:
            return None
        return frame

    def _arrived(self, page, frame):
        xid = x(self.front_query)
        title = x("getwindowname", xid)
        check(title == CAPTIONS[page], f"Form{page}'s title bar says \"{title}\", not \"{CAPTIONS[page]}\"")
        for other, known in list(self.xids.items()):
            if self.windows_renewed and other != page and known == xid:
                del self.xids[other]  # a window let go of, its number given again
                continue
            check(other == page or known != xid, f"Form{page} and Form{other} are one window")
        self.xids[page] = xid
        self.frames[page] = frame
        self.current = page

    def goto(self, page):
        """Brings the page to the front: through the window manager where it
        is open (as clicking a window beneath does), else by clicking
        navigation buttons from the nearest open page."""
        if self.current == page:
            return
        open_pages = [n for n, f in self.frames.items() if showing(f)]
        if page in open_pages:
            self.activate(page)
            return
        paths = {n: [] for n in [self.current] + [n for n in open_pages if n != self.current]}
        queue = list(paths)
        while queue and page not in paths:
            at = queue.pop(0)
            for route in ROUTES:
                if route[0] == at and route[2] is not None and route[2] not in paths:
                    paths[route[2]] = paths[at] + [route]
                    queue.append(route[2])
        check(page in paths, f"no way from the open pages to Form{page}")
        path = paths[page]
        if path[0][0] != self.current:
            self.activate(path[0][0])
        for frm, caption, to in path:
            self.press(frm, caption, to)

    def activate(self, page):
        x("windowactivate", self.xids[page])
        frame = wait_for(lambda: self._front_is(page), f"Form{page} to come to the front")
        self._arrived(page, frame)

    def close_box(self, page):
        """Closes the page's window as its close box does: the window manager
        asks the program to close it."""
        xid = self.xids[page]
        subprocess.run(["wmctrl", "-i", "-c", xid], check=True)
        if page == 1:
            return
        # The toolkit gives a closed page a new X window when it is shown again.
        del self.xids[page]
        wait_for(lambda: not showing(self.frames[page]), f"Form{page} to go away after its close box")
        front = wait_for(self._active_frame, "another page to take the focus")
        matches = [n for n, f in self.frames.items() if f == front]
        check(matches, f"an unknown window \"{front.name}\" took the focus")
        self.current = matches[0]

    def type_text(self, text):
        if text:
            x("type", "--delay", "30", text)

    def type_into_field(self, acc, text, what):
        """Types text into the focused field and waits for it there.
        xdotool types a character the keyboard map lacks ("í", "ú") by giving
        it a spare key for a moment; a program slowed down (the sanitizer
        build) can read that key after the map is put back and get nothing.
        A field that settles on other text is cleared and typed again, twice
        at most: a program that loses characters itself fails all three."""
        for attempt in range(3):
            self.type_text(text)
            last = attempt == 2
            try:
                return wait_for(lambda: text_of(acc) == text, f"\"{text}\" in {what}",
                                PATIENCE if last else min(PATIENCE, 10))
            except Failure:
                if last:
                    raise
                print(f"typed again: {what} held \"{text_of(acc)}\"")
                x("key", "ctrl+a", "BackSpace")

    def screenshot(self):
        return screenshot(self.scenario)

    def ended(self, timeout=PATIENCE):
        try:
            return self.proc.wait(timeout)
        except subprocess.TimeoutExpired:
            raise Failure("the program did not end")

    def stop(self):
        if self.proc.poll() is None:
            self.proc.kill()
            self.proc.wait()



# --- scenarios ---------------------------------------------------------------

def navigation(course, source_dir):
    table = parse_navigation_table(source_dir)
    check(len(table) == len(ROUTES), f"the navigation table has {len(table)} buttons, "
          f"this test lists {len(ROUTES)}")
    check(len(ROUTES) == 98, "this test lists 98 buttons")
    expected = sorted((a, b or 0) for a, _, b in ROUTES)
    check(sorted((a, b or 0) for a, _, b in table) == expected,
          "the navigation table leads elsewhere than the course's routes")

    for frm, caption, to in ROUTES:
        if (frm, caption, to) == SAIR:
            continue
        course.goto(frm)
        course.press(frm, caption, to)
    missing = [r for r in ROUTES if r != SAIR and r not in course.clicked]
    check(not missing, f"buttons never clicked: {missing}")
    print(f"clicked all {len(course.clicked)} navigation buttons but \"Sair\"")

    # Each page closed with its close box comes back as it was left.
    for page in list(range(2, LAST_PAGE + 1)):
        course.goto(page)
        before = course.snapshot(page)
        course.close_box(page)
        course.goto(page)
        after = course.snapshot(page)
        check(before == after, f"Form{page} changed after its close box: {before} / {after}")
    print(f"closed {LAST_PAGE - 1} pages with their close box and found each unchanged")

    # Closing the main page ends the program, whatever is open.
    course.goto(1)
    course.close_box(1)
    status = course.ended()
    check(status == 0, f"closing the main page ended the program with status {status}")
    print("the main page's close box ended the program with status 0")


def sair(course, source_dir):
    course.press(1, "Teoria", 3)
    course.press(3, "SEGUE", 4)
    course.goto(40)
    course.press(40, "INICIAR", 19)
    course.goto(1)
    course.press(*SAIR)
    status = course.ended()
    check(status == 0, f"\"Sair\" ended the program with status {status}")
    print("\"Sair\" ended the program with status 0")


def answer(course, page, given):
    """Answers the question in front; returns whether it had answer controls."""
    if page <= 23:
        item = course.find(page, given, "radio button")
        check(item is not None, f"Form{page} has no item \"{given}\"")
        course.click(item, f"\"{given}\" on Form{page}")
    elif page <= 28:
        letter = course.find(page, f"Alternativa {given}", "push button")
        check(letter is not None, f"Form{page} has no letter \"{given}\"")
        course.click(letter, f"letter {given} on Form{page}")
    else:
        fields = [d for d in descendants(course.frames[page])
                  if d.getRoleName() == "text" and states(d).contains(pyatspi.STATE_EDITABLE)
                  and enabled(d) and showing(d)]
        check(len(fields) == 1, f"Form{page} should have one open answer field, has {len(fields)}")
        course.click(fields[0], f"the answer field of Form{page}")
        wait_for(lambda: states(fields[0]).contains(pyatspi.STATE_FOCUSED),
                 f"the answer field of Form{page} to take the focus")
        course.type_text(given)
        wait_for(lambda: text_of(fields[0]) == given, f"\"{given}\" in the answer field of Form{page}")
        confira = course.find(page, "CONFIRA", "push button")
        check(confira is not None, f"Form{page} has no \"CONFIRA\"")
        course.click(confira, f"\"CONFIRA\" on Form{page}")


def expected_message(page, right):
    if right:
        return "CORRETO!!!"
    return TYPED_WRONG_MESSAGE.get(page, "ERRADO!!!")


def score_field(course, page):
    fields = course.fields(page, SCORE_FIELD)
    check(len(fields) == 1, f"Form{page} should show one score field, shows {len(fields)}")
    return text_of(fields[0])


def exercises(course, plan):
    """Answers the questions as the plan says; checks each page's message,
    lock and score field, then the result page. plan: page -> (text, right)."""
    course.goto(40)
    course.press(40, "INICIAR", 19)
    total = 0
    scores = {}
    for page in range(19, 39):
        course.goto(page)
        if page in plan:
            given, right = plan[page]
            answer(course, page, given)
            message = expected_message(page, right)
            wait_for(lambda: course.find(page, message) is not None,
                     f"\"{message}\" on Form{page} after answering \"{given}\"")
            if 24 <= page <= 28:
                marks = {n: text_of(course.fields(page, f"Marca da alternativa {n}")[0]) for n in "ABCDE"}
                want = {n: ("OK" if right else "Ooops!!!") if n == given else "" for n in "ABCDE"}
                check(marks == want, f"Form{page}'s mark boxes show {marks}, not {want}")
            if right:
                total += 1
            scores[page] = str(total) if right else ""
        else:
            scores[page] = ""
        wait_for(lambda: score_field(course, page) == scores[page],
                 f"the score field of Form{page} to read \"{scores[page]}\"")
        if page in plan:
            check_locked(course, page)
        course.press(page, "SEGUE", page + 1)

    result = course.find(39, "Questões certas", "push button")
    check(result is not None, "the result page has no \"Questões certas\"")
    course.click(result, "\"Questões certas\"")
    wait_for(lambda: result_text(course) == str(total),
             f"the result page to show {total}, it shows \"{result_text(course)}\"")
    print(f"answered {len(plan)} questions, {total} right; the result page shows {total}")

    # Earlier pages keep the score they were given, not the later total.
    for page in range(19, 39):
        course.goto(page)
        check(score_field(course, page) == scores[page],
              f"Form{page}'s score field changed to \"{score_field(course, page)}\"")
    return total


def result_text(course):
    for d in descendants(course.frames[39]):
        if d.getRoleName() == "text":
            return text_of(d)
    return None


def check_locked(course, page):
    if page <= 23:
        items = [course.find(page, n, "radio button") for n in ("Verdadeiro", "Falso")]
        check(all(i is not None and not enabled(i) for i in items), f"Form{page}'s group is still open")
    elif page <= 28:
        letters = [course.find(page, f"Alternativa {n}", "push button") for n in "ABCDE"]
        check(all(i is not None and not enabled(i) for i in letters), f"Form{page}'s letters are still open")
    else:
        open_fields = [d for d in descendants(course.frames[page])
                       if d.getRoleName() == "text" and enabled(d)
                       and states(d).contains(pyatspi.STATE_EDITABLE)]
        check(not open_fields, f"Form{page}'s answer field is still open")


def exercises_right(course, source_dir):
    plan = {page: (text, True) for page, text in RIGHT.items()}
    total = exercises(course, plan)
    check(total == 20, f"twenty right answers counted {total}")
    course.goto(1)
    course.press(*SAIR)
    check(course.ended() == 0, "\"Sair\" did not end the program with status 0")


def exercises_mixed(course, source_dir):
    plan = {}
    for page in range(19, 39):
        if page == UNANSWERED:
            continue
        plan[page] = (WRONG[page], False) if page in WRONG else (RIGHT[page], True)
    total = exercises(course, plan)
    check(total == 20 - len(WRONG) - 1, f"the mixed answers counted {total}")

    # Back through the main menu: question 1 as it was left, the total kept;
    # the question passed over can still be answered.
    course.goto(1)
    course.press(1, "Exercícios", 40)
    course.press(40, "INICIAR", 19)
    check(score_field(course, 19) == "1", "question 1 lost its score on a second visit")
    course.goto(UNANSWERED)
    answer(course, UNANSWERED, RIGHT[UNANSWERED])
    wait_for(lambda: score_field(course, UNANSWERED) == str(total + 1),
             f"Form{UNANSWERED}, answered late, to score {total + 1}")
    course.goto(39)
    course.click(course.find(39, "Questões certas", "push button"), "\"Questões certas\"")
    wait_for(lambda: result_text(course) == str(total + 1), f"the result page to show {total + 1}")
    print(f"a question answered late raised the result to {total + 1}")

    # Closing the main page while question pages are open ends the program.
    course.goto(1)
    course.close_box(1)
    check(course.ended() == 0, "closing the main page did not end the program with status 0")


def practice(course, source_dir):
    """The practice page by keyboard, read back as a screen reader hears it:
    série 1 typed in, an answer with a decimal point (a hint), the right
    answer judged by Enter, the verdict, the solution and the tally."""
    course.press(1, "Prática", PRACTICE)
    frame = course.frames[PRACTICE]

    def field(name):
        found = course.fields(PRACTICE, name)
        check(len(found) == 1, f"the practice page should have one field \"{name}\", has {len(found)}")
        return found[0]

    def named(prefix):
        return next((d for d in descendants(frame) if d.name and d.name.startswith(prefix)
                     and showing(d)), None)

    def type_into(acc, what, text):
        course.click(acc, what)
        wait_for(lambda: states(acc).contains(pyatspi.STATE_FOCUSED), f"{what} to take the focus")
        x("key", "ctrl+a", "BackSpace")
        course.type_text(text)
        wait_for(lambda: text_of(acc) == text, f"\"{text}\" in {what}")
        x("key", "Return")

    type_into(field("Série"), "the série field", "1")
    wait_for(lambda: named("1 - Os capacitores C1 = 2,7 nF"), "série 1's first question")
    answer = field("Resposta")
    type_into(answer, "the answer field", "48.48 pF")
    wait_for(lambda: named("Use vírgula nas casas decimais: 48,48"), "the decimal point hint")
    check(enabled(answer), "a hint locked the answer field")
    type_into(answer, "the answer field", "48,48 pF")
    wait_for(lambda: named("CORRETO!!!"), "\"CORRETO!!!\" after Enter")
    wait_for(lambda: named("Solução: Em pF: C1 = 2,7 nF = 2.700 pF"), "the worked solution, read aloud")
    check(text_of(field("Certas de primeira, das respondidas")) == "1 de 1", "the tally should say 1 de 1")
    check(not enabled(answer), "the answer field is still open after a right answer")
    print("Enter judged série 1's first question; the hint, the verdict and the solution were read")

    course.goto(1)
    course.close_box(1)
    check(course.ended() == 0, "closing the main page did not end the program with status 0")


def files_under(folder):
    found = []
    for root, _, names in os.walk(folder):
        found += [os.path.relpath(os.path.join(root, n), folder) for n in names]
    return sorted(found)


def result_sheet(course, source_dir):
    """Twenty questions answered, some right and some wrong; the result sheet
    asked for on the result page, a name typed, saved as PDF through the file
    dialog; the PDF read back. Nothing but the PDF appears in the home folder."""
    plan = {page: (WRONG[page], False) if page in WRONG else (RIGHT[page], True)
            for page in range(19, 39)}
    total = exercises(course, plan)
    course.goto(39)
    course.click(course.find(39, "IMPRIMIR RESULTADO", "push button"), "\"IMPRIMIR RESULTADO\"")
    dialog = wait_for(lambda: (lambda f: f if f is not None and f.name == "Folha de resultado"
                               else None)(course._active_frame()), "the result sheet's dialog")

    def in_dialog(name, role):
        return next((d for d in descendants(dialog) if d.name == name and d.getRoleName() == role
                     and showing(d)), None)

    name = "Luísa Araújo"
    field = in_dialog("Nome", "text")
    check(field is not None, "the dialog has no field \"Nome\"")
    check(in_dialog("Turma", "text") is not None, "the dialog has no field \"Turma\"")
    course.click(field, "the field \"Nome\"")
    wait_for(lambda: states(field).contains(pyatspi.STATE_FOCUSED), "\"Nome\" to take the focus")
    course.type_into_field(field, name, "the field \"Nome\"")
    course.click(in_dialog("SALVAR PDF", "push button"), "\"SALVAR PDF\"")
    wait_for(lambda: (lambda f: f is not None and f.name == "Salvar a folha de resultado")(
        course._active_frame()), "the file dialog")
    # The file dialog proposes the Documents folder and the sheet's name.
    x("key", "Return")
    pdf = os.path.join(course.home, "Documents",
                       f"Capacitores - {name} - {time.strftime('%Y-%m-%d')}.pdf")
    wait_for(lambda: os.path.exists(pdf), f"{pdf} to be written")
    wait_for(lambda: not showing(dialog), "the result sheet's dialog to close")
    course.current = None
    course.activate(39)

    text = subprocess.run(["pdftotext", "-layout", pdf, "-"], check=True, capture_output=True,
                          text=True).stdout
    lines = text.splitlines()
    check(any(re.match(rf"\s*Nome:\s+{name}\s*$", line) for line in lines),
          f"the sheet does not carry the name: {text}")
    check(any(re.match(rf"\s*Acertos: {total} de 20\s*$", line) for line in lines),
          f"the sheet does not say \"Acertos: {total} de 20\": {text}")
    for page in range(19, 39):
        q = page - 18
        given, right = plan[page]
        kind = "V/F" if page <= 23 else "múltipla escolha" if page <= 28 else "cálculo"
        if page <= 23:
            given = given[0]
        given = given.strip()
        verdict = "certa" if right else "errada"
        row = rf"\s*{q}\s+{re.escape(kind)}\s+" + (re.escape(given) + r"\s+" if given else "") \
            + rf"{verdict}\s*$"
        check(any(re.match(row, line) for line in lines),
              f"question {q} is not on the sheet as \"{given}\", {verdict}: {text}")
    print(f"the sheet of {name} reads {total} of 20 and every answer as given")

    course.goto(1)
    course.close_box(1)
    check(course.ended() == 0, "closing the main page did not end the program with status 0")
    written = files_under(course.home)
    check(written == [os.path.relpath(pdf, course.home)],
          f"the program wrote more than the sheet: {written}")
    print("nothing but the sheet was written")
    return name, total, pdf


def teacher(course, source_dir):
    """The result sheet of a run saved as above; then the teacher's window
    opened on the folder it went to. Its table, read through the
    accessibility bus, holds the student's name and total, and the window
    writes nothing, the sheet included."""
    name, total, pdf = result_sheet(course, source_dir)
    before = open(pdf, "rb").read()
    env = dict(os.environ, QT_LINUX_ACCESSIBILITY_ALWAYS_ON="1", HOME=course.home)
    env.pop("QT_QPA_PLATFORM", None)
    for var in ("XDG_CONFIG_HOME", "XDG_DATA_HOME", "XDG_CACHE_HOME", "XDG_STATE_HOME"):
        env.pop(var, None)
    proc = subprocess.Popen([course.program, "--professor", os.path.dirname(pdf)], env=env,
                            stdout=course.log, stderr=subprocess.STDOUT, cwd="/")
    try:
        def find_app():
            check(proc.poll() is None, f"the teacher's window ended with status {proc.returncode}")
            return next((a for a in pyatspi.Registry.getDesktop(0)
                         if a is not None and a.get_process_id() == proc.pid), None)
        app = wait_for(find_app, "the teacher's window on the accessibility bus")
        window = wait_for(lambda: next((w for w in app if w is not None
                                        and w.name == "Capacitores — Professor"), None),
                          "the window \"Capacitores — Professor\"")
        table = wait_for(lambda: next((d for d in descendants(window) if d.name == "Folhas da turma"
                                       and d.getRoleName() == "table"), None), "the class table")

        def rows():
            t = table.queryTable()
            read = [[t.getAccessibleAt(r, c).name for c in range(t.nColumns)]
                    for r in range(t.nRows)]
            return read or None
        got = wait_for(rows, "the class table to fill")
        header = table.queryTable()
        columns = [header.getColumnDescription(c) for c in range(header.nColumns)]
        check(columns[:4] == ["Nome", "Turma", "Data", "Acertos"], f"the table's columns: {columns}")
        check(len(got) == 1, f"the table holds {len(got)} rows, not the one sheet: {got}")
        row = got[0]
        check(row[0] == name and row[3] == str(total) and row[-1] == "",
              f"the table does not hold {name} with {total} right, counted: {row}")
        print(f"the teacher's table holds {name} with {total} right answers")
    finally:
        proc.terminate()
        proc.wait(timeout=PATIENCE)
    check(files_under(course.home) == [os.path.relpath(pdf, course.home)],
          f"the teacher's window wrote files: {files_under(course.home)}")
    check(open(pdf, "rb").read() == before, "the teacher's window changed the sheet")
    print("the teacher's window wrote nothing and left the sheet as it was")


def visible_windows(pid):
    """The program's windows on the screen."""
    found = subprocess.run(["xdotool", "search", "--onlyvisible", "--pid", str(pid)],
                           capture_output=True, text=True).stdout
    return sorted(found.split())


def window_size(xid):
    """The size of an X window, as the window manager placed it."""
    geometry = x("getwindowgeometry", xid)
    w, h = re.search(r"Geometry: (\d+)x(\d+)", geometry).groups()
    return int(w), int(h)


def full_screen(course, source_dir):
    """F11 on the main page; every navigation button clicked where the
    accessibility bus says it is, each page full screen as it comes, its
    buttons as large as the page's scale makes them; then Ctrl+0 and Ctrl++
    size the page in front and the next one."""
    screen = tuple(int(n) for n in x("getdisplaygeometry").split())
    check(screen == (1920, 1080), f"the test display is {screen}, not 1920 x 1080")
    scale = min(screen[0] / 632, screen[1] / 453)

    x("key", "F11")
    wait_for(lambda: window_size(course.xids[1]) == screen, "the main page to fill the screen")
    course.windows_renewed = True

    def full_page(page):
        check(window_size(course.xids[page]) == screen,
              f"Form{page} came up {window_size(course.xids[page])}, not full screen")
        # A button of the bar or the menu, as large as the scale makes it.
        for caption, size in (("INÍCIO", (90, 25)), ("Teoria", (80, 25))):
            button = course.find(page, caption, "push button")
            if button is None:
                continue
            ext = button.queryComponent().getExtents(pyatspi.DESKTOP_COORDS)
            check(abs(ext.width - size[0] * scale) <= 2 and abs(ext.height - size[1] * scale) <= 2,
                  f"\"{caption}\" on Form{page} is {ext.width} x {ext.height} on screen, "
                  f"not {size[0]} x {size[1]} times {scale:.2f}")
            return

    for frm, caption, to in ROUTES:
        if (frm, caption, to) == SAIR:
            continue
        course.goto(frm)
        course.press(frm, caption, to)
        wait_for(lambda: window_size(course.xids[to]) == screen, f"Form{to} to fill the screen")
        full_page(to)
    missing = [r for r in ROUTES if r != SAIR and r not in course.clicked]
    check(not missing, f"buttons never clicked: {missing}")
    print(f"clicked all {len(course.clicked)} navigation buttons, every page full screen")

    # Out of full screen, at 100 %; then one zoom more, for this page and the
    # next one.
    course.goto(3)
    x("key", "Escape")
    # Every page seen comes back beneath the one in front, which keeps the
    # focus however long the others take to be mapped again.
    def settled():
        before = visible_windows(course.proc.pid)
        time.sleep(1)
        return before if before and visible_windows(course.proc.pid) == before else None
    wait_for(settled, "the pages seen to come back out of full screen")
    check(x("getactivewindow") == course.xids[3],
          f"Form3 is not in front out of full screen: \"{x('getwindowname', x('getactivewindow'))}\" is")
    x("key", "ctrl+0")
    wait_for(lambda: window_size(course.xids[3]) == (632, 453), "Form3 back at 100 %")
    x("key", "ctrl+plus")
    wait_for(lambda: window_size(course.xids[3]) == (790, 566), "Form3 at 125 %")
    course.press(3, "SEGUE", 4)
    wait_for(lambda: window_size(course.xids[4]) == (790, 566), "Form4 at 125 % as it comes")
    segue = course.find(4, "SEGUE", "push button")
    ext = segue.queryComponent().getExtents(pyatspi.DESKTOP_COORDS)
    check(abs(ext.width - 90 * 1.25) <= 2, f"\"SEGUE\" on Form4 is {ext.width} wide at 125 %")
    print("Esc, Ctrl+0 and Ctrl++ sized the page in front and the next one")


PREFIXES = {"p": 1e-12, "n": 1e-9, "u": 1e-6, "µ": 1e-6, "m": 1e-3, "": 1, "k": 1e3, "M": 1e6}


def quantity_in(text, unit):
    """The value a read-out states, in the unit without prefix:
    "Tensão: 1,02 kV" is 1020.0 for "V"."""
    found = re.fullmatch(r"[^:]*: (−?[0-9.]+(?:,[0-9]+)?) ([pnuµmkM]?)" + re.escape(unit), text)
    check(found, f"no value in {unit} in \"{text}\"")
    number = float(found.group(1).replace(".", "").replace(",", ".").replace("−", "-"))
    return number * PREFIXES[found.group(2)]


def plate_drag(course, source_dir):
    """The plate capacitor built with the pointer: the battery switched off,
    the top plate dragged up; the distance, the capacitance and the voltage
    read back as a screen reader hears them agree with the plate formula
    and with the charge the plates kept."""
    course.press(1, "Laboratório", 41)
    frame = course.frames[41]

    def read(quantity):
        return next((d.name for d in descendants(frame)
                     if d.name and d.name.startswith(quantity + ": ") and showing(d)), None)

    wait_for(lambda: read("Distância entre as placas") == "Distância entre as placas: 0,10 cm",
             "the glass capacitor of the worked example, 0,10 cm")
    charge = read("Carga")
    held = quantity_in(charge, "C")
    off = course.find(41, "desligada", "radio button")
    check(off is not None, "Form41 shows no switch \"desligada\"")
    course.click(off, "\"desligada\" on Form41")
    wait_for(lambda: read("Bateria") == "Bateria: desligada", "the battery to be off")
    wait_for(lambda: read("Tensão"), "the voltage read out once it is a result")

    drawing = course.find(41, "Desenho do capacitor")
    check(drawing is not None, "Form41 shows no drawing of the capacitor")
    ext = drawing.queryComponent().getExtents(pyatspi.DESKTOP_COORDS)
    # The top plate of the two of 2 cm² at 0,10 cm stands at (150, 80) of
    # the 312 × 236 drawing; dragging it up 40 pixels opens the gap.
    gx = ext.x + round(150 * ext.width / 312)
    gy = ext.y + round(80 * ext.height / 236)
    x("mousemove", str(gx), str(gy))
    wait_for(lambda: x("getmouselocation", "--shell").startswith(f"X={gx}\nY={gy}\n"),
             "the pointer to reach the top plate")
    x("mousedown", "1")
    for step in range(1, 9):
        x("mousemove", str(gx), str(gy - 5 * step))
        time.sleep(0.05)
    x("mouseup", "1")

    wait_for(lambda: read("Distância entre as placas") != "Distância entre as placas: 0,10 cm",
             "the distance to follow the drag")
    distance = quantity_in(read("Distância entre as placas"), "cm")
    check(0.10 < distance <= 0.30, f"dragging the plate up 40 pixels gave d = {distance} cm")
    capacitance = read("Capacitância")
    farads = quantity_in(capacitance, "F")
    expected = 0.0885 * 2 * 8 / distance * 1e-12
    check(abs(farads / expected - 1) < 0.001,
          f"C = {capacitance} at d = {distance} cm; the plate formula gives {expected * 1e12:.4g} pF")
    voltage = read("Tensão")
    volts = quantity_in(voltage, "V")
    check(abs(volts / (held / farads) - 1) < 0.002,
          f"V = {voltage}; the charge kept, {charge}, over C gives {held / farads:.4g} V")
    check(read("Carga") == charge, f"the isolated capacitor's charge changed: {read('Carga')}")
    print(f"the top plate dragged to d = {distance} cm: {capacitance}, {voltage}, {charge} kept")

    course.goto(1)
    course.close_box(1)
    check(course.ended() == 0, "closing the main page did not end the program with status 0")


def net_wm_state(xid):
    """The window's states as the window manager set them."""
    out = subprocess.run(["xprop", "-id", xid, "_NET_WM_STATE"], capture_output=True,
                         text=True).stdout
    return set(re.findall(r"_NET_WM_STATE_\w+", out))


def window_geometry(xid):
    """Where an X window stands on the screen and its size: (x, y, w, h)."""
    out = x("getwindowgeometry", xid)
    px, py = re.search(r"Position: (-?\d+),(-?\d+)", out).groups()
    w, h = re.search(r"Geometry: (\d+)x(\d+)", out).groups()
    return int(px), int(py), int(w), int(h)


def extents(acc):
    ext = acc.queryComponent().getExtents(pyatspi.DESKTOP_COORDS)
    return ext.x, ext.y, ext.width, ext.height


def inside(rect, outer):
    return (rect[0] >= outer[0] and rect[1] >= outer[1]
            and rect[0] + rect[2] <= outer[0] + outer[2] and rect[1] + rect[3] <= outer[1] + outer[3])


def controls_inside(course, page, area):
    """Every button of the page within the area the window fills."""
    buttons = [d for d in descendants(course.frames[page])
               if d.getRoleName() == "push button" and showing(d)]
    check(buttons, f"Form{page} shows no buttons")
    for button in buttons:
        check(inside(extents(button), area),
              f"\"{button.name}\" on Form{page} is at {extents(button)}, outside {area}")


def filling(course, page, area, what):
    """The page in front, full screen over the area, as the window manager
    put it (or, without one, as the course placed it itself)."""
    def done():
        xid = course.xids[page]
        return window_geometry(xid) == area and (
            not course.managed or "_NET_WM_STATE_FULLSCREEN" in net_wm_state(xid))
    wait_for(done, f"Form{page} to fill {what} {area}: it stands at "
             f"{window_geometry(course.xids[page])} with {sorted(net_wm_state(course.xids[page]))}")


# Thirty pages by their buttons: the exercises from the main page to the
# result, then the theory.
WALK = [(1, "Exercícios", 40), (40, "INICIAR", 19),
        *[(n, "SEGUE", n + 1) for n in range(19, 39)],
        (39, "INÍCIO", 1), (1, "Teoria", 3), *[(n, "SEGUE", n + 1) for n in range(3, 9)],
        (9, "INÍCIO", 1)]


def full_screen_walks(course, source_dir):
    """Three walks through thirty pages in full screen, each page full
    screen on arrival; Esc leaves every page at one place with the same page
    in front; four zooms and back leave it where it was; Enter on a focused
    "SEGUE" shows the next page."""
    screen = tuple(int(n) for n in x("getdisplaygeometry").split())
    check(screen == (1920, 1080), f"the test display is {screen}, not 1920 x 1080")
    area = (0, 0) + screen
    x("key", "F11")
    course.windows_renewed = True
    filling(course, 1, area, "the screen")
    for walk in range(3):
        for frm, caption, to in WALK:
            course.press(frm, caption, to)
            filling(course, to, area, "the screen")
    print(f"walked {3 * len(WALK)} pages by their buttons, every one full screen")

    course.press(1, "Teoria", 3)
    course.press(3, "SEGUE", 4)
    x("key", "Escape")

    # One top-left corner and one width for all (Form28 is a pixel shorter
    # than the others by its design), once every page is back.
    seen = len({page for frm, _, to in WALK for page in (frm, to)})

    def one_place():
        windows = visible_windows(course.proc.pid)
        places = {window_geometry(w)[:3] for w in windows}
        return places if len(windows) == seen and len(places) == 1 else None
    try:
        wait_for(one_place, "every page out of full screen at one place")
    except Failure as failure:
        places = sorted((window_geometry(w), x("getwindowname", w))
                        for w in visible_windows(course.proc.pid))
        raise Failure(f"{failure}: they stand at {places}") from None
    check(x("getactivewindow") == course.xids[4], "Form4 is not in front after Esc")
    place = window_geometry(course.xids[4])
    check(place[2:] == (632, 453), f"Form4 is {place[2:]} after Esc, not 632 x 453")
    print(f"after Esc {len(visible_windows(course.proc.pid))} pages stand at {place}, Form4 in front")

    for _ in range(4):
        x("key", "ctrl+plus")
    wait_for(lambda: window_geometry(course.xids[4])[2] > 632, "Form4 to zoom")
    x("key", "ctrl+0")
    wait_for(lambda: window_geometry(course.xids[4]) == place,
             f"Form4 back at {place} after four zooms and Ctrl+0, "
             f"it stands at {window_geometry(course.xids[4])}")
    print("four zooms and Ctrl+0 left the page where it was")

    segue = course.find(4, "SEGUE", "push button")
    check(segue.queryComponent().grabFocus(), "\"SEGUE\" on Form4 did not take the focus")
    wait_for(lambda: states(segue).contains(pyatspi.STATE_FOCUSED), "\"SEGUE\" to take the focus")
    x("key", "Return")
    frame = wait_for(lambda: course._front_is(5), "Form5 after Enter on \"SEGUE\"")
    course._arrived(5, frame)
    print("Enter on a focused \"SEGUE\" showed the next page")
    course.press(5, "INÍCIO", 1)
    course.close_box(1)
    check(course.ended() == 0, "closing the main page did not end the program with status 0")


def stacking():
    """The windows the window manager has mapped, lowest first."""
    out = subprocess.run(["xprop", "-root", "_NET_CLIENT_LIST_STACKING"], capture_output=True,
                         text=True).stdout
    return [int(w, 16) for w in re.findall(r"0x[0-9a-f]+", out)]


def keys_faster(course, source_dir):
    """Space on a focused "SEGUE" and F11 within 30 ms, nine times: the
    page just opened is the one in front, full screen, and the page left
    does not cover it; Esc between the runs brings the window back."""
    screen = tuple(int(n) for n in x("getdisplaygeometry").split())
    check(screen == (1920, 1080), f"the test display is {screen}, not 1920 x 1080")
    area = (0, 0) + screen
    course.press(1, "Teoria", 3)
    course.windows_renewed = True
    for frm in range(3, 12):
        to = frm + 1
        segue = course.find(frm, "SEGUE", "push button")
        check(segue is not None, f"Form{frm} shows no button \"SEGUE\"")
        check(segue.queryComponent().grabFocus(), f"\"SEGUE\" on Form{frm} did not take the focus")
        wait_for(lambda: states(segue).contains(pyatspi.STATE_FOCUSED),
                 f"\"SEGUE\" on Form{frm} to take the focus")
        if frm % 2:
            x("key", "--delay", "20", "space", "F11")
        else:
            # Typed fast: F11 down before Space is let go.
            x("keydown", "space")
            x("key", "F11")
            x("keyup", "space")
        frame = wait_for(lambda: course._front_is(to), f"Form{to} in front after Space and F11 "
                         f"on Form{frm}")
        course._arrived(to, frame)
        filling(course, to, area, "the screen")
        # Settled: nothing changes any more after a moment.
        time.sleep(0.5)
        new, old = int(course.xids[to]), int(course.xids[frm])
        check(x("getactivewindow") == course.xids[to],
              f"run {frm - 2}: \"{x('getwindowname', x('getactivewindow'))}\" is in front, "
              f"not Form{to}")
        check(window_geometry(course.xids[to]) == area
              and "_NET_WM_STATE_FULLSCREEN" in net_wm_state(course.xids[to]),
              f"run {frm - 2}: Form{to} stands at {window_geometry(course.xids[to])} with "
              f"{sorted(net_wm_state(course.xids[to]))}")
        order = stacking()
        check(new in order and (old not in order or order.index(old) < order.index(new)),
              f"run {frm - 2}: Form{frm} covers Form{to}")
        if old in order:
            check("_NET_WM_STATE_FULLSCREEN" not in net_wm_state(course.xids[frm]),
                  f"run {frm - 2}: Form{frm}, the page left, is full screen")
        x("key", "Escape")
        wait_for(lambda: window_size(course.xids[to]) == (632, 453)
                 and x("getactivewindow") == course.xids[to],
                 f"Form{to} back in a window in front after Esc")
    print("nine times Space and F11 within 30 ms: the page opened came full screen in front")
    course.goto(1)
    course.close_box(1)
    check(course.ended() == 0, "closing the main page did not end the program with status 0")


class Display:
    """An X server of the scenario's own: Xvfb, or a server with the dummy
    video driver where monitors are set with RandR."""

    def __init__(self, args, what):
        read, write = os.pipe()
        self.proc = subprocess.Popen(args + ["-displayfd", str(write)], pass_fds=(write,),
                                     stdout=subprocess.DEVNULL, stderr=subprocess.DEVNULL)
        os.close(write)
        number = b""
        end = time.monotonic() + PATIENCE
        while not number.endswith(b"\n") and time.monotonic() < end:
            chunk = os.read(read, 16)
            if not chunk:
                break
            number += chunk
        os.close(read)
        if not number.strip():
            self.stop()
            raise Failure(f"{what} did not start")
        self.name = ":" + number.decode().strip()
        self.wm = None

    def window_manager(self):
        self.wm = subprocess.Popen(["openbox"], stdout=subprocess.DEVNULL, stderr=subprocess.DEVNULL)
        wait_for(lambda: subprocess.run(["wmctrl", "-m"], capture_output=True).returncode == 0,
                 "the window manager")

    def stop(self):
        for proc in (self.wm, self.proc):
            if proc is not None and proc.poll() is None:
                proc.terminate()
                proc.wait()


DUMMY_CONFIG = """
Section "Device"
    Identifier "card"
    Driver "dummy"
    VideoRam 256000
EndSection
Section "Monitor"
    Identifier "monitor"
    HorizSync 5.0 - 1000.0
    VertRefresh 5.0 - 200.0
EndSection
Section "Screen"
    Identifier "screen"
    Device "card"
    Monitor "monitor"
    DefaultDepth 24
    SubSection "Display"
        Depth 24
        Virtual 3200 1080
    EndSubSection
EndSection
"""


def xrandr(*args):
    subprocess.run(["xrandr", *args], check=True, capture_output=True)


def two_monitors(program, scratch):
    """A laptop's screen and a projector as a second monitor: the course
    moved to the projector and put full screen shows every page there, laid
    out for its size; Esc leaves them there; the projector redefined smaller
    during full screen: the page follows it, every button inside."""
    config = os.path.join(scratch, "dummy.conf")
    with open(config, "w", encoding="utf-8") as f:
        f.write(DUMMY_CONFIG)
    display = Display(["Xorg", "-config", config, "-noreset", "-nolisten", "tcp",
                       "-logfile", os.path.join(scratch, "xorg.log")], "the X server (Xorg, dummy)")
    os.environ["DISPLAY"] = display.name
    course = None
    try:
        # One output over both monitors, so that the pointer reaches either.
        xrandr("--newmode", "3200x1080", "300", "3200", "3250", "3300", "3400",
               "1080", "1083", "1088", "1100")
        xrandr("--addmode", "DUMMY0", "3200x1080")
        xrandr("--output", "DUMMY0", "--mode", "3200x1080", "--pos", "0x0")
        xrandr("--setmonitor", "LAPTOP", "1920/508x1080/286+0+0", "DUMMY0")
        xrandr("--setmonitor", "PROJECTOR", "1280/338x1024/271+1920+0", "none")
        display.window_manager()
        projector = (1920, 0, 1280, 1024)
        course = Course(program, "two-monitors")
        x("windowmove", course.xids[1], "2200", "200")
        wait_for(lambda: inside(window_geometry(course.xids[1]), projector),
                 "the main page to stand on the projector")
        x("key", "F11")
        course.windows_renewed = True
        filling(course, 1, projector, "the projector")
        for frm, caption, to in [(1, "Teoria", 3), (3, "SEGUE", 4), (4, "RETORNA", 3)]:
            course.press(frm, caption, to)
            filling(course, to, projector, "the projector")
            controls_inside(course, to, projector)
        print("full screen on the projector: every page shown there, laid out for its size")
        x("key", "Escape")
        wait_for(lambda: len(visible_windows(course.proc.pid)) == 3
                 and all(inside(window_geometry(w), projector)
                         for w in visible_windows(course.proc.pid)),
                 "every page to stay on the projector after Esc")
        print("Esc left every page on the projector")
        x("key", "F11")
        filling(course, 3, projector, "the projector")
        # Redefined at once, as a projector switching to 1024 x 768.
        xrandr("--delmonitor", "PROJECTOR", "--setmonitor", "PROJECTOR", "1024/271x768/203+1920+0",
               "none")
        smaller = (1920, 0, 1024, 768)
        filling(course, 3, smaller, "the projector at 1024 x 768")
        wait_for(lambda: all(inside(extents(d), smaller) for d in descendants(course.frames[3])
                             if d.getRoleName() == "push button" and showing(d)),
                 "every button of Form3 inside the projector's new size")
        controls_inside(course, 3, smaller)
        print("the projector redefined at 1024 x 768: the page followed it, every button inside")
        course.press(3, "INÍCIO", 1)
        course.close_box(1)
        check(course.ended() == 0, "closing the main page did not end the program with status 0")
    except Exception:
        if course is not None:
            print(f"screenshot: {course.screenshot()}")
        raise
    finally:
        if course is not None:
            course.stop()
        display.stop()


def no_window_manager(program, scratch):
    """A kiosk session without a window manager: F11 and --fullscreen fill
    the screen all the same, the main page's buttons all in sight."""
    display = Display(["Xvfb", "-screen", "0", "1920x1080x24", "-nolisten", "tcp", "-noreset"],
                      "the X server (Xvfb)")
    os.environ["DISPLAY"] = display.name
    course = None
    try:
        screen = (0, 0, 1920, 1080)
        course = Course(program, "no-window-manager", managed=False)
        course.windows_renewed = True
        x("key", "F11")
        filling(course, 1, screen, "the screen")
        for caption in ("Laboratório", "Prática", "Sair"):
            button = course.find(1, caption, "push button")
            check(button is not None and inside(extents(button), screen),
                  f"\"{caption}\" is not in sight in full screen")
        controls_inside(course, 1, screen)
        course.press(1, "Teoria", 3)
        filling(course, 3, screen, "the screen")
        controls_inside(course, 3, screen)
        x("key", "Escape")
        wait_for(lambda: window_geometry(course.xids[3])[2:] == (632, 453),
                 "Form3 back at 632 x 453 after Esc")
        print("without a window manager F11 filled the screen and Esc gave the window back")
        course.stop()
        course = Course(program, "no-window-manager", managed=False, args=["--fullscreen"])
        filling(course, 1, screen, "the screen from --fullscreen")
        controls_inside(course, 1, screen)
        print("--fullscreen filled the screen, every button of the main page in sight")
    except Exception:
        if course is not None:
            print(f"screenshot: {course.screenshot()}")
        raise
    finally:
        if course is not None:
            course.stop()
        display.stop()


SCENARIOS = {
    "navigation": navigation,
    "sair": sair,
    "exercises-right": exercises_right,
    "exercises-mixed": exercises_mixed,
    "practice": practice,
    "result-sheet": result_sheet,
    "teacher": teacher,
    "full-screen": full_screen,
    "plate-drag": plate_drag,
    "full-screen-walks": full_screen_walks,
    "keys-faster": keys_faster,
}
# Scenarios on an X server of their own: (what they need, how they run).
OWN_DISPLAY = {
    "two-monitors": (["Xorg", "xrandr", "openbox"], two_monitors),
    "no-window-manager": (["Xvfb"], no_window_manager),
}


def main():
    scenario, program, source_dir = sys.argv[1:4]
    if scenario in OWN_DISPLAY:
        tools, run = OWN_DISPLAY[scenario]
        missing = [t for t in tools if not shutil.which(t)]
        if missing or (scenario == "two-monitors"
                       and not os.path.exists("/usr/lib/xorg/modules/drivers/dummy_drv.so")):
            print("skipped: not installed: " + (", ".join(missing) or
                  "the dummy video driver (Debian: xserver-xorg-video-dummy)"))
            return SKIP
        scratch = tempfile.mkdtemp(prefix=f"capacitores-e2e-{scenario}-")
        try:
            run(program, scratch)
            return 0
        except Exception as failure:
            if not isinstance(failure, Failure):
                traceback.print_exc()
            print(f"FAILED ({scenario}): {failure}")
            return 1
        finally:
            shutil.rmtree(scratch, ignore_errors=True)
    course = None
    home = None
    outcome = 1
    try:
        if scenario in ("result-sheet", "teacher"):
            if not shutil.which("pdftotext"):
                print("skipped: pdftotext is not installed (Debian: poppler-utils)")
                return SKIP
            home = tempfile.mkdtemp(prefix="capacitores-e2e-home-")
            os.mkdir(os.path.join(home, "Documents"))
        course = Course(program, scenario, home)
        course.home = home
        course.program = program
        SCENARIOS[scenario](course, source_dir)
        outcome = 0
    except Exception as failure:  # a broken expectation or a broken test: both leave a screenshot
        if not isinstance(failure, Failure):
            traceback.print_exc()
        print(f"FAILED ({scenario}): {failure}")
        path = course.screenshot() if course else screenshot(scenario)
        print(f"screenshot: {path}")
    finally:
        if home is not None:
            shutil.rmtree(home, ignore_errors=True)
        if course is not None:
            course.stop()
            course.log.close()
            with open(course.log.name, encoding="utf-8", errors="replace") as f:
                findings = [line for line in f if "Sanitizer" in line or "runtime error" in line]
            if findings:
                print(f"sanitizer findings in the program's output ({course.log.name}):")
                sys.stdout.writelines(findings)
                outcome = 1
            elif outcome != 1:
                os.unlink(course.log.name)
            else:
                print(f"program output: {course.log.name}")
    return outcome


def screenshot(scenario):
    path = tempfile.mktemp(prefix=f"capacitores-e2e-{scenario}-", suffix=".png")
    try:
        subprocess.run(["import", "-window", "root", path], capture_output=True)
    except FileNotFoundError:
        return "none (imagemagick's import is not installed)"
    return path


if __name__ == "__main__":
    sys.exit(main())
