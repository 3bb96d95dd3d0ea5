#!/usr/bin/env python3
"""The game's command line, run for real: each row's arguments with a display
(the virtual one this runs under) and without one (DISPLAY and
WAYLAND_DISPLAY unset).

    zantpaigow_command_line.py PROGRAM VERSION

Help, version and every refused command line must answer the same with or
without a display, end by themselves (the game's window would keep it
running) and never reach the display check; a command line the game accepts
opens the table with a display and meets the no-display message without.
"""
import os
import re
import subprocess
import sys
import tempfile

SKIP = 77
WAIT = 20  # seconds allowed for the program to answer or a window to show

program, version = sys.argv[1], sys.argv[2]

HELP = re.compile(r"\AUsage: zantpaigow \[options\]\n.*Pai Gow.*\n\nOptions:\n"
                  r"(?=.*--deal <N>)(?=.*--lang <CODE>)(?=.*--second-copy)", re.S)
VERSION = re.compile(r"\Azantpaigow " + re.escape(version) + r"\n\Z")
USAGE = r"\nUsage: zantpaigow \[options\]\n"
NOTHING = re.compile(r"\A\Z")


def refused(first_line, with_usage):
    return re.compile(r"\Azantpaigow: " + first_line + r"\n" + (USAGE if with_usage else r"\Z"), re.S)


RANGE = r"--deal {}: [^\n]*1 to 999999999[^\n]*"
LANGUAGES = r"--lang {}: [^\n]*\ben\b[^\n]*\bzh_TW\b[^\n]*\bzh_CN\b[^\n]*"

# (arguments, status, standard output, standard error); None as the status
# is a command line the game accepts.
ROWS = [
    (["--help"], 0, HELP, NOTHING),
    (["-h"], 0, HELP, NOTHING),
    (["-?"], 0, HELP, NOTHING),
    (["--deal", "5", "--help"], 0, HELP, NOTHING),
    (["--version"], 0, VERSION, NOTHING),
    (["-v"], 0, VERSION, NOTHING),
    (["--lang", "zh_TW", "--help"], 0, re.compile(r"\A用法：zantpaigow (?=.*顯示這份說明後結束)(?=.*--deal <N> +從 <N> 號牌局開始)", re.S), NOTHING),
    (["--lang=zh_CN", "-h"], 0, re.compile(r"\A用法：zantpaigow (?=.*显示本帮助后退出)(?=.*--deal <N> +从 <N> 号牌局开始)", re.S), NOTHING),
    (["--deal"], 2, NOTHING, refused(r"--deal needs a deal number from 1 to 999999999", False)),
    (["--deal", "abc"], 2, NOTHING, refused(RANGE.format("abc"), False)),
    (["--deal", "-5"], 2, NOTHING, refused(RANGE.format("-5"), False)),
    (["--deal=0"], 2, NOTHING, refused(RANGE.format("0"), False)),
    (["--deal", "1000000000"], 2, NOTHING, refused(RANGE.format("1000000000"), False)),
    (["--deal="], 2, NOTHING, refused(RANGE.format(""), False)),
    (["--deal", "7", "--deal", "x7"], 2, NOTHING, refused(RANGE.format("x7"), False)),
    (["--lang", "xx"], 2, NOTHING, refused(LANGUAGES.format("xx"), False)),
    (["--lang=fr"], 2, NOTHING, refused(LANGUAGES.format("fr"), False)),
    (["--lang"], 2, NOTHING, refused(r"[^\n]*'--lang'[^\n]*", True)),
    (["--bogus"], 2, NOTHING, refused(r"[^\n]*'bogus'[^\n]*", True)),
    (["-x"], 2, NOTHING, refused(r"[^\n]*'x'[^\n]*", True)),
    (["--deal", "5", "extra"], 2, NOTHING, refused(r"unexpected argument 'extra'", True)),
    (["extra"], 2, NOTHING, refused(r"unexpected argument 'extra'", True)),
    (["--deal", "5"], None, None, None),
    (["--deal=000000042"], None, None, None),
    (["--lang", "zh_HK"], None, None, None),
    (["--lang=en_GB", "--deal", "999999999"], None, None, None),
    (["-platform", "xcb", "--lang", "zh_CN"], None, None, None),
    (["--second-copy"], None, None, None),
]

NO_DISPLAY = refused(r"no display \(DISPLAY and WAYLAND_DISPLAY are unset\); run it [^\n]*xvfb-run[^\n]*", False)


def environment(display, home):
    env = dict(os.environ, XDG_CONFIG_HOME=os.path.join(home, "config"), XDG_DATA_HOME=os.path.join(home, "data"),
               XDG_RUNTIME_DIR=home,
               LANG="C.UTF-8", LC_ALL="C.UTF-8", LANGUAGE="")
    env.pop("QT_QPA_PLATFORM", None)
    env.pop("XDG_SESSION_TYPE", None)
    env.pop("WAYLAND_DISPLAY", None)
    if not display:
        env.pop("DISPLAY", None)
    return env


def window_of(pid, env):
    """A visible window of process `pid` within WAIT seconds, else None."""
    try:
        found = subprocess.run(["xdotool", "search", "--sync", "--onlyvisible", "--pid", str(pid)],
                               env=env, capture_output=True, text=True, timeout=WAIT)
        return found.stdout.split()[0] if found.stdout.split() else None
    except subprocess.TimeoutExpired:
        return None


def check(arguments, display, status, stdout_form, stderr_form, home):
    """The row's faults, if any."""
    env = environment(display, home)
    where = "with a display" if display else "without a display"
    label = f"zantpaigow {' '.join(arguments) or '(nothing)'} {where}"
    accepted = status is None
    if accepted and not display:
        status, stdout_form, stderr_form = 2, NOTHING, NO_DISPLAY
    if accepted and display:
        process = subprocess.Popen([program, *arguments], env=env, stdout=subprocess.PIPE,
                                   stderr=subprocess.PIPE, text=True)
        window = window_of(process.pid, env)
        process.terminate()
        out, err = process.communicate(timeout=WAIT)
        if window is None:
            return [f"{label}: no window of the game appeared within {WAIT}s (status {process.returncode}, "
                    f"error stream {err!r})"]
        if err.strip():
            return [f"{label}: the game opened but wrote {err!r}"]
        return []
    try:
        run = subprocess.run([program, *arguments], env=env, capture_output=True, text=True, timeout=WAIT)
    except subprocess.TimeoutExpired:
        return [f"{label}: still running after {WAIT}s: it opened the game instead of answering"]
    faults = []
    if run.returncode != status:
        faults.append(f"{label}: status {run.returncode}, not {status}")
    if not stdout_form.search(run.stdout):
        faults.append(f"{label}: standard output {run.stdout!r} is not /{stdout_form.pattern}/")
    if not stderr_form.search(run.stderr):
        faults.append(f"{label}: standard error {run.stderr!r} is not /{stderr_form.pattern}/")
    return faults


def main():
    if not os.environ.get("DISPLAY"):
        print("SKIP: run it under a virtual display (xvfb-run)")
        return SKIP
    faults = []
    with tempfile.TemporaryDirectory() as home:
        for arguments, status, stdout_form, stderr_form in ROWS:
            for display in (True, False):
                found = check(arguments, display, status, stdout_form, stderr_form, home)
                faults += found
                print(("FAIL: " if found else "PASS: ") + f"{arguments} {'with' if display else 'without'} a display")
    for fault in faults:
        print("FAIL:", fault, file=sys.stderr)
    return 1 if faults else 0


sys.exit(main())
