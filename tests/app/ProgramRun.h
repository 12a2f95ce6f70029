/*
 * Runs the game program as a child process and collects its text and exit code. The child writes
 * both output streams into one pipe; the parent reads that to its end and only then asks for the
 * exit status.
 */
#pragma once

#include <gtest/gtest.h>

#include <cstdlib>
#include <filesystem>
#include <string>
#include <vector>

#include <sys/wait.h>
#include <unistd.h>

namespace cf::testing {

struct ProgramRun {
    // Stays -1 when the pipe fails, and is -1 for a child ended by a signal; real exit codes run
    // from 0 to 255.
    int exitCode = -1;
    std::string output;  // standard output and error together
};

// Runs the game program (CF_GAME_PROGRAM) with `arguments`, its data folder in `dataHome`, on
// SDL's dummy drivers.
inline ProgramRun RunProgram(const std::vector<std::string>& arguments, const std::filesystem::path& dataHome) {
    int out[2];
    if (pipe(out) != 0) {
        ADD_FAILURE() << "pipe failed";
        return {};
    }
    pid_t child = fork();
    if (child == 0) {
        dup2(out[1], STDOUT_FILENO);
        dup2(out[1], STDERR_FILENO);
        close(out[0]);
        close(out[1]);
        // Set in the child only, so the test process keeps its own environment.
        setenv("XDG_DATA_HOME", dataHome.c_str(), 1);
        setenv("SDL_VIDEODRIVER", "dummy", 1);
        setenv("SDL_AUDIODRIVER", "dummy", 1);
        setenv("SDL_RENDER_DRIVER", "software", 1);
        std::vector<char*> argv{const_cast<char*>(CF_GAME_PROGRAM)};
        for (const std::string& argument : arguments) argv.push_back(const_cast<char*>(argument.c_str()));
        argv.push_back(nullptr);
        execv(CF_GAME_PROGRAM, argv.data());
        // Reached only if execv fails. _exit skips the exit handlers and unflushed buffers that
        // fork copied from the test process.
        _exit(127);
    }
    // While the parent held this end open, the read loop would never see the end of the output.
    close(out[1]);
    ProgramRun run;
    char buffer[4096];
    // Reading comes before waiting: a child blocked on a full pipe would never exit, and waitpid
    // would never return.
    for (ssize_t got; (got = read(out[0], buffer, sizeof buffer)) > 0;) run.output.append(buffer, static_cast<std::size_t>(got));
    close(out[0]);
    int status = 0;
    waitpid(child, &status, 0);
    run.exitCode = WIFEXITED(status) ? WEXITSTATUS(status) : -1;
    return run;
}

}  // namespace cf::testing
