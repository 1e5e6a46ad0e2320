#ifndef ENGINE_H
#define ENGINE_H

#include "BaseState.h"
#include "CommandParam.h"
#include "Timer.h"
#include "Types.h"

#include <string>
#include <vector>

class VirtualPad;

// The application frame. An application derives from it, overrides init()
// and stateManagement(), and its program entry calls handleArguments,
// startUp, stateLoop until it returns false, and finally destroys it.
class Engine
{
public:
    Engine();
    virtual ~Engine();
    Engine(const Engine&) = delete;
    Engine& operator=(const Engine&) = delete;

    virtual int handleArguments(int argc, char** argv);
    // The application's video start-up.
    virtual int init();
    // Replaces the current state by the one it asked for.
    virtual void stateManagement();

    int startUp();
    // One pass of the main loop; false once the state wants to quit.
    bool stateLoop();
    void setInitialState(const uint& id);
    void takeStateVariables();
    void giveStateVariables();

    // The control-map file named with -C, or "NULL".
    std::string controlMapFile;
    VirtualPad* input;
    BaseState* state;
    std::vector<CommandParam> variables;
    Timer* frameTimer;
};

#endif
