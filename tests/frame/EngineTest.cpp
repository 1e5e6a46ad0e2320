#include "Engine.h"

#include "Application.h"
#include "Colour.h"
#include "GFX.h"
#include "TempDir.h"
#include "VirtualPad.h"

#include <SDL.h>
#include <SDL_mixer.h>
#include <SDL_ttf.h>
#include <gtest/gtest.h>

#include <cstdlib>
#include <unistd.h>
#include <string>
#include <vector>

namespace {

// What the recording states and the test application did, in order.
std::vector<std::string> journal;

const uint RECORDING = 2;
const uint OTHER = 3;

// A state that writes every hook it runs into the journal and can be told
// to ask for a change or to quit from inside a hook.
class RecordingState : public BaseState
{
public:
    explicit RecordingState(const std::string& name) : name(name) {}
    ~RecordingState() override
    {
        journal.push_back(name + ".destroy audio=" + std::to_string(Mix_QuerySpec(nullptr, nullptr, nullptr)) +
                          " ttf=" + std::to_string(TTF_WasInit()));
    }

    using BaseState::render;
    using BaseState::pauseScreen;

    void render() override { log("render"); }
    void pauseScreen() override { log("pauseScreen"); }
    void pauseUpdate() override { log("pauseUpdate"); }
    void onPause() override { log("onPause"); }
    void onResume() override { log("onResume"); }
    void update() override { log("update"); }
    void unlimitedUpdate() override
    {
        log("unlimitedUpdate");
        if (changeInUnlimited)
            requestChange();
    }
    void userInput() override
    {
        log("userInput");
        if (changeInInput)
            requestChange();
    }
    void init() override { log("init"); }

    void requestChange()
    {
        nextState = OTHER;
        needsChange = true;
    }

    std::string name;
    bool changeInInput = false;
    bool changeInUnlimited = false;

private:
    void log(const std::string& hook) { journal.push_back(name + "." + hook); }
};

class TestApp : public Engine
{
public:
    int init() override
    {
        journal.push_back("app.init");
        setInitialState(RECORDING);
        GFX::setBPP(32);
        GFX::setResolution(320, 240);
        return initResult != 0 ? initResult : GFX::setVideoMode();
    }

    void stateManagement() override
    {
        const uint id = state->nextState;
        delete state;
        state = nullptr;
        state = new RecordingState(id == RECORDING ? "first" : "second");
    }

    RecordingState& current() { return *static_cast<RecordingState*>(state); }

    // Makes the frame timer read the given milliseconds since its start.
    void frameTimerAt(Uint32 ms) { frameTimer->startTicks = SDL_GetTicks() - ms; }

    int initResult = 0;
};

// argv as the C runtime hands it over.
struct Args
{
    explicit Args(std::vector<std::string> words) : words(std::move(words))
    {
        for (std::string& w : this->words)
            pointers.push_back(w.data());
        pointers.push_back(nullptr);
    }
    int argc() const { return static_cast<int>(words.size()); }
    char** argv() { return pointers.data(); }

