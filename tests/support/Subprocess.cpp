/*
 * Runs one program as a child with its standard output and standard error on pipes, and collects
 * both while the test waits. The constructor forks and execs. waitForOutput, idle and waitForExit
 * then loop over a non-blocking reap and a pump of at most 50 ms, so the pipes keep draining while
 * the child runs. pump closes each pipe at end of file, reap records the exit once, and the
 * destructor kills and reaps a child that was never reaped.
 */
#include "Subprocess.h"

#include <SDL.h>

#include <algorithm>
#include <cerrno>
#include <csignal>
#include <cstdlib>
#include <fstream>
#include <fcntl.h>
#include <poll.h>
#include <sys/prctl.h>
#include <sys/wait.h>
#include <unistd.h>

namespace {

// Milliseconds from SDL's tick counter; callers subtract them as Uint32, which stays right when
// the counter wraps.
Uint32 now()
{
    return SDL_GetTicks();
}

} // namespace

Subprocess::Subprocess(const std::vector<std::string>& argv, const std::string& workDir, const Environment& env)
{
    int outPipe[2];
    int errPipe[2];
    // Both ends are close-on-exec, so no pipe of any Subprocess reaches a program started later;
    // dup2 in the child makes new standard descriptors without that flag, so they survive the
    // exec.
    if (argv.empty() || pipe2(outPipe, O_CLOEXEC) != 0)
        return;
    if (pipe2(errPipe, O_CLOEXEC) != 0)
    {
        close(outPipe[0]);
        close(outPipe[1]);
        return;
    }
    // Everything the child needs is prepared before the fork, so the child
    // only calls what is safe between fork and exec.
    std::vector<char*> args;
    for (const std::string& a : argv)
        args.push_back(const_cast<char*>(a.c_str()));
    args.push_back(nullptr);

    pid = fork();
    if (pid == 0)
    {
        dup2(outPipe[1], STDOUT_FILENO);
        dup2(errPipe[1], STDERR_FILENO);
        close(outPipe[0]);
        close(outPipe[1]);
        close(errPipe[0]);
        close(errPipe[1]);
        // Exit code 126 marks a working directory that could not be entered, 127 below a program
        // that could not be run.
        if (!workDir.empty() && chdir(workDir.c_str()) != 0)
            _exit(126);
        // A test killed at its timeout takes the program with it, rather than
        // leave it running on its own.
        prctl(PR_SET_PDEATHSIG, SIGKILL);
        // The program starts with the signals as a terminal gives them, even
        // when the tests were started with one ignored (nohup) or blocked.
        for (const int sig : {SIGHUP, SIGINT, SIGTERM})
            std::signal(sig, SIG_DFL);
        sigset_t none;
        sigemptyset(&none);
        sigprocmask(SIG_SETMASK, &none, nullptr);
        // Changes apply in order, so a later entry for the same name wins.
        for (const auto& [name, value] : env)
        {
            if (value.empty())
                unsetenv(name.c_str());
            else
                setenv(name.c_str(), value.c_str(), 1);
        }
        execvp(args[0], args.data());
        _exit(127);
    }
    // The parent closes its write ends; otherwise its read ends would never see end of file, even
    // after the child exits.
    close(outPipe[1]);
    close(errPipe[1]);
    outFd = outPipe[0];
    errFd = errPipe[0];
    // fork failed: pid stays negative, so started() is false and the destructor has nothing to
    // kill.
    if (pid < 0)
    {
        close(outFd);
        close(errFd);
        outFd = errFd = -1;
    }
}

Subprocess::~Subprocess()
{
    if (pid > 0 && !done)
    {
        kill(pid, SIGKILL);
        reap(true);
    }
    if (outFd >= 0)
        close(outFd);
    if (errFd >= 0)
        close(errFd);
}

