"""Runs the table of calls (calls.txt) through the Python module and prints
the transcript that the C and C++ run printed: the same statuses, pieces and
pixel fingerprints. A refusal Python makes itself before the library is
called (a ValueError that is no ZantCardError) stands for the library's
ZANT_StatusBadArgument, which the C function gives for the same values.

    python3 layers.py calls.txt
"""
import array
import sys

import zantcard

SIDE = 300


def fingerprint(pixels):
    value = 1469598103934665603
    for byte in pixels.tobytes():
        value = ((value ^ byte) * 1099511628211) & 0xFFFFFFFFFFFFFFFF
    return "%016x" % value


def parse(text):
    verb, *tokens = text.split()
    numbers, words, clip, premultiplied = [], [], None, False
    i = 0
    while i < len(tokens):
        token = tokens[i]
        if token == "clip":
            clip = tuple(int(t) for t in tokens[i + 1:i + 5])
            i += 5
            continue
        if token == "premultiplied":
            premultiplied = True
        elif token.lstrip("-").isdigit():
            numbers.append(int(token))
        else:
            words.append(token)
        i += 1
    return verb, numbers, words, clip, premultiplied


def main(path):
    shoe = zantcard.Shoe()
    pixels = array.array("I", [0xFF0B6623]) * (SIDE * SIDE)
    surface = zantcard.Surface(pixels, SIDE, SIDE)
    deck = 0
    dealt = None
    for text in open(path, encoding="utf-8").read().splitlines():
        if not text or text.startswith("#"):
            continue
        verb, n, words, clip, premultiplied = parse(text)
        rest = ""
        try:
            if verb == "seed":
                shoe.seed(n[0])
            elif verb == "add_standard_deck":
                shoe.add_standard_deck(n[0])
            elif verb == "add_standard_dominoes":
                shoe.add_standard_dominoes(n[0])
            elif verb == "add_chinese_dominoes":
                shoe.add_chinese_dominoes()
            elif verb == "add_deck":
                deck = shoe.add_deck()
            elif verb == "add_card":
                shoe.add_card(deck + n[0], n[1], n[2], words[0], words[1])
            elif verb == "shuffle":
                shoe.shuffle()
            elif verb == "empty":
                shoe.empty()
            elif verb == "count":
                rest = "%d %d %d %d" % (shoe.total_decks, shoe.total_cards, shoe.cards_dealt, shoe.cards_remaining)
            elif verb == "deal":
                dealt = shoe.deal_card()
                rest = "%d %d %d %s %s" % ((dealt.kind,) + tuple(dealt))
            else:
                x, y, orientation, width = n[-4:]
                surface.premultiplied = premultiplied
                try:
                    place = dict(orientation=orientation, size=width, clip=clip)
                    if verb == "dealt":
                        draw = {"card": surface.draw_card, "domino": surface.draw_domino,
                                "chinese": surface.draw_chinese_domino}[words[0]]
                        draw(dealt, x, y, **place)
                    elif verb == "card":
                        surface.draw_card(n[0], n[1], x, y, **place)
                    elif verb == "backing":
                        surface.draw_card_backing(n[0], x, y, **place)
                    elif verb == "domino":
                        surface.draw_domino(n[0], n[1], x, y, **place)
                    elif verb == "chinese":
                        surface.draw_chinese_domino(n[0], n[1], x, y, **place)
                    elif verb == "domino_backing":
                        surface.draw_domino_backing(x, y, **place)
                finally:
                    rest = fingerprint(pixels)
            status = 0
        except zantcard.ZantCardError as error:
            status = int(error.status)
        except ValueError:
            status = int(zantcard.Status.BAD_ARGUMENT)
        print("%s => %d%s" % (text, status, " " + rest if rest else ""))
    shoe.close()


if __name__ == "__main__":
    main(sys.argv[1])
