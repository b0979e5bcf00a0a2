#pragma once
// What must hold of every game after every event, read from the games' own state. Each check
// gives an empty text when all is well, else what is wrong.

#include "Board.h"
#include "Pieces.h"

#include <optional>
#include <string>
#include <vector>

// The fifteen board: a game not yet dealt (all zero), a game in play (0 to 15 once each, the
// empty cell where the board says, and reachable from the solved board), or a won board.
std::string CheckBoard(const TBoard& board);

// The tangram from one event to the next: each piece stays, or goes to the point of the mouse
// event the tangram window had; an angle grows by 45 for the piece pressed there, else keeps;
// or the whole layout is dealt anew.
std::string CheckTangramStep(const TTangramState& before, const TTangramState& after,
                             const std::optional<TPoint>& tangramPoint);

// A fresh layout: the start angles and each piece in its square along the diagonal.
bool IsNewLayout(const TTangramState& state);

// Every game and the player, against the live windows; `tunes` is what the folder holds.
class InvariantChecker
{
public:
    explicit InvariantChecker(std::vector<std::string> tunes);

    // The program has just been started: what it holds now is the baseline.
    void Restart();
    // After one event; tangramPoint is where it reached the tangram window, if it did, and
    // afterTick says it was a tick of the catch-me timer.
    std::string Check(const std::optional<TPoint>& tangramPoint, bool afterTick);

private:
    std::string CheckPuzzle() const;
    std::string CheckPuzzleScreen() const;
    std::string CheckCatchMe(bool afterTick) const;
    std::string CheckTangram(const std::optional<TPoint>& tangramPoint) const;
    std::string CheckPlayer() const;

    std::vector<std::string> tunes_;
    TTangramState tangram_;
};
