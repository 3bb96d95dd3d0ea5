"""The zantcard module against the built library: versions, status texts,
seeded deals checked against the Chinese set as the rules list it, shoes,
cards and dominoes, drawing onto a bytearray, a memoryview and NumPy, and
every value out of range refused."""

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
    assert zantcard.version() == (2, 3, 0)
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


# ---- Shoes, pieces and surfaces ---------------------------------------------

def test_shoes_seeded_alike_deal_alike_and_close_with_their_block():
    with zantcard.Shoe(seed=2024) as first, zantcard.Shoe() as second, zantcard.Shoe() as third:
        for shoe in (first, second):
            shoe.add_chinese_dominoes()
            shoe.add_standard_deck(jokers=2)
        second.seed(2024)
        third.add_standard_dominoes(6)
        first.shuffle()
        second.shuffle()
        dealt = [(first.deal_domino(), second.deal_domino()) for _ in range(86)]
        assert all(a == b for a, b in dealt)
        assert (first.total_decks, first.total_cards, first.cards_dealt, first.cards_remaining) == (2, 86, 86, 0)
        assert len(third) == third.total_cards == 28 and third.cards_dealt == 0
        assert lib.ZANT_TotalDecks() == 0  # the process's shoe is another shoe
        with pytest.raises(zantcard.NoPiecesError) as raised:
            first.deal_card()
        assert isinstance(raised.value, LookupError) and raised.value.status == Status.NO_PIECES
        # The seeded shoe dealt the whole Chinese set and the whole pack.
        tiles = [d for d, _ in dealt if d.first_name in ("One", "Two", "Three", "Four", "Five", "Six")
                 and d.second_name in ("One", "Two", "Three", "Four", "Five", "Six")]
        assert collections.Counter(tuple(sorted(t[:2])) for t in tiles) == CHINESE_SET
    assert first.closed and second.closed
    with pytest.raises(ValueError, match="closed"):
        first.shuffle()
    first.close()  # again: nothing happens
    assert repr(first) == "<zantcard.Shoe closed>"


def test_cards_and_dominoes_are_named_tuples_with_str_names():
    with zantcard.Shoe() as shoe:
        deck = shoe.add_deck()
        shoe.add_card(deck, 12, 3)
        shoe.add_card(deck, 12, 2, "Dame", "Tr\u00e8fle")
        shoe.add_domino(deck, 6, 3)
        assert shoe.deal_card() == zantcard.Card(12, 3, "Queen", "Hearts")
        queen = shoe.deal_card()
        assert (queen.rank, queen.suit, queen.rank_name, queen.suit_name) == (12, 2, "Dame", "Tr\u00e8fle")
        first, second, first_name, second_name = shoe.deal_domino()
        assert (first, second, first_name, second_name) == (6, 3, "Six", "Three")
        with pytest.raises(zantcard.BadArgumentError):
            shoe.add_domino(deck + 1000, 1, 1)  # no such deck
        with pytest.raises(zantcard.NoRoomError):
            shoe.add_standard_dominoes(255)


def test_a_dealt_piece_says_what_it_is_and_is_drawn_only_as_that():
    # The 3 of clubs, the domino 3/2 and a Chinese 6/6 from its set: the
    # first two with the same numbers.
    kinds = {}
    with zantcard.Shoe(seed=3) as shoe:
        deck = shoe.add_deck()
        shoe.add_card(deck, 3, 2)
        shoe.add_domino(deck, 3, 2)
        for piece in (shoe.deal(), shoe.deal()):
            kinds[type(piece)] = piece
        shoe.empty()
        shoe.add_chinese_dominoes()
        shoe.add_standard_dominoes(1)
        shoe.shuffle()
        read_as_cards = [shoe.deal_card() for _ in range(35)]
        shoe.shuffle()
        dealt = [shoe.deal() for _ in range(35)]
    assert collections.Counter(type(p) for p in dealt) == {zantcard.ChineseDomino: 32, zantcard.Domino: 3}
    assert collections.Counter(p.kind for p in read_as_cards) == {zantcard.PieceKind.CHINESE_DOMINO: 32,
                                                                  zantcard.PieceKind.DOMINO: 3}
    kinds[zantcard.ChineseDomino] = next(p for p in dealt if type(p) is zantcard.ChineseDomino)
    card, domino = kinds[zantcard.Card], kinds[zantcard.Domino]
    assert tuple(card) == (3, 2, "Three", "Clubs") and card.kind == zantcard.PieceKind.CARD
    assert tuple(domino) == (3, 2, "Three", "Two") and domino.kind == zantcard.PieceKind.DOMINO
    side = 2 * zantcard.CARD_HEIGHT
    draws = {zantcard.PieceKind.CARD: "draw_card", zantcard.PieceKind.DOMINO: "draw_domino",
             zantcard.PieceKind.CHINESE_DOMINO: "draw_chinese_domino"}
    for piece in list(kinds.values()) + [read_as_cards[0]]:
        for kind, name in draws.items():
            pixels = bytearray(side * side * 4)
            surface = zantcard.Surface(pixels, side, side)
            if kind != piece.kind:
                with pytest.raises(zantcard.BadArgumentError):
                    getattr(surface, name)(piece, 4, 5, Orientation.HALF_TURN, size=75)
                assert pixels == bytearray(len(pixels)), "%s drew a %s" % (name, type(piece).__name__)
                continue
            getattr(surface, name)(piece, 4, 5, Orientation.HALF_TURN, size=75)
            by_numbers = bytearray(side * side * 4)
            getattr(zantcard.Surface(by_numbers, side, side), name)(piece[0], piece[1], 4, 5, Orientation.HALF_TURN,
                                                                    size=75)
            assert pixels == by_numbers != bytearray(len(pixels))
            # The place given by name.
            named = bytearray(side * side * 4)
            getattr(zantcard.Surface(named, side, side), name)(piece, x=4, y=5, orientation=Orientation.HALF_TURN,
                                                               size=75)
            assert named == pixels