void Subprocess::pump(int timeoutMs)
{
    pollfd fds[2];
    int count = 0;
    if (outFd >= 0)
        fds[count++] = pollfd{outFd, POLLIN, 0};
    if (errFd >= 0)
        fds[count++] = pollfd{errFd, POLLIN, 0};
    // With both pipes closed there is nothing to poll; the short sleep keeps the callers' loops
    // from spinning until the child is reaped.
    if (count == 0)
    {
        SDL_Delay(static_cast<Uint32>(timeoutMs > 0 ? std::min(timeoutMs, 20) : 0));
        return;
    }
    if (poll(fds, count, timeoutMs) <= 0)
        return;
    for (int i = 0; i < count; ++i)
    {
        // POLLHUP and POLLERR lead to a read as well, which then returns 0 or fails and closes the
        // pipe.
        if ((fds[i].revents & (POLLIN | POLLHUP | POLLERR)) == 0)
            continue;
        char buffer[4096];
        const ssize_t n = read(fds[i].fd, buffer, sizeof buffer);
        std::string& target = fds[i].fd == outFd ? out : err;
        if (n > 0)
        {
            const size_t got = static_cast<size_t>(n);
            // Appends only up to KEPT_BYTES (4194304): with 4194300 kept and 100 read, 4 are
            // added, and once full nothing is; errCount still counts every byte read from standard
            // error.
            target.append(buffer, std::min(got, KEPT_BYTES - target.size()));
            if (fds[i].fd == errFd)
                errCount += got;
        }
        else if (n == 0 || errno != EINTR)
        {
            // The child closed this pipe.
            close(fds[i].fd);
            if (fds[i].fd == outFd)
                outFd = -1;
            else
                errFd = -1;
        }
    }
}

// With block false, waitpid returns 0 while the child runs and nothing changes; done and code are
// set once, on the first successful wait.
void Subprocess::reap(bool block)
{
    if (pid <= 0 || done)
        return;
    int status = 0;
    const pid_t r = waitpid(pid, &status, block ? 0 : WNOHANG);
    if (r != pid)
        return;
    done = true;
    // A child ended by a signal gets 128 plus its number, so SIGKILL (9) gives 137.
    code = WIFEXITED(status) ? WEXITSTATUS(status) : 128 + WTERMSIG(status);
}

// Searches all the kept output on each pass, and gives up early once the child is reaped and its
// standard output is closed, since no more can arrive.
bool Subprocess::waitForOutput(const std::string& text, int timeoutMs)
{
    const Uint32 start = now();
    while (out.find(text) == std::string::npos)
    {
        reap(false);
        if (done && outFd < 0)
            return false;
        const int left = timeoutMs - static_cast<int>(now() - start);
        if (left <= 0)
            return false;
        pump(std::min(left, 50));
    }
    return true;
}

void Subprocess::idle(int timeoutMs)
{
    const Uint32 start = now();
    while (true)
    {
        reap(false);
        const int left = timeoutMs - static_cast<int>(now() - start);
        if (left <= 0 || (done && outFd < 0 && errFd < 0))
            return;
        pump(std::min(left, 50));
    }
}

void Subprocess::signal(int sig)
{
    if (pid > 0 && !done)
        kill(pid, sig);
}

// On timeout the result is done alone: true for a child that has ended while something still holds
// its pipes open.
bool Subprocess::waitForExit(int timeoutMs)
{
    const Uint32 start = now();
    while (true)
    {
        reap(false);
        // Once the child has ended, what it left in the pipes is read out.
        if (done && outFd < 0 && errFd < 0)
            return true;
        const int left = timeoutMs - static_cast<int>(now() - start);
        if (left <= 0)
            return done;
        pump(std::min(left, 50));
    }
}

// SigCgt is a hex mask with signal n at bit n - 1, so SIGTERM (15) is bit 14; a missing file or
// line gives false.
bool Subprocess::catches(int pid, int sig)
{
    std::ifstream status("/proc/" + std::to_string(pid) + "/status");
    std::string line;
    while (std::getline(status, line))
    {
        if (line.rfind("SigCgt:", 0) == 0)
            return ((std::stoull(line.substr(7), nullptr, 16) >> (sig - 1)) & 1) != 0;
    }
    return false;
}

// Only standard output is handed back; a child still running at the timeout is killed by the
// destructor of child.
int Subprocess::run(const std::vector<std::string>& argv, int timeoutMs, std::string* output, const Environment& env)
{
    Subprocess child(argv, "", env);
    if (!child.started())
        return -1;
    const bool ended = child.waitForExit(timeoutMs);
    if (output != nullptr)
        *output = child.output();
    return ended ? child.exitCode() : -1;
}
