"""The zantcard module against the built library: versions, status texts,
seeded deals checked against the Chinese set as the rules list it, and
drawing onto a bytearray."""

import collections
import ctypes
import os
import re
import struct
import sys

import pytest

import zantcard
from zantcard import Orientation, Status, lib

# The 32 Chinese dominoes: eleven tiles twice, ten once (lower half first).
CHINESE_SET = collections.Counter(
    [(1, 1), (2, 2), (1, 3), (3, 3), (4, 4), (1, 5), (5, 5), (1, 6), (4, 6), (5, 6), (6, 6)] * 2
    + [(1, 2), (1, 4), (2, 3), (2, 4), (2, 5), (2, 6), (3, 4), (3, 5), (3, 6), (4, 5)])


@pytest.fixture(autouse=True)
def empty_shoe():
    lib.ZANT_EmptyShoe()
    yield
    lib.ZANT_SeedShoe(0)
    lib.ZANT_EmptyShoe()


def test_version_and_status_texts():
    assert zantcard.version() == (2, 1, 0)
    texts = {zantcard.status_text(status) for status in Status}
    assert len(texts) == len(Status) and "unknown status" not in texts
    assert zantcard.status_text(Status.OK) == "success"
    for unknown in (1, -1, -15, 32767, -32768):
        assert zantcard.status_text(unknown) == "unknown status"
    with pytest.raises(zantcard.ZantCardError) as raised:
        zantcard.check(lib.ZANT_Shuffle())  # no decks
    assert raised.value.status == Status.NO_PIECES
    assert "no pieces" in str(raised.value)


def deal_out():
    pieces = []
    while lib.ZANT_CardsRemaining() > 0:
        pieces.append(zantcard.deal())
    return pieces


def test_seeded_deals_repeat_and_hold_the_whole_set():
    def seeded(seed):
        lib.ZANT_EmptyShoe()
        assert lib.ZANT_AddChineseDominoesToShoe() == Status.OK
        lib.ZANT_SeedShoe(seed)
        assert lib.ZANT_Shuffle() == Status.OK
        return deal_out()

    first = seeded(99)
    assert len(first) == 32
    assert collections.Counter(tuple(sorted(p)) for p in first) == CHINESE_SET
    assert seeded(99) == first
    assert seeded(100) != first
    with pytest.raises(zantcard.ZantCardError):
        zantcard.deal()


def test_results_are_sixteen_bit_and_names_come_back():
    assert lib.ZANT_AddStandardDeckToShoe(32715) == Status.OK
    assert lib.ZANT_TotalCards() == 32767
    assert lib.ZANT_AddStandardDeckToShoe(0) == Status.NO_ROOM  # -14, not 65522
    lib.ZANT_EmptyShoe()
    assert lib.ZANT_AddDeck(0) == Status.OK
    handle = lib.ZANT_GetDeckHandle(0)
    assert lib.ZANT_AddCard(handle, 12, None, 3, None) == Status.OK
    assert lib.ZANT_AddCard(handle, 1, b"Eins", 2, b"Kreuz") == Status.OK
    assert zantcard.deal_names() == (12, "Queen", 3, "Hearts")
    assert zantcard.deal_names(4) == (1, "Ein", 2, "Kre")


def test_pixel_words_are_native_bgra_bytes():
    word = zantcard.pixel(0x11, 0x22, 0x33, 0x44)
    assert word == 0x44112233
    assert zantcard.channels(word) == (0x11, 0x22, 0x33, 0x44)
    if sys.byteorder == "little":
        assert struct.pack("=I", word) == bytes([0x33, 0x22, 0x11, 0x44])


def draw_card(rank, suit, width, height, stride_words, background):
    pixels = bytearray(struct.pack("=I", background) * (stride_words * height))
    surface = zantcard.Surface.over(pixels, width, height, stride=stride_words * 4)
    assert lib.ZANT_DrawCard(rank, suit, surface, 2, 2, Orientation.UPRIGHT) == Status.OK
    words = struct.unpack("=%dI" % (stride_words * height), pixels)
    return [words[y * stride_words:y * stride_words + width] for y in range(height)]


def test_draws_a_card_onto_a_bytearray():
    width, height = zantcard.CARD_WIDTH + 4, zantcard.CARD_HEIGHT + 4
    green = zantcard.pixel(0, 128, 0)
    rows = draw_card(1, 1, width, height, width, green)

    # The two-pixel margin round the card and the card's corner pixel keep
    # the table; most of the card is drawn over it.
    for y in range(height):
        for x in range(width):
            if x < 2 or y < 2 or x >= width - 2 or y >= height - 2:
                assert rows[y][x] == green, (x, y)
    assert rows[2][2] == green
    drawn = sum(1 for row in rows for word in row if word != green)
    assert drawn > zantcard.CARD_WIDTH * zantcard.CARD_HEIGHT * 3 // 4

    # Rows padded to a longer stride give the same picture; another card
    # gives another.
    assert draw_card(1, 1, width, height, width + 5, green) == rows
    assert draw_card(13, 3, width, height, width, green) != rows


