// The level screen frame by frame on the generated level: the two endings,
// the part change at the left edge, and a level file that is missing.
#include "Camera.h"
#include "DataFolderCopy.h"
#include "Effect.h"
#include "Environment.h"
#include "GameFixture.h"
#include "GameStateId.h"
#include "GameSupport.h"
#include "Hud.h"
#include "StateLevel.h"
#include "StdoutCapture.h"
#include "TempDir.h"
#include "WorkingDirectory.h"

#include <SDL_mixer.h>
#include <gtest/gtest.h>

#include <memory>
#include <vector>

namespace
{
// Each test gets its own StateLevel. play() checks that the music starts at full volume and that
// the fade-in clears in 32 frames.
class StateLevelTest : public GameFixture
{
protected:
    // Starts the level and runs its fade-in until the overlay is clear.
    void play()
    {
        begin(level);
        ASSERT_EQ(Mix_VolumeMusic(-1), 128);
        ASSERT_EQ(framesUntil(level, 100, [] { return Effect::getInstance().alpha == 0; }), 32);
    }

    void placeHero(int x)
    {
        // Moving by the difference puts the hero at the absolute x given and leaves y as it is.
        level.hero.move(x - level.hero.x, 0);
    }

    StateLevel level;
};
}

TEST_F(StateLevelTest, HealthRunningOutFlashesWhiteAndFadesToTheCredits)
{
    play();
    // Health at 0 is noticed by the next frame, and that frame starts the ending.
    Hud::getInstance().health = 0;
    frame(level);
    EXPECT_TRUE(level.ending);
    EXPECT_EQ(Effect::getInstance().alpha, 4) << "that frame already takes the first step";
    std::vector<int> flash, volume;
    int frames = 0;
    // The 200-frame cap stops the loop if the level never asks for a change. The count leaves out
    // the frame that started the ending.
    while (!level.needsChange && frames < 200)
    {
        frame(level);
        ++frames;
        if (frames <= 5)
        {
            flash.push_back(level.flashAlpha);
            volume.push_back(Mix_VolumeMusic(-1));
        }
    }
    EXPECT_EQ(frames, 64);
    // The white flash rises by 75 a frame and stops at 255 in the fourth frame.
    EXPECT_EQ(flash, (std::vector<int>{75, 150, 225, 255, 255}));
    // The music has reached silence by the second frame after the ending starts.
    EXPECT_EQ(volume, (std::vector<int>{53, 0, 0, 0, 0}));
    EXPECT_EQ(level.nextState, static_cast<uint>(StateId::CREDITS));
    EXPECT_FALSE(level.quit);
}

TEST_F(StateLevelTest, WalkingOutAtTheRightEndsWithoutAFlash)
{
    play();
    const Camera& camera = Camera::getInstance();
    // Exactly at either edge nothing happens (the hero's update moves it
    // only vertically).
    placeHero(camera.x + 760);
    level.update();
    EXPECT_FALSE(level.ending);
    placeHero(camera.x - 180);
    level.update();
    EXPECT_FALSE(Environment::getInstance().partChangePending);

    // At 800 past the camera the hero is beyond the right trigger, unlike the 760 tried above.
    placeHero(camera.x + 800);
    frame(level);
    EXPECT_TRUE(level.ending);
    const int heroX = level.hero.x;
    int frames = 0;
    while (!level.needsChange && frames < 200)
    {
        frame(level);
        ++frames;
        EXPECT_EQ(level.flashAlpha, 0);
    }
    // This ending takes 33 frames, against 64 for the ending where health runs out.
    EXPECT_EQ(frames, 33);
    EXPECT_EQ(level.hero.x, heroX) << "the hero stands still while the level ends";
    EXPECT_EQ(Mix_VolumeMusic(-1), 0);
    EXPECT_EQ(level.nextState, static_cast<uint>(StateId::CREDITS));
}

