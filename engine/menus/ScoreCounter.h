#ifndef SCORECOUNTER_H
#define SCORECOUNTER_H

// A running score with a multiplier for the points added, and a mark that
// remembers the score at some moment (the points gained since then).
class ScoreCounter
{
public:
    ScoreCounter();

    // score += multiplier x points.
    void addPoints(const int& points);
    void incrementMultiplier();
    void setMultiplier(const int& m);
    int getMultiplier() const;
    int getScore() const;
    // The score goes back to 0; the multiplier and the mark stay.
    void resetScore();
    void setMark();
    int getScoreSinceMark() const;

    int score;
    int multiplier;
    int mark;
};

#endif
