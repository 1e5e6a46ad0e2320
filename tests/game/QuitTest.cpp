// The title, story and credits screens end the program on SELECT or the
// window's close button, whatever they are doing.
#include "GameFixture.h"
#include "GameStateId.h"
#include "StateCredits.h"
#include "StateStory.h"
#include "StateTitle.h"

#include <gtest/gtest.h>

#include <functional>
#include <memory>

namespace {

class QuitTest : public GameFixture
{
};

TEST_F(QuitTest, SelectOrClosingTheWindowQuitsEveryScreen)
{
    struct Screen
    {
        const char* name;
        std::function<std::unique_ptr<BaseState>()> make;
    };
    const Screen screens[] = {
        {"title", [] { return std::make_unique<StateTitle>(); }},
        {"story", [] { return std::make_unique<StateStory>(); }},
        {"credits", [] { return std::make_unique<StateCredits>(); }},
    };
    // Early, while the screen fades in, and later.
    for (const Screen& s : screens)
        for (int framesBefore : {0, 40})
            for (bool select : {true, false})
            {
                SCOPED_TRACE(testing::Message() << s.name << " after " << framesBefore << " frames by "
                                                << (select ? "SELECT" : "closing the window"));
                std::unique_ptr<BaseState> state = s.make();
                begin(*state);
                for (int n = 0; n < framesBefore && !state->needsChange; ++n)
                    frame(*state);
                state->needsChange = false;
                ASSERT_FALSE(state->quit);
                if (select)
                    press(SDLK_RSHIFT);
                else
                    closeWindow();
                frame(*state);
                EXPECT_TRUE(state->quit);
                EXPECT_EQ(state->nextState, static_cast<uint>(StateId::NONE));
                if (select)
                {
                    release(SDLK_RSHIFT);
                }
                // A fresh input object: the window's close request stays.
                input = std::make_unique<VirtualPad>();
            }
}

} // namespace
