/*
 * Points are added times the multiplier, the mark remembers the score when set, and resetScore
 * zeroes only the score. Traced: 2 × (10 + 10) = 40, then marked; adding 2 × 5 gives 50, with 10
 * since the mark; after the reset the score is 0, with −40 since the mark.
 */
#include "ScoreCounter.h"

#include <gtest/gtest.h>

namespace {

TEST(ScoreCounter, MultipliedPointsAndMark)
{
    ScoreCounter counter;
    EXPECT_EQ(counter.getScore(), 0);
    EXPECT_EQ(counter.getMultiplier(), 1);
    EXPECT_EQ(counter.getScoreSinceMark(), 0);

    counter.incrementMultiplier();
    EXPECT_EQ(counter.getMultiplier(), 2);
    counter.addPoints(10);
    counter.addPoints(10);
    EXPECT_EQ(counter.getScore(), 40);

    counter.setMark();
    counter.addPoints(5);
    EXPECT_EQ(counter.getScore(), 50);
    EXPECT_EQ(counter.getScoreSinceMark(), 10);

    counter.resetScore();
    EXPECT_EQ(counter.getScore(), 0);
    EXPECT_EQ(counter.getMultiplier(), 2);
    EXPECT_EQ(counter.getScoreSinceMark(), -40);

    counter.setMultiplier(-3);
    counter.addPoints(4);
    EXPECT_EQ(counter.getScore(), -12);
}

} // namespace