    std::vector<std::string> words;
    std::vector<char*> pointers;
};

TEST(EngineArguments, OptionTable)
{
    struct Case
    {
        std::vector<std::string> args;
        int code;
        std::string mapFile;
        bool fullscreen;
    };
    const Case cases[] = {
        {{"game"}, 5, "NULL", false},
        {{"game", "-F"}, 0, "NULL", true},
        {{"game", "/F"}, 0, "NULL", true},
        {{"game", "-f"}, 6, "NULL", false},
        {{"game", "-x"}, 6, "NULL", false},
        {{"game", "-"}, 6, "NULL", false},
        {{"game", "/"}, 6, "NULL", false},
        {{"game", "-X", "-F"}, 6, "NULL", false},
        {{"game", "-F", "-X"}, 6, "NULL", true},
        {{"game", "-C", "pad.map"}, 0, "pad.map", false},
        {{"game", "-Cmap", "pad.map"}, 0, "pad.map", false},
        {{"game", "-C", "-F"}, 0, "-F", true},
        {{"game", "-C", "/maps/pad.map"}, 6, "/maps/pad.map", false},
        {{"game", "plain", "words"}, 0, "NULL", false},
        {{"game", "-C"}, 6, "NULL", false},
    };
    for (const Case& c : cases)
    {
        GFX::setFullscreen(false);
        Engine engine;
        Args args(c.args);
        EXPECT_EQ(engine.handleArguments(args.argc(), args.argv()), c.code) << args.words.back();
        EXPECT_EQ(engine.controlMapFile, c.mapFile) << args.words.back();
        // The full-screen request shows in the flags of the next mode.
        ASSERT_EQ(SDL_InitSubSystem(SDL_INIT_VIDEO), 0);
        GFX::setBPP(32);
        GFX::setResolution(64, 48);
        ASSERT_EQ(GFX::setVideoMode(), 0);
        EXPECT_EQ((GFX::getVideoSurface()->flags & SDL_FULLSCREEN) != 0, c.fullscreen) << args.words.back();
    }
}

TEST(Engine, ConstructionState)
{
    setApplicationName("Other");
    Engine engine;
    EXPECT_EQ(getApplicationName(), "Vantor");
    ASSERT_NE(engine.state, nullptr);
    EXPECT_TRUE(engine.state->needsChange);
    EXPECT_EQ(engine.state->nextState, 1u);
    EXPECT_EQ(engine.input, nullptr);
    EXPECT_EQ(engine.controlMapFile, "NULL");
    ASSERT_NE(engine.frameTimer, nullptr);
    EXPECT_FALSE(engine.frameTimer->started);
    EXPECT_EQ(engine.frameTimer->mode, MILLI_SECONDS);
}

TEST(Engine, StartUpBringsEverythingUp)
{
    setApplicationName("Lumbrook");
    {
        TestApp app;
        setApplicationName("Lumbrook");
        ASSERT_EQ(app.startUp(), 0);
        EXPECT_EQ(journal, std::vector<std::string>{"app.init"});

        char* title = nullptr;
        char* icon = nullptr;
        SDL_WM_GetCaption(&title, &icon);
        ASSERT_NE(title, nullptr);
        EXPECT_STREQ(title, "Lumbrook");
        EXPECT_EQ(SDL_ShowCursor(SDL_QUERY), SDL_DISABLE);

        int frequency = 0, channels = 0;
        Uint16 format = 0;
        ASSERT_EQ(Mix_QuerySpec(&frequency, &format, &channels), 1);
        EXPECT_EQ(frequency, 22050);
        EXPECT_EQ(format, AUDIO_S16LSB);
        EXPECT_EQ(channels, 2);
        EXPECT_NE(TTF_WasInit(), 0);

        ASSERT_NE(app.input, nullptr);
        EXPECT_FALSE(app.input->players[app.input->currentPlayer].mapLoaded);
        EXPECT_EQ(app.frameTimer->mode, FPS60);
        EXPECT_TRUE(app.frameTimer->started);
        EXPECT_EQ(SDL_WasInit(SDL_INIT_TIMER | SDL_INIT_AUDIO | SDL_INIT_VIDEO | SDL_INIT_JOYSTICK),
                  static_cast<Uint32>(SDL_INIT_TIMER | SDL_INIT_AUDIO | SDL_INIT_VIDEO | SDL_INIT_JOYSTICK));

        // The pending change from init is carried out by the first pass.
        EXPECT_TRUE(app.stateLoop());
        app.current().name = "first";
    }
    // Shutdown: the state goes first, while audio and fonts still run; then
    // audio, fonts and SDL stop.
    EXPECT_EQ(journal.back(), "first.destroy audio=1 ttf=1");
    EXPECT_EQ(Mix_QuerySpec(nullptr, nullptr, nullptr), 0);
    EXPECT_EQ(TTF_WasInit(), 0);
    EXPECT_EQ(SDL_WasInit(SDL_INIT_EVERYTHING), 0u);
}

TEST(Engine, StartUpFailsWhenSdlCannotStart)
{
    setenv("SDL_VIDEODRIVER", "nosuchdriver", 1);
    TestApp app;
    EXPECT_EQ(app.startUp(), SDL_INIT_FAILED);
    EXPECT_TRUE(journal.empty()); // init never ran
    EXPECT_EQ(app.input, nullptr);
}

TEST(Engine, StartUpReturnsTheCodeOfInit)
{
    TestApp app;
    app.initResult = 16;
    EXPECT_EQ(app.startUp(), 16);
    EXPECT_EQ(app.input, nullptr);
    EXPECT_FALSE(app.frameTimer->started);
}

TEST(Engine, EnginesOwnInitOpensTheRequestedMode)
{
    ASSERT_EQ(SDL_InitSubSystem(SDL_INIT_VIDEO), 0);
    GFX::setBPP(32);
    Engine engine;
    GFX::setResolution(320, 200);
    EXPECT_EQ(engine.init(), 0);
    EXPECT_EQ(GFX::getXResolution(), 320);
}

TEST(Engine, ControlMapFileFromTheCommandLine)
{
    TempDir dir;
    struct Case
    {
        std::string content;
        bool loaded;
        size_t mappings;
    };
    const Case cases[] = {
        // A complete map: loaded, with its one mapping.
        {"DEVICE:KEYBOARD,0;\nKEY:A,a;\nDEVICE_END:;\nEND:;\n", true, 1},
        // A section that never ends: the load fails and the first poll will
        // bring the built-in map.
        {"DEVICE:KEYBOARD,0;\nKEY:A,a;\n", false, 1},
        // Maps that give no mapping are not loaded either.
        {"KEY:UP,UP;\n", false, 0},
        {"END:;\n", false, 0},
        {"DEVICE_END:;\nDEVICE:KEYBOARD,0;\nKEY:A,a;\nDEVICE_END:;\nEND:;\n", false, 0},
    };
    for (const Case& c : cases)
    {
        dir.write("pad.map", c.content);
        TestApp app;
        app.controlMapFile = dir.file("pad.map");
        ASSERT_EQ(app.startUp(), 0);
        EXPECT_EQ(app.input->players[0].mapLoaded, c.loaded) << c.content;
        EXPECT_EQ(app.input->players[0].mapper.keys.size(), c.mappings) << c.content;
    }
}

TEST(Engine, MissingControlMapFileGivesTheBuiltInMap)
{
    TempDir dir;
    TestApp app;
    app.controlMapFile = dir.file("missing/pad.map");
    ASSERT_EQ(app.startUp(), 0);
    EXPECT_TRUE(app.input->players[0].mapLoaded);
    EXPECT_EQ(app.input->players[0].mapper.keys.size(), 15u);
}

TEST(Engine, PlainEngineClearsTheScreenEveryFrameAndNeverEnds)
{
    // Only the video start-up is the application's; the states are the
    // engine's own. A resolution asked for before start-up is dropped first.
    struct VideoOnly : Engine
    {
        int init() override
        {
            requestedWidth = GFX::getXResolution();
            GFX::setBPP(32);
            GFX::setResolution(320, 240);
            return Engine::init();
        }
        int requestedWidth = -1;
    } engine;
    GFX::setResolution(64, 48);
    ASSERT_EQ(engine.startUp(), 0);
    EXPECT_EQ(engine.requestedWidth, 0);
    SDL_Surface* screen = GFX::getVideoSurface();
    ASSERT_NE(screen, nullptr);

    ASSERT_TRUE(engine.stateLoop()); // the change to the plain state
    ASSERT_NE(engine.state, nullptr);
    EXPECT_FALSE(engine.state->needsChange);
    EXPECT_EQ(engine.state->input, engine.input);

    GFX::setClearColour(Colour(0, 0, 255, 255));
    const Uint32 blue = SDL_MapRGB(screen->format, 0, 0, 255);
    for (int frame = 0; frame < 3; ++frame)
    {
        SDL_FillRect(screen, nullptr, SDL_MapRGB(screen->format, 200, 10, 10));
        engine.frameTimer->startTicks = SDL_GetTicks() - 40;
        EXPECT_TRUE(engine.stateLoop());
        EXPECT_EQ(static_cast<const Uint32*>(screen->pixels)[0], blue) << frame;
    }
}

class EngineLoop : public ::testing::Test
{
protected:
    void SetUp() override
    {
        ASSERT_EQ(app.startUp(), 0);
        app.state->variables.resize(2);
        app.state->variables[0].setString("carried");
        app.state->variables[1].setInt(7);
        ASSERT_TRUE(app.stateLoop()); // the change to the first state
        journal.clear();
    }

