#pragma once
// The rules of the catch-me game, apart from any window: where the face is, and the shots and
// hits of a game of ten presses.

#include "Rtl.h"

#include <string>

struct CatchMeState
{
    int FaceX = 0; // left edge of the face's square, in client pixels
    int FaceY = 0; // top edge of that square
    int Shots = 0; // presses since the last score
    int Hits = 0;  // of those, the ones inside the face's square
};

inline constexpr int FaceSize = 30;
inline constexpr int ShotsPerGame = 10;
// Where the face is taken to be before the first jump.
inline constexpr int FaceStart = 200;

// Strictly inside the face's square: a press on its edge misses, one in a corner hits.
bool IsHit(int faceX, int faceY, int x, int y);

// Counts a press at (x, y); true when it was the last press of a game.
bool CountShot(CatchMeState& state, int x, int y);

// Once the score has been shown; the face keeps its place.
void ResetCounters(CatchMeState& state);

std::string ScoreText(int hits);

// A jump to a random place, the left edge drawn first: up to 10 pixels short of the right and
// bottom edges.
void MoveFace(CatchMeState& state, int clientWidth, int clientHeight, const TRandomDraw& random);
