"""Reads the running zantpaigow through the desktop accessibility bus.

    a11y_table.py about PID          the About box at start-up
    a11y_table.py table PID WINDOW   the table window (About box closed)
    a11y_table.py round PID          a whole round through the bus alone
    a11y_table.py rounds PID WINDOW N   plays N rounds at $25
    a11y_table.py kept PID N         the statistics and the hand history
                                     windows, once opened, count N rounds

PID is the running program, WINDOW the X id of its table window. "about"
checks that the About box reads as a dialog with its text, the maker's
banner button and an OK button. "table" checks the table before any bet, stakes $25 with the
key "5" (which deals at once), checks the dealt table, and that assistive
tools were told of the tile boxes' new names. "round" needs no X server: it
reads the About box and presses its OK, reads the table, presses Bet $25,
reads the dealt table, presses Done, reads the showdown (the dealer's tiles,
both sides' outcome and the wallet it leaves) and presses Game > Exit.
"rounds" stakes $25 with "5" and ends each round with "d", each time waiting
for the table to offer what comes next. "kept" reads the statistics window's
figures of all sessions and this session, and the outcomes listed in the
Hand History window. Every check polls until it holds or ZANT_A11Y_WAIT
seconds pass; on failure the last reading is printed.
"""

import os
import re
import subprocess
import sys
import time

import pyatspi
from gi.repository import GLib

WAIT = float(os.environ.get("ZANT_A11Y_WAIT", "20"))
TITLE = "ZANT(tm) Pai Gow"
BETS = ["Bet $5", "Bet $10", "Bet $15", "Bet $20", "Bet $25"]
MAX_NODES = 2000


class Node:
    """One element as read at one moment."""

    def __init__(self, acc):
        self.acc = acc
        self.role = acc.getRoleName()
        self.name = acc.name or ""
        self.description = acc.description or ""
        states = acc.getState()
        self.enabled = states.contains(pyatspi.STATE_ENABLED)
        self.checked = states.contains(pyatspi.STATE_CHECKED)
        # A label reads as its name; where it offers its text too, the two agree.
        self.text = None
        if self.role == "label":
            try:
                text = acc.queryText()
                self.text = text.getText(0, text.characterCount)
            except NotImplementedError:
                self.text = None

    def __repr__(self):
        flags = ("enabled " if self.enabled else "") + ("checked" if self.checked else "")
        return f"[{self.role}] {self.name!r} {self.description!r} text={self.text!r} {flags}"


def pump():
    context = GLib.MainContext.default()
    while context.iteration(False):
        pass


def application(pid):
    desktop = pyatspi.Registry.getDesktop(0)
    for i in range(desktop.childCount):
        app = desktop.getChildAtIndex(i)
        try:
            if app is not None and app.get_process_id() == pid:
                return app
        except Exception:  # an application that left meanwhile
            continue
    return None


def read_tree(pid, title=TITLE):
    """All elements of the program's window of that name, or None before it shows."""
    app = application(pid)
    if app is None:
        return None
    frame = None
    for i in range(app.childCount):
        child = app.getChildAtIndex(i)
        if child is not None and child.name == title:
            frame = child
    if frame is None:
        return None
    nodes, stack = [], [frame]
    while stack and len(nodes) < MAX_NODES:
        acc = stack.pop()
        nodes.append(Node(acc))
        for i in range(acc.childCount):
            child = acc.getChildAtIndex(i)
            if child is not None:
                stack.append(child)
    return nodes


def find(nodes, role, name):
    return [n for n in nodes if n.role == role and n.name == name]


def one(nodes, role, name, problems):
    found = find(nodes, role, name)
    if len(found) != 1:
        problems.append(f"{len(found)} elements [{role}] {name!r}, not one")
        return None
    return found[0]


def tile_boxes(nodes, side):
    """The four tile boxes of a side, by their place in the name."""
    boxes = {}
    for n in nodes:
        m = re.fullmatch(rf"{side} tile ([1-4]): (.*)", n.name)
        if m and n.role == "image":
            boxes.setdefault(int(m.group(1)), []).append((m.group(2), n))
    return boxes


