#ifndef SUBPROCESS_H
#define SUBPROCESS_H

#include <cstddef>
#include <string>
#include <utility>
#include <vector>

// A program run as a child process, as a player or a script would start it:
// in a working directory of its own, with changes to the environment, its
// standard output and standard error read through pipes. Of each stream
// only the first KEPT_BYTES are kept, so that a program flooding one cannot
// fill the test's memory. A child still running when the object goes is
// killed.
class Subprocess
{
public:
    // Environment changes: a name with a value sets it, a name with an empty
    // value removes it.
    using Environment = std::vector<std::pair<std::string, std::string>>;

    Subprocess(const std::vector<std::string>& argv, const std::string& workDir, const Environment& env = {});
    ~Subprocess();
    Subprocess(const Subprocess&) = delete;
    Subprocess& operator=(const Subprocess&) = delete;

    // False when the program could not be started at all.
    bool started() const { return pid > 0; }
    // The child's process id, for reading what the system knows of it.
    int processId() const { return pid; }
    // Reads standard output until it holds the text, the child ends or the
    // time runs out.
    bool waitForOutput(const std::string& text, int timeoutMs);
    // Reads the child's output for a while (or until it has ended).
    void idle(int timeoutMs);
    void signal(int sig);
    // Waits for the child to end, reading its output meanwhile. False when
    // it is still running when the time runs out.
    bool waitForExit(int timeoutMs);
    bool exited() const { return done; }
    // The exit status, or 128 + the signal that ended it.
    int exitCode() const { return code; }
    const std::string& output() const { return out; }
    const std::string& errors() const { return err; }
    // All the bytes written to standard error, the ones not kept too.
    size_t errorBytes() const { return errCount; }

    static constexpr size_t KEPT_BYTES = 4 << 20;

    // Whether the process has a handler of its own for the signal: the bit
    // of the signal in the mask of caught signals that Linux shows.
    static bool catches(int pid, int sig);

    // Runs a program to its end and returns its exit code (-1 when it had to
    // be killed after the time ran out); its output goes to output().
    static int run(const std::vector<std::string>& argv, int timeoutMs, std::string* output = nullptr,
                   const Environment& env = {});

private:
    // Reads whatever the pipes hold, waiting at most timeoutMs for some.
    void pump(int timeoutMs);
    void reap(bool block);

    int pid = -1;
    int outFd = -1;
    int errFd = -1;
    bool done = false;
    int code = -1;
    std::string out;
    std::string err;
    size_t errCount = 0;
};

#endif
