/*
 * Adds points scaled by the current multiplier; setMark records the score so that
 * getScoreSinceMark can report the gain since then.
 */
#include "ScoreCounter.h"

ScoreCounter::ScoreCounter() : score(0), multiplier(1), mark(0)
{
}

void ScoreCounter::addPoints(const int& points)
{
    score += multiplier * points;
}

void ScoreCounter::incrementMultiplier()
{
    ++multiplier;
}

void ScoreCounter::setMultiplier(const int& m)
{
    multiplier = m;
}

int ScoreCounter::getMultiplier() const
{
    return multiplier;
}

int ScoreCounter::getScore() const
{
    return score;
}

void ScoreCounter::resetScore()
{
    score = 0;
}

void ScoreCounter::setMark()
{
    mark = score;
}

int ScoreCounter::getScoreSinceMark() const
{
    // After resetScore this is negative when the mark was above zero, since the mark stays.
    return score - mark;
}