def check_wallet(nodes, line, problems):
    wallet = find(nodes, "label", line)
    if len(wallet) != 1:
        problems.append(f"{len(wallet)} labels read {line!r}, not one")
    elif wallet[0].text is not None and wallet[0].text != line:
        problems.append(f"the wallet line's text is {wallet[0].text!r}")


def check_buttons(nodes, expected, problems):
    for name, enabled in expected.items():
        button = one(nodes, "push button", name, problems)
        if button is not None and button.enabled != enabled:
            problems.append(f"button {name!r} is {'en' if button.enabled else 'dis'}abled")


def check_side_down(nodes, side, problems):
    boxes = tile_boxes(nodes, side)
    for place in range(1, 5):
        shown = boxes.get(place, [])
        if [s for s, _ in shown] != ["face down"]:
            problems.append(f"{side} tile {place} reads {[s for s, _ in shown]}, not face down")
        elif shown[0][1].description:
            problems.append(f"face-down {side} tile {place} is described {shown[0][1].description!r}")


def check_betting(nodes):
    problems = []
    check_wallet(nodes, "Wallet: $500   Bet: $0", problems)
    check_buttons(nodes, {**{b: True for b in BETS}, "Deal": False, "Arrange": False, "Done": False},
                  problems)
    for item in ("Tile Rank", "Ranking Tips"):
        entry = one(nodes, "menu item", item, problems)
        if entry is not None and not entry.checked:
            problems.append(f"View > {item} is not checked")
    check_side_down(nodes, "Player", problems)
    check_side_down(nodes, "Dealer", problems)
    return problems


