#include "CatchMe.h"

bool IsHit(int faceX, int faceY, int x, int y)
{
    return faceX < x && x < faceX + FaceSize && faceY < y && y < faceY + FaceSize;
}

bool CountShot(CatchMeState& state, int x, int y)
{
    ++state.Shots;
    if (IsHit(state.FaceX, state.FaceY, x, y)) {
        ++state.Hits;
    }
    return state.Shots == ShotsPerGame;
}

void ResetCounters(CatchMeState& state)
{
    state.Shots = 0;
    state.Hits = 0;
}

std::string ScoreText(int hits)
{
    // The number of shots in the text is the length of a game, never the count.
    return "ВЫСТРЕЛОВ:10.ПОПАДАНИЙ:" + std::to_string(hits) + ".";
}

void MoveFace(CatchMeState& state, int clientWidth, int clientHeight, const TRandomDraw& random)
{
    state.FaceX = random(clientWidth - 10);
    state.FaceY = random(clientHeight - 10);
}