def test_a_surface_draws_onto_a_bytearray_a_memoryview_and_numpy():
    width, height = zantcard.CARD_WIDTH, zantcard.CARD_HEIGHT
    green = zantcard.pixel(0, 128, 0)
    plain = bytearray(struct.pack("=I", green) * (width * height))
    zantcard.Surface(plain, width, height).draw_card(1, 1, 0, 0)
    assert plain != bytearray(struct.pack("=I", green) * (width * height))
    # The same card through the C function on a C surface.
    expected = bytearray(struct.pack("=I", green) * (width * height))
    assert lib.ZANT_DrawCard(1, 1, zantcard.Surface.over(expected, width, height), 0, 0, 0) == Status.OK
    assert plain == expected

    through_view = bytearray(struct.pack("=I", green) * (width * height))
    zantcard.Surface(memoryview(through_view), width, height).draw_card(1, 1, 0, 0)
    assert through_view == expected

    numpy = pytest.importorskip("numpy")
    table = numpy.full((height, width), green, dtype=numpy.uint32)
    surface = zantcard.Surface(table)  # width, height and stride from the array
    assert (surface.width, surface.height, surface.stride) == (width, height, width * 4)
    surface.draw_card(1, 1, 0, 0)
    assert table.tobytes() == bytes(expected)
    # A window of a wider array: the rows keep the wider stride.
    wide = numpy.full((height, width + 9), green, dtype=numpy.uint32)
    zantcard.Surface(wide, width, height, stride=wide.strides[0]).draw_card(1, 1, 0, 0)
    assert wide[:, :width].tobytes() == bytes(expected)
    assert (wide[:, width:] == green).all()