def check_dealt(nodes):
    problems = []
    check_wallet(nodes, "Wallet: $475   Bet: $25", problems)
    check_buttons(nodes, {**{b: False for b in BETS}, "Deal": False, "Arrange": True, "Done": True},
                  problems)
    boxes = tile_boxes(nodes, "Player")
    hands = {}
    for place in range(1, 5):
        shown = boxes.get(place, [])
        if len(shown) != 1 or not re.fullmatch(r"[1-6]/[1-6]", shown[0][0]):
            problems.append(f"Player tile {place} reads {[s for s, _ in shown]}, not one tile")
            continue
        description = shown[0][1].description
        if " makes " not in description:
            problems.append(f"Player tile {place} is described {description!r}")
        hands.setdefault((place - 1) // 2, set()).add(description)
    for hand, descriptions in hands.items():
        if len(descriptions) != 1:
            problems.append(f"the tiles of hand {hand + 1} are described apart: {descriptions}")
    check_side_down(nodes, "Dealer", problems)
    return problems, boxes


# The stake of $25 left $475 in the wallet: a win gives it back with $24
# more, a push gives it back, a loss nothing; the dealer's line says the
# opposite of the player's.
SETTLED = {"WINNER": ("Lose", 475 + 25 + 24), "PUSH": ("Push", 475 + 25), "LOSE": ("Winner", 475)}


def check_showdown(nodes):
    problems = []
    check_buttons(nodes, {**{b: True for b in BETS}, "Deal": False, "Arrange": False, "Done": False},
                  problems)
    boxes = tile_boxes(nodes, "Dealer")
    hands = {}
    for place in range(1, 5):
        shown = boxes.get(place, [])
        if len(shown) != 1 or not re.fullmatch(r"[1-6]/[1-6]", shown[0][0]):
            problems.append(f"Dealer tile {place} reads {[s for s, _ in shown]}, not one tile")
            continue
        hands.setdefault((place - 1) // 2, set()).add(shown[0][1].description)
    for hand, descriptions in hands.items():
        if len(descriptions) != 1 or not next(iter(descriptions)):
            problems.append(f"the dealer's tiles of hand {hand + 1} are described {descriptions}")
    player = [n.name for n in nodes if n.role == "label" and n.name.startswith("Player has ")]
    dealer = [n.name for n in nodes if n.role == "label" and n.name.startswith("Dealer has ")]
    if len(player) != 1 or len(dealer) != 1:
        problems.append(f"the hands read {player} and {dealer}, not one line a side")
        return problems, None
    word = player[0].rsplit(" - ", 1)[-1]
    if word not in SETTLED:
        problems.append(f"the player's line {player[0]!r} ends in no outcome")
        return problems, None
    dealer_word, wallet = SETTLED[word]
    if not dealer[0].endswith(f" - {dealer_word}"):
        problems.append(f"the player's line {player[0]!r} and the dealer's {dealer[0]!r} disagree")
    check_wallet(nodes, f"Wallet: ${wallet}   Bet: $0", problems)
    return problems, f"{player[0]!r}, {dealer[0]!r}"


def check_about(nodes):
    problems = []
    dialog = nodes[0]
    if dialog.role != "dialog":
        problems.append(f"the About box reads as a {dialog.role}")
    if not dialog.description.startswith(f"{TITLE} v") or "Velmora" not in dialog.description:
        problems.append(f"the About box is described {dialog.description!r}")
    one(nodes, "push button", "Velmora, L.L.C.", problems)
    one(nodes, "push button", "OK", problems)
    return problems


def await_state(pid, what, check, title=TITLE):
    deadline = time.monotonic() + WAIT
    nodes, problems = None, [f"no window {title!r} appeared on the accessibility bus"]
    while True:
        pump()
        try:
            nodes = read_tree(pid, title)
        except Exception as error:  # the tree changed while it was read
            nodes, problems = None, [f"reading failed: {error}"]
        if nodes is not None:
            result = check(nodes)
            problems = result[0] if isinstance(result, tuple) else result
            if not problems:
                return nodes, result
        if time.monotonic() > deadline:
            print(f"FAIL: within {WAIT:.0f}s {title!r} never read as {what}:", file=sys.stderr)
            for p in problems:
                print("  " + p, file=sys.stderr)
            for n in nodes or []:
                print("    " + repr(n), file=sys.stderr)
            sys.exit(1)
        time.sleep(0.1)


def about(pid):
    started = time.monotonic()
    await_state(pid, "the About box", check_about, f"About {TITLE}")
    print(f"about: read in {time.monotonic() - started:.2f}s")


def press(pid, role, name, title=TITLE):
    """Does the element's Press action, as a screen reader's user does."""
    nodes = read_tree(pid, title) or []
    found = find(nodes, role, name)
    if len(found) != 1:
        print(f"FAIL: {len(found)} elements [{role}] {name!r} in {title!r}, not one", file=sys.stderr)
        sys.exit(1)
    actions = found[0].acc.queryAction()
    names = [actions.getName(i) for i in range(actions.nActions)]
    if "Press" not in names:
        print(f"FAIL: [{role}] {name!r} offers {names}, not Press", file=sys.stderr)
        sys.exit(1)
    actions.doAction(names.index("Press"))


def table(pid, stake):
    started = time.monotonic()

    # Tile boxes whose names changed, as the program announces them.
    renamed = set()

    def on_name(event):
        if event.source is not None and (event.source.name or "").startswith("Player tile"):
            renamed.add(event.source.name)

    pyatspi.Registry.registerEventListener(on_name, "object:property-change:accessible-name")

    await_state(pid, "before any bet", check_betting)
    print(f"betting: read in {time.monotonic() - started:.2f}s")

    stake()
    _, (_, boxes) = await_state(pid, "dealt", check_dealt)
    tiles = [boxes[p][0][0] for p in range(1, 5)]
    print(f"dealt: player tiles {' '.join(tiles)}; "
          f"{boxes[1][0][1].description!r}, {boxes[3][0][1].description!r}")

    deadline = time.monotonic() + WAIT
    while not any(re.fullmatch(r"Player tile [1-4]: [1-6]/[1-6]", n) for n in renamed):
        if time.monotonic() > deadline:
            print(f"FAIL: no name change of a player's tile was announced; saw {sorted(renamed)}",
                  file=sys.stderr)
            sys.exit(1)
        pump()
        time.sleep(0.05)
    print(f"announced: {len(renamed)} name changes of the player's tiles")
    pyatspi.Registry.deregisterEventListener(on_name, "object:property-change:accessible-name")


def play_round(pid):
    about(pid)
    press(pid, "push button", "OK", f"About {TITLE}")
    table(pid, lambda: press(pid, "push button", "Bet $25"))
    started = time.monotonic()
    press(pid, "push button", "Done")
    _, (_, outcome) = await_state(pid, "the showdown", check_showdown)
    print(f"showdown: read in {time.monotonic() - started:.2f}s; {outcome}")
    # Game > Exit: the program may be gone before it answers.
    try:
        press(pid, "menu item", "Exit")
    except Exception as error:
        print(f"Exit pressed; the program left without answering ({error})")


def check_round_dealt(nodes):
    problems = []
    check_buttons(nodes, {**{b: False for b in BETS}, "Arrange": True, "Done": True}, problems)
    return problems


def check_round_settled(nodes):
    problems = []
    check_buttons(nodes, {"Bet $25": True, "Arrange": False, "Done": False}, problems)
    return problems


def rounds(pid, window, count):
    for played in range(1, count + 1):
        subprocess.run(["xdotool", "windowfocus", "--sync", window, "key", "5"], check=True)
        await_state(pid, f"dealt in round {played}", check_round_dealt)
        subprocess.run(["xdotool", "windowfocus", "--sync", window, "key", "d"], check=True)
        nodes, _ = await_state(pid, f"settled in round {played}", check_round_settled)
        wallet = [n.name for n in nodes if n.name.startswith("Wallet: ")]
        print(f"round {played}: {wallet}")


def figure(nodes, description):
    return [n.name for n in nodes if n.role == "label" and n.description == description]


def check_statistics(count):
    def check(nodes):
        problems = []
        for description, expected in (("Rounds played, all sessions", str(count)), ("Rounds played", "0")):
            shown = figure(nodes, description)
            if shown != [expected]:
                problems.append(f"{description!r} reads {shown}, not {expected!r}")
        # The charts come from a plugin the program loads with the window.
        tabs = {n.name for n in nodes if n.role == "page tab"}
        charts = {"Wallet", "Best Pairing", "Given Away"}
        if not charts <= tabs:
            problems.append(f"the chart tabs {sorted(charts - tabs)} are missing from {sorted(tabs)}")
        return problems
    return check


OUTCOMES = {"Won", "Push", "Lost"}


def check_history(count):
    def check(nodes):
        listed = [n for n in nodes if n.name in OUTCOMES and n.role in ("tree item", "table cell")]
        if len(listed) != count:
            return [f"{len(listed)} rounds listed, not {count}: {listed}"]
        return []
    return check


def kept(pid, count):
    await_state(pid, f"{count} rounds of all sessions", check_statistics(count), f"{TITLE} Statistics")
    print(f"statistics: {count} rounds of all sessions, none this session")
    await_state(pid, f"{count} rounds listed", check_history(count), "Hand History")
    print(f"history: {count} rounds listed")


if __name__ == "__main__":
    if sys.argv[1:2] == ["about"] and len(sys.argv) == 3:
        about(int(sys.argv[2]))
    elif sys.argv[1:2] == ["table"] and len(sys.argv) == 4:
        window = sys.argv[3]
        table(int(sys.argv[2]),
              lambda: subprocess.run(["xdotool", "windowfocus", "--sync", window, "key", "5"], check=True))
    elif sys.argv[1:2] == ["round"] and len(sys.argv) == 3:
        play_round(int(sys.argv[2]))
    elif sys.argv[1:2] == ["rounds"] and len(sys.argv) == 5:
        rounds(int(sys.argv[2]), sys.argv[3], int(sys.argv[4]))
    elif sys.argv[1:2] == ["kept"] and len(sys.argv) == 4:
        kept(int(sys.argv[2]), int(sys.argv[3]))
    else:
        sys.exit(__doc__)