    // Runs one pass with the frame timer showing the given milliseconds.
    bool pass(Uint32 ms)
    {
        app.frameTimerAt(ms);
        return app.stateLoop();
    }

    TestApp app;
};

TEST_F(EngineLoop, ChangeHandsOverVariablesAndInput)
{
    RecordingState& first = app.current();
    EXPECT_EQ(first.name, "first");
    EXPECT_FALSE(first.needsChange);
    EXPECT_EQ(first.input, app.input);
    ASSERT_EQ(first.variables.size(), 2u);
    EXPECT_EQ(first.variables[0].getString(), "carried");
    EXPECT_EQ(first.variables[1].getInt(), 7);

    first.variables[1].setInt(8);
    first.requestChange();
    EXPECT_TRUE(pass(100));
    EXPECT_EQ(journal, (std::vector<std::string>{"first.destroy audio=1 ttf=1", "second.init"}));
    EXPECT_EQ(app.current().name, "second");
    EXPECT_FALSE(app.current().needsChange);
    ASSERT_EQ(app.current().variables.size(), 2u);
    EXPECT_EQ(app.current().variables[1].getInt(), 8);
    EXPECT_EQ(app.variables.size(), 2u);
}

TEST_F(EngineLoop, FrameRunsOnlyFromTwoUnits)
{
    EXPECT_TRUE(pass(33)); // 1.98 units: idle
    EXPECT_EQ(journal, std::vector<std::string>{"first.unlimitedUpdate"});
    journal.clear();
    EXPECT_TRUE(pass(34));
    EXPECT_EQ(journal, (std::vector<std::string>{"first.unlimitedUpdate", "first.userInput", "first.update",
                                                 "first.render"}));
    // The frame restarted the timer.
    EXPECT_LT(app.frameTimer->getTicks(), 20u);
}

TEST_F(EngineLoop, ChangeRequestedInInputSkipsRender)
{
    app.current().changeInInput = true;
    EXPECT_TRUE(pass(40));
    EXPECT_EQ(journal, (std::vector<std::string>{"first.unlimitedUpdate", "first.userInput", "first.update"}));
    EXPECT_TRUE(app.state->needsChange);
}

TEST_F(EngineLoop, ChangeRequestedInUnlimitedUpdateRunsNoFrame)
{
    app.current().changeInUnlimited = true;
    EXPECT_TRUE(pass(40));
    EXPECT_EQ(journal, std::vector<std::string>{"first.unlimitedUpdate"});
}

TEST_F(EngineLoop, QuitRunsNoHookAndRecordsNoState)
{
    app.state->quit = true;
    app.state->nextState = 5;
    EXPECT_FALSE(pass(40));
    EXPECT_TRUE(journal.empty());
    EXPECT_EQ(app.state->nextState, 0u);
}

TEST_F(EngineLoop, PauseRunsPauseHooksThenResume)
{
    app.state->paused = true;
    EXPECT_TRUE(pass(10)); // pause starts; too early for a pause frame
    EXPECT_EQ(journal, (std::vector<std::string>{"first.unlimitedUpdate", "first.onPause"}));
    EXPECT_TRUE(app.state->pauseEntered);
    journal.clear();

    EXPECT_TRUE(pass(40)); // a pause frame; the default pause input is the state's own input
    EXPECT_EQ(journal, (std::vector<std::string>{"first.unlimitedUpdate", "first.userInput", "first.pauseUpdate",
                                                 "first.pauseScreen"}));
    EXPECT_LT(app.frameTimer->getTicks(), 20u);
    journal.clear();

    app.state->paused = false;
    EXPECT_TRUE(pass(40)); // only the resume hook in the first pass after it
    EXPECT_EQ(journal, (std::vector<std::string>{"first.unlimitedUpdate", "first.onResume"}));
    EXPECT_FALSE(app.state->pauseEntered);
}

TEST_F(EngineLoop, PassesWithoutAFrameSleep)
{
    // Idle passes alternate between setting the next 16 ms mark and sleeping
    // up to it, so three of them hold at least one whole sleep.
    Uint32 before = SDL_GetTicks();
    for (int i = 0; i < 3; ++i)
        EXPECT_TRUE(pass(0));
    Uint32 took = SDL_GetTicks() - before;
    EXPECT_GE(took, 14u);
    EXPECT_LT(took, 500u);

    app.state->paused = true;
    before = SDL_GetTicks();
    EXPECT_TRUE(pass(0));
    took = SDL_GetTicks() - before;
    EXPECT_GE(took, 48u);
    EXPECT_LT(took, 1000u);
    EXPECT_EQ(journal.back(), "first.onPause");
}

TEST_F(EngineLoop, FramesAreAtLeast34MillisecondsApart)
{
    // Run the real loop for a second, recording when each frame starts (the
    // frame timer is restarted at that moment, so a busy machine cannot blur it).
    std::vector<Uint32> frames;
    const Uint32 end = SDL_GetTicks() + 1000;
    while (SDL_GetTicks() < end)
    {
        const size_t before = journal.size();
        app.stateLoop();
        for (size_t i = before; i < journal.size(); ++i)
            if (journal[i] == "first.userInput")
                frames.push_back(app.frameTimer->startTicks); // the frame's own start
    }
    ASSERT_GE(frames.size(), 2u);
    EXPECT_LE(frames.size(), 30u);
    for (size_t i = 1; i < frames.size(); ++i)
        EXPECT_GE(frames[i] - frames[i - 1], 34u);
}

TEST(EngineDeath, UndefinedStateEndsTheProgramWithCode9)
{
    EXPECT_EXIT(
        {
            Engine engine;
            engine.state->nextState = 7;
            engine.stateManagement();
        },
        ::testing::ExitedWithCode(9), "");
}

TEST(EngineDeath, UndefinedStatePrintsItsMessage)
{
    // The message goes to standard output; the child sends that to its
    // standard error, where the death test can read it.
    EXPECT_EXIT(
        {
            dup2(STDERR_FILENO, STDOUT_FILENO);
            Engine engine;
            engine.state->nextState = 7;
            engine.stateManagement();
        },
        ::testing::ExitedWithCode(9), "Vantor says: The State was undefined\\. check stateManagement\\(\\)\\.");
}

} // namespace