TEST_F(StateLevelTest, LeavingAtTheLeftEntersThePreviousPartAtItsRightEnd)
{
    play();
    Environment& world = Environment::getInstance();
    const Camera& camera = Camera::getInstance();
    ASSERT_EQ(world.currentPart, 1);
    // The entry point is read before the walk, and the loaded part must place the hero there.
    const int entryX = world.prevHeroX, entryY = world.prevHeroY;
    // Walking left: the thin wall at the village's left end stops the hero
    // once it is off the screen.
    press(SDLK_LEFT);
    int frames = framesUntil(level, 200, [&] { return world.partChangePending; });
    ASSERT_GT(frames, 0);
    EXPECT_LT(level.hero.x - camera.x, -180);
    EXPECT_EQ(world.currentPart, 2);
    // pendingX holds the entry x until the new part is loaded.
    EXPECT_EQ(level.hero.pendingX, entryX);

    std::vector<int> alphas;
    while (world.partChangePending && alphas.size() < 40)
    {
        frame(level);
        alphas.push_back(Effect::getInstance().alpha);
    }
    release(SDLK_LEFT);
    // 13 steps of 20 to opaque; the 14th frame loads the part and starts
    // the fade-in in that frame.
    ASSERT_EQ(alphas.size(), 14u);
    // The 13th frame reaches 255 (20 x 13 = 260, held at 255), and the 14th has already stepped
    // back to 235.
    EXPECT_EQ(alphas[12], 255);
    EXPECT_EQ(alphas[13], 235);
    EXPECT_EQ(world.partWidth, 1800);
    EXPECT_EQ(camera.x, world.partWidth) << "the camera stands at the entered part's right end";
    EXPECT_EQ(camera.y, 0);
    EXPECT_EQ(level.hero.x, entryX);
    EXPECT_EQ(level.hero.y, entryY);
    EXPECT_FALSE(level.ending);
    // From 235, twelve steps of 20 reach 0 (235 - 240 is held at 0).
    EXPECT_EQ(framesUntil(level, 100, [] { return Effect::getInstance().alpha == 0; }), 12);
    EXPECT_EQ(world.currentPart, 2);
    EXPECT_FALSE(world.partChangePending);
    // After the reload the hero is standing again, not still walking or falling.
    EXPECT_EQ(level.hero.vy, Hero::STANDING);
}

TEST_F(StateLevelTest, AMissingLevelFileGoesOnToTheCredits)
{
    // Inside an empty temporary folder there is no levels folder, so the level file cannot be
    // opened.
    TempDir empty;
    WorkingDirectory enter(empty.path());
    StdoutCapture out;
    begin(level);
    // The change comes after a single frame, with no fade.
    EXPECT_EQ(framesUntil(level, 100, [&] { return level.needsChange; }), 1);
    EXPECT_NE(out.finish().find("Vantor says: File not found. levels/Level1.txt\n"), std::string::npos);
    EXPECT_EQ(level.nextState, static_cast<uint>(StateId::CREDITS));
}

// A data folder of its own, whose level's first part names itself as its
// previous part.
class SelfNamedPartTest : public GameFixture
{
protected:
    void SetUp() override
    {
        GameFixture::SetUp();
        std::string text = dir.read("levels/Level1.txt");
        const size_t previous = text.find("previous=(2)");
        ASSERT_NE(previous, std::string::npos);
        // 12 is the length of "previous=(2)", so only the part number is rewritten.
        dir.replace("levels/Level1.txt", text.replace(previous, 12, "previous=(1)"));
        // The working directory is entered only after the copy is patched.
        enter = std::make_unique<WorkingDirectory>(dir.path());
    }

    DataFolderCopy dir;
    // Members are destroyed in reverse order, so the old working directory comes back before the
    // copied folder is removed.
    std::unique_ptr<WorkingDirectory> enter;
};

