// Runs ovthost (or another program of the build) as a user does, from an
// argument vector, and collects what it printed and its exit status.
#pragma once

#include <fcntl.h>
#include <spawn.h>
#include <sys/wait.h>

#include <filesystem>
#include <fstream>
#include <iterator>
#include <string>
#include <vector>

extern char** environ;

namespace ovt::testing {

struct HostRun {
    int status = -1;
    std::string out;
    std::string err;
};

inline std::string readWhole(const std::filesystem::path& file) {
    std::ifstream in(file, std::ios::binary);
    return {std::istreambuf_iterator<char>(in), std::istreambuf_iterator<char>()};
}

enum class Streams { Apart, Together };

// Runs `program` with `arguments`, its output kept in files of `folder`
// (with Streams::Together standard error goes into `out` too, in the order
// written, as a terminal or a log shows them); with `workInFolder` it runs
// with `folder` as its current folder.
inline HostRun runProgram(const std::string& program, const std::vector<std::string>& arguments,
                          const std::filesystem::path& folder, Streams streams = Streams::Apart,
                          bool workInFolder = false) {
    const std::filesystem::path out = folder / "host.out", err = folder / "host.err";
    posix_spawn_file_actions_t actions;
    posix_spawn_file_actions_init(&actions);
    if (workInFolder) posix_spawn_file_actions_addchdir_np(&actions, folder.c_str());
    posix_spawn_file_actions_addopen(&actions, 1, out.c_str(), O_WRONLY | O_CREAT | O_TRUNC, 0644);
    if (streams == Streams::Together) {
        posix_spawn_file_actions_adddup2(&actions, 1, 2);
    } else {
        posix_spawn_file_actions_addopen(&actions, 2, err.c_str(), O_WRONLY | O_CREAT | O_TRUNC, 0644);
    }
    std::vector<std::string> all{program};
    all.insert(all.end(), arguments.begin(), arguments.end());
    std::vector<char*> argv;
    for (std::string& a : all) argv.push_back(a.data());
    argv.push_back(nullptr);
    HostRun run;
    pid_t pid = 0;
    if (posix_spawn(&pid, program.c_str(), &actions, nullptr, argv.data(), environ) == 0) {
        int status = 0;
        waitpid(pid, &status, 0);
        run.status = WIFEXITED(status) ? WEXITSTATUS(status) : -1;
    }
    posix_spawn_file_actions_destroy(&actions);
    run.out = readWhole(out);
    if (streams == Streams::Apart) run.err = readWhole(err);
    return run;
}

// Runs the host with `arguments` in `folder`, its output kept in files there.
inline HostRun runHost(const std::vector<std::string>& arguments, const std::filesystem::path& folder,
                       Streams streams = Streams::Apart) {
    return runProgram(OVT_HOST_PROGRAM, arguments, folder, streams);
}

}  // namespace ovt::testing