def test_every_value_out_of_range_raises():
    pixels = bytearray(100 * 100 * 4)
    surface = zantcard.Surface(pixels, 100, 100)
    with zantcard.Shoe() as shoe:
        deck = shoe.add_deck()
        cases = [
            # values the C types cannot hold: never cut short silently
            (OverflowError, lambda: surface.draw_card(65537, 1, 0, 0)),
            (OverflowError, lambda: surface.draw_card(1, 1, 2 ** 32 + 5, 0)),
            (OverflowError, lambda: surface.draw_domino_backing(0, -2 ** 31 - 1)),
            (OverflowError, lambda: surface.draw_card(1, 1, 0, 0, orientation=2 ** 16)),
            (OverflowError, lambda: shoe.add_standard_deck(-1)),
            (OverflowError, lambda: shoe.add_standard_deck(65536)),
            (OverflowError, lambda: shoe.add_standard_dominoes(-1)),
            (OverflowError, lambda: shoe.seed(-1)),
            (OverflowError, lambda: shoe.seed(2 ** 64)),
            (OverflowError, lambda: shoe.add_card(deck, 32768, 1)),
            (OverflowError, lambda: shoe.add_card(2 ** 32, 1, 1)),
            (OverflowError, lambda: shoe.add_domino(deck, 1, -32769)),
            (OverflowError, lambda: zantcard.channels(2 ** 32)),
            (OverflowError, lambda: zantcard.status_text(2 ** 15)),
            # values the C types hold but the library cannot use
            (ValueError, lambda: surface.draw_card(15, 1, 0, 0)),
            (ValueError, lambda: surface.draw_card(0, 1, 0, 0)),
            (ValueError, lambda: surface.draw_card(1, 5, 0, 0)),
            (ValueError, lambda: surface.draw_card(1, 1, 0, 0, orientation=4)),
            (ValueError, lambda: surface.draw_card(1, 1, 0, 0, scale=5)),
            (ValueError, lambda: surface.draw_card(1, 1, 0, 0, size=70)),
            (ValueError, lambda: surface.draw_domino_backing(0, 0, size=201)),
            (TypeError, lambda: surface.draw_card(1, 1, 0, 0, scale=2, size=142)),
            (ValueError, lambda: surface.draw_card(1, 1, 0, 0, clip=(0, 0, 1))),
            (ValueError, lambda: surface.draw_card(1, 1, 0, 0, scale=0)),
            (OverflowError, lambda: surface.draw_card_backing(32768, 0, 0)),
            (ValueError, lambda: surface.draw_domino(13, 0, 0, 0)),
            (ValueError, lambda: surface.draw_chinese_domino(0, 1, 0, 0)),
            (ValueError, lambda: surface.draw_chinese_domino(1, 7, 0, 0)),
            (TypeError, lambda: shoe.add_standard_deck(True)),
            (TypeError, lambda: shoe.add_standard_dominoes(False)),
            (TypeError, lambda: surface.draw_card(1, 1, True, 0)),
            (TypeError, lambda: surface.draw_card(1, 1, 0, 0, scale=True)),
            (ValueError, lambda: shoe.add_card(deck, 1, 1, "a\0b")),
            (ValueError, lambda: shoe.add_card(deck + 1, 1, 1)),
            (ValueError, lambda: zantcard.Surface(bytearray(10), 8, 8)),
            (ValueError, lambda: zantcard.Surface(bytes(256), 8, 8)),
            (ValueError, lambda: zantcard.Surface(pixels, 0, 8)),
            (ValueError, lambda: zantcard.Surface(pixels, 8, 8, stride=30)),
            (ValueError, lambda: zantcard.Surface(pixels, 8, 8, stride=28)),
            (ValueError, lambda: zantcard.pixel(256, 0, 0)),
            (TypeError, lambda: shoe.add_card(deck, 1.5, 1)),
            (TypeError, lambda: shoe.add_card(deck, 1, 1, 42)),
        ]
        for number, (expected, call) in enumerate(cases):
            with pytest.raises(expected):
                call()
                pytest.fail("case %d raised nothing" % number)
        assert shoe.total_cards == 0
    assert pixels == bytearray(100 * 100 * 4)
    # At the edges of the C types, the values pass.
    surface.draw_card(14, 0, -2 ** 31, 2 ** 31 - 1, orientation=Orientation.QUARTER_COUNTER_CLOCKWISE, scale=2)
    with zantcard.Shoe(seed=2 ** 64 - 1) as shoe:
        shoe.add_card(shoe.add_deck(), -32768, 32767)
        assert shoe.deal_card()[:2] == (-32768, 32767)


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


def test_a_surface_draws_at_a_size_premultiplied_and_clipped_as_the_c_functions_do():
    width, height = 80, 160
    green = struct.pack("=I", zantcard.pixel(0, 128, 0))

    def drawn(call):
        pixels = bytearray(green * (width * height))
        call(pixels)
        return pixels

    # A size between the scales, and a whole scale given as a size.
    by_size = drawn(lambda p: zantcard.Surface(p, width, height).draw_chinese_domino(6, 6, 3, 2, size=62))
    options = zantcard.DrawOptions.make()
    assert by_size == drawn(lambda p: check_ok(lib.ZANT_DrawChineseDominoSized(
        6, 6, zantcard.Surface.over(p, width, height), 3, 2, 0, 62, options)))
    assert drawn(lambda p: zantcard.Surface(p, width, height).draw_domino_backing(0, 0, size=50)) == \
        drawn(lambda p: zantcard.Surface(p, width, height).draw_domino_backing(0, 0, scale=1))

    # A premultiplied surface and a clip reach the C function with their flags.
    clip = (0, 20, width, 30)
    sprite = bytearray(width * height * 4)
    zantcard.Surface(sprite, width, height, premultiplied=True).draw_domino(6, 1, 0, 0, clip=clip)
    expected = bytearray(width * height * 4)
    both = zantcard.DrawOptions.make(premultiplied=True, clip=clip)
    check_ok(lib.ZANT_DrawDominoSized(6, 1, zantcard.Surface.over(expected, width, height), 0, 0, 0, 50, both))
    assert sprite == expected
    rows = struct.unpack("=%dI" % (width * height), sprite)
    assert any(rows[20 * width:50 * width]) and not any(rows[:20 * width]) and not any(rows[50 * width:])