def test_every_export_of_the_header_is_declared():
    # Undeclared, ctypes would pass a surface by value and read a 16-bit
    # status as a 32-bit int.
    with open(os.environ["ZANTCARD_HEADER"], encoding="utf-8") as header:
        exports = set(re.findall(r"ZANT_API\s[^(]*?\b(ZANT_\w+)\(", header.read()))
    assert len(exports) > 20
    assert exports == set(zantcard._EXPORTS)


def test_draws_at_twice_the_size_and_off_the_edge():
    width = height = 8
    pixels = bytearray(width * height * 4)
    surface = zantcard.Surface.over(pixels, width, height)
    # A domino backing half off the top-left corner still reaches the surface.
    assert lib.ZANT_DrawDominoBackingAt(surface, -30, -30, Orientation.UPRIGHT, 2) == Status.OK
    assert pixels != bytearray(width * height * 4)
    assert lib.ZANT_DrawCardAt(1, 1, surface, 0, 0, Orientation.UPRIGHT, 4) == Status.OK
    assert lib.ZANT_DrawCardAt(1, 1, surface, 0, 0, Orientation.UPRIGHT, 5) == Status.BAD_ARGUMENT
    assert lib.ZANT_DrawChineseDominoAt(1, 1, None, 0, 0, Orientation.UPRIGHT, 1) == Status.NULL_ARGUMENT


def test_surfaces_that_cannot_be_drawn_on_are_refused():
    pixels = bytearray(64 * 4)
    assert lib.ZANT_DrawDominoBacking(None, 0, 0, 0) == Status.NULL_ARGUMENT
    odd_stride = zantcard.Surface.over(pixels, 8, 8, stride=30)
    assert lib.ZANT_DrawCardBacking(0, odd_stride, 0, 0, 0) == Status.BAD_ARGUMENT
    empty = zantcard.Surface.over(bytearray(), 0, 0)
    assert lib.ZANT_DrawCard(1, 1, empty, 0, 0, 0) == Status.BAD_ARGUMENT
    assert pixels == bytearray(64 * 4)
    with pytest.raises(ValueError):
        zantcard.Surface.over(bytearray(10), 8, 8)


def test_draws_at_any_width_premultiplied_and_clipped():
    width, height = 90, 130
    transparent = bytearray(width * height * 4)
    surface = zantcard.Surface.over(transparent, width, height)
    options = zantcard.DrawOptions.make(premultiplied=True)
    assert lib.ZANT_DrawCardSized(1, 1, surface, 0, 0, Orientation.UPRIGHT, 88, options) == Status.OK
    assert zantcard.card_height_for(88) == 119
    words = struct.unpack("=%dI" % (width * height), transparent)
    # The corner stays transparent, the soft border is part see-through.
    assert words[0] == 0
    assert 0 < zantcard.channels(words[60 * width])[3] < 255
    assert words[119 * width + 10] == 0  # below the card

    # A clip keeps the drawing inside it; no options at all is the default.
    pixels = bytearray(width * height * 4)
    surface = zantcard.Surface.over(pixels, width, height)
    clip = zantcard.DrawOptions.make(clip=(0, 0, width, 10))
    assert lib.ZANT_DrawDominoBackingSized(surface, 0, 0, Orientation.UPRIGHT, 62, clip) == Status.OK
    assert pixels[width * 10 * 4:] == bytearray(len(pixels) - width * 10 * 4)
    assert lib.ZANT_DrawDominoSized(6, 6, surface, 0, 0, Orientation.UPRIGHT, 62, None) == Status.OK
    assert pixels[width * 10 * 4:] != bytearray(len(pixels) - width * 10 * 4)


def test_sized_drawings_check_their_arguments():
    pixels = bytearray(64 * 4)
    surface = zantcard.Surface.over(pixels, 8, 8)
    assert lib.ZANT_DrawChineseDominoSized(1, 1, None, 0, 0, 0, 50, None) == Status.NULL_ARGUMENT
    assert lib.ZANT_DrawChineseDominoSized(1, 1, surface, 0, 0, 0, 49, None) == Status.BAD_ARGUMENT
    assert lib.ZANT_DrawCardBackingSized(0, surface, 0, 0, 0, 285, None) == Status.BAD_ARGUMENT
    unknown = zantcard.DrawOptions(8, 0, 0, 0, 0)
    assert lib.ZANT_DrawCardSized(1, 1, surface, 0, 0, 0, 71, unknown) == Status.BAD_ARGUMENT
    assert pixels == bytearray(64 * 4)
    with pytest.raises(ValueError):
        zantcard.DrawOptions.make(clip=(0, 0, 10))
    with pytest.raises(ValueError):
        zantcard.DrawOptions.make(clip=(0, 0, 2**31, 1))
    with pytest.raises(ctypes.ArgumentError):
        lib.ZANT_DrawDominoSized(1, 1, surface, 0, 0, 0, 50, surface)  # not options