TEST_F(SelfNamedPartTest, WalkingOutAtItsLeftKeepsThePartOnTheScreenWithOneErrorLine)
{
    StdoutCapture out;
    StateLevel level;
    begin(level);
    Environment& world = Environment::getInstance();
    const Camera& camera = Camera::getInstance();
    ASSERT_GT(framesUntil(level, 100, [] { return Effect::getInstance().alpha == 0; }), 0);
    press(SDLK_LEFT);
    // Once the hero is 180 pixels past the camera's left edge, a part change would start if the
    // part had another to go to.
    ASSERT_GT(framesUntil(level, 200, [&] { return level.hero.x - camera.x < -180; }), 0);
    // Long past the frames a fade-out and a reload would take.
    for (int n = 0; n < 60; ++n)
    {
        frame(level);
        // Here the part cannot name a previous part, so no fade-out ever starts and the overlay
        // stays clear.
        ASSERT_FALSE(world.partChangePending) << "frame " << n;
        ASSERT_EQ(Effect::getInstance().alpha, 0) << "frame " << n;
    }
    EXPECT_EQ(world.currentPart, 1);
    EXPECT_EQ(level.hero.pendingX, -1) << "the hero waits for no entry";
    EXPECT_GT(matchOnScreen("images/Level1_1_Far.png", 0, 0, false, 12, {300, 0, 320, 50}), 0.8)
        << "the part's sky is on the screen";

    // The hero can walk back in.
    release(SDLK_LEFT);
    press(SDLK_RIGHT);
    const int outside = level.hero.x;
    // Walking back more than 60 pixels shows that the hero was not left stuck beyond the edge.
    EXPECT_GT(framesUntil(level, 100, [&] { return level.hero.x > outside + 60; }), 0);
    release(SDLK_RIGHT);

    // Right shift quits the level outright, with no next state (0).
    press(SDLK_RSHIFT);
    frame(level);
    EXPECT_TRUE(level.quit);
    EXPECT_EQ(level.nextState, 0u);
    // The whole output must be this one line, so the error is printed only once despite the 60
    // frames at the edge.
    EXPECT_EQ(out.finish(), "Vantor says: Parser Error. Check script. levels/Level1.txt: Part1 names itself as its "
                            "previous part; it has none\n");
}

// This uses GameFixture directly on its own copy of the data, with three pictures removed and
// three replaced by broken files.
TEST_F(GameFixture, EveryPictureOfTheLevelThatFailsToLoadIsNamed)
{
    DataFolderCopy dir;
    // The content starts with the eight-byte PNG signature and then stops, so the file looks like
    // a PNG but cannot be decoded.
    const std::string corrupt = "\x89PNG\r\n\x1a\n but cut short";
    const char* const missing[] = {"images/Hero_WalkingLeft.png", "images/Items.png", "images/Level1_1_Mask.png"};
    const char* const broken[] = {"images/Monster_Idle.png", "images/Umbrella_Impact.png", "images/Level1_1_Far.png"};
    for (const char* file : missing)
        dir.remove(file);
    for (const char* file : broken)
        dir.replace(file, corrupt);
    WorkingDirectory enter(dir.path());
    StdoutCapture out;
    {
        StateLevel level;
        begin(level);
        frame(level);
    }
    const std::string lines = out.finish();
    for (const char* file : missing)
        EXPECT_NE(lines.find("Vantor says: Unable to open file. Couldn't open " + std::string(file) + "\n"),
                  std::string::npos)
            << file << " in\n"
            << lines;
    for (const char* file : broken)
    {
        // A broken file's line need only end with its name. The prefix is checked against the
        // start of that same line.
        const size_t end = lines.find(" " + std::string(file) + "\n");
        ASSERT_NE(end, std::string::npos) << file << " in\n" << lines;
        // With no newline before it, the line starts at the beginning of the output.
        const size_t start = lines.rfind('\n', end) == std::string::npos ? 0 : lines.rfind('\n', end) + 1;
        // 33 is the length of "Vantor says: Unable to open file.", which is 13 + 20 characters.
        EXPECT_EQ(lines.compare(start, 33, "Vantor says: Unable to open file."), 0) << lines.substr(start, end - start);
    }
}