def check_ok(status):
    assert status == Status.OK


# ---- One vocabulary with the C functions and the C++ layer --------------------

def test_backs_above_seven_and_long_names_are_taken_as_the_c_functions_take_them():
    width, height = zantcard.CARD_WIDTH, zantcard.CARD_HEIGHT
    expected = bytearray(width * height * 4)
    assert lib.ZANT_DrawCardBackingAt(7, zantcard.Surface.over(expected, width, height), 0, 0, 0, 1) == Status.OK
    for back in (8, 300, -1):  # read as unsigned 16 bits, as C reads them: back 7
        pixels = bytearray(width * height * 4)
        zantcard.Surface(pixels, width, height).draw_card_backing(back, 0, 0)
        assert pixels == expected, back
    # Names of any length are kept; a deal gives back the first 255 bytes,
    # as zant::Shoe::deal() does.
    with zantcard.Shoe() as shoe:
        deck = shoe.add_deck()
        shoe.add_card(deck, 1, 1, "r" * 300, "s" * 255)
        card = shoe.deal_card()
        assert (card.rank_name, card.suit_name) == ("r" * 255, "s" * 255)


def test_every_status_has_its_own_exception_class():
    classes = {status: type(pytest.raises(zantcard.ZantCardError, zantcard.check, status).value)
               for status in Status if status != Status.OK}
    assert len(set(classes.values())) == len(classes)
    assert zantcard.ZantCardError not in classes.values()
    assert classes[Status.NULL_ARGUMENT] is zantcard.NullArgumentError
    with pytest.raises(zantcard.NullArgumentError):
        zantcard.check(lib.ZANT_ShoeShuffle(None))


def test_pixels_are_four_byte_unsigned_words_in_any_rows_of_adjacent_pixels():
    numpy = pytest.importorskip("numpy")
    width, height = zantcard.CARD_WIDTH, zantcard.CARD_HEIGHT
    green = zantcard.pixel(0, 128, 0)
    expected = numpy.full((height, width), green, dtype=numpy.uint32)
    zantcard.Surface(expected).draw_card(12, 3, 0, 0, orientation=Orientation.HALF_TURN)
    # A view into a larger picture, rows apart, as pixman and cairo take it.
    big = numpy.full((height + 10, width + 70), green, dtype=numpy.uint32)
    view = big[10:, 50:50 + width]
    surface = zantcard.Surface(view)
    assert (surface.width, surface.height, surface.stride) == (width, height, big.strides[0])
    surface.draw_card(12, 3, 0, 0, orientation=Orientation.HALF_TURN)
    assert (big[10:, 50:50 + width] == expected).all()
    untouched = big.copy()
    untouched[10:, 50:50 + width] = green
    assert (untouched == green).all()
    # Off the view's right edge nothing is written into the rest of the row.
    right = numpy.full((height, width * 2), green, dtype=numpy.uint32)
    zantcard.Surface(right[:, :width]).draw_card(12, 3, width // 2, 0)
    assert (right[:, width:] == green).all()
    for dtype in (numpy.float32, numpy.int32, numpy.uint16, numpy.uint64):
        with pytest.raises(TypeError):
            zantcard.Surface(numpy.zeros((height, width), dtype=dtype))
    with pytest.raises(ValueError):
        zantcard.Surface(big[:, ::2])  # pixels not adjacent


def test_names_of_two_point_two_still_work_and_warn():
    width, height = zantcard.CARD_WIDTH, zantcard.CARD_HEIGHT
    old, new = bytearray(width * height * 4), bytearray(width * height * 4)
    with pytest.warns(DeprecationWarning):
        zantcard.Surface(old, width, height).draw_card_back(3, 0, 0)
    zantcard.Surface(new, width, height).draw_card_backing(3, 0, 0)
    assert old == new
    with pytest.warns(DeprecationWarning):
        zantcard.Surface(old, width, height).draw_domino_back(10, 0)
    zantcard.Surface(new, width, height).draw_domino_backing(10, 0)
    assert old == new
    with zantcard.Shoe() as shoe:
        shoe.add_standard_deck(1)
        shoe.deal_card()
        with pytest.warns(DeprecationWarning):
            assert (shoe.decks, shoe.pieces, shoe.dealt, shoe.remaining) == (1, 53, 1, 52)
        with pytest.warns(DeprecationWarning):
            shoe.clear()
        assert shoe.total_cards == 0
