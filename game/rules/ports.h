// The two things the rules need from outside: the piece library's shoe and
// the game's message box. The windows plug in the real ones; tests script them.
#pragma once

#include <cstdint>
#include <string>

namespace paigow {

// The shoe as the game uses it: one Chinese set added at start-up, then a
// shuffle and eight deals per round. Statuses are not examined by the game.
class PieceSource {
public:
    virtual ~PieceSource() = default;
    virtual void addChineseDominoes() = 0;                     // ZANT_AddChineseDominoesToShoe
    virtual void shuffle() = 0;                                // ZANT_Shuffle
    virtual void dealDomino(int16_t *first, int16_t *second) = 0; // ZANT_DealADomino
};

// Message-box style words and results the rules use (the message box reads
// the style word as bit fields: button set, icon, blink, default button).
namespace msgbox {
constexpr int32_t kOk = 0;
constexpr int32_t kYesNo = 4;
constexpr int32_t kIconQuestion = 32;
constexpr int32_t kIconInformation = 64;
constexpr int32_t kBlink = 128;
constexpr int32_t kDefaultButton2 = 256;
constexpr int32_t kResultOk = 1;
constexpr int32_t kResultYes = 6;
constexpr int32_t kResultNo = 7;
} // namespace msgbox

// The dialogue with the player: a modal prompt that returns the chosen
// button's value, and ending the program at once (the broke ending).
class Dialogue {
public:
    virtual ~Dialogue() = default;
    virtual int32_t showMsgBox(const std::string &prompt, int32_t style) = 0;
    // Ends the program. Real windows do not return from it; a scripted one
    // does, and the table then ignores every later command.
    virtual void endProgram() = 0;
};

} // namespace paigow
