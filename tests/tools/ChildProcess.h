#pragma once

// Runs our programs as a user does, each run's standard output and error kept in files of its own.
// A test that fails prints every run it made, with its command line, status and standard error, so
// that a failure seen once (a flake) shows its cause.

#include "tests/tools/TempDir.h"

#include <gtest/gtest.h>

#include <cstring>
#include <iostream>
#include <string>
#include <vector>

#include <fcntl.h>
#include <spawn.h>
#include <sys/wait.h>

extern char** environ;

namespace velmora::testing {

struct ChildResult {
    // The exit status, or 128 + the signal that ended the child.
    int status = -1;
    std::string out;
    std::string err;
};

class ChildProcessTest : public ::testing::Test {
protected:
    // Runs argv[0] in `folder` with the environment changed by `environment`: "NAME=VALUE" sets a
    // variable, a bare "NAME" removes it.
    ChildResult run(std::vector<std::string> argv, const std::filesystem::path& folder,
                    const std::vector<std::string>& environment = {}) {
        const std::string number = std::to_string(m_runs.size());
        const std::string outLog = m_logs.file("out-" + number);
        const std::string errLog = m_logs.file("err-" + number);
        posix_spawn_file_actions_t actions;
        posix_spawn_file_actions_init(&actions);
        posix_spawn_file_actions_addchdir_np(&actions, folder.c_str());
        posix_spawn_file_actions_addopen(&actions, 1, outLog.c_str(), O_WRONLY | O_CREAT | O_TRUNC, 0644);
        posix_spawn_file_actions_addopen(&actions, 2, errLog.c_str(), O_WRONLY | O_CREAT | O_TRUNC, 0644);
        std::vector<std::string> variables = changedEnvironment(environment);
        ChildResult result;
        pid_t pid = 0;
        const int spawned =
            posix_spawn(&pid, argv[0].c_str(), &actions, nullptr, pointers(argv).data(), pointers(variables).data());
        posix_spawn_file_actions_destroy(&actions);
        if (spawned != 0) {
            ADD_FAILURE() << "cannot start " << argv[0] << ": " << std::strerror(spawned);
            return result;
        }
        int status = 0;
        waitpid(pid, &status, 0);
        result.status = WIFEXITED(status) ? WEXITSTATUS(status) : 128 + WTERMSIG(status);
        result.out = readFile(outLog);
        result.err = readFile(errLog);
        std::string line = "env ";
        for (const std::string& word : environment)
            line += (word.find('=') == std::string::npos ? "-u " : "") + word + ' ';
        for (const std::string& word : argv)
            line += word + ' ';
        m_runs.push_back({line, result.status, result.err});
        return result;
    }

    void TearDown() override {
        if (!HasFailure())
            return;
        for (const Run& past : m_runs)
            std::cerr << "ran: " << past.command << "\n  status " << past.status << ", standard error:\n"
                      << past.errors << (past.errors.ends_with('\n') || past.errors.empty() ? "" : "\n");
    }

private:
    struct Run {
        std::string command;
        int status;
        std::string errors;
    };

    static std::vector<std::string> changedEnvironment(const std::vector<std::string>& changes) {
        std::vector<std::string> variables;
        for (char** variable = environ; *variable != nullptr; ++variable)
            variables.emplace_back(*variable);
        for (const std::string& change : changes) {
            const std::string name = change.substr(0, change.find('='));
            std::erase_if(variables, [&name](const std::string& v) { return v.starts_with(name + "="); });
            if (change.find('=') != std::string::npos)
                variables.push_back(change);
        }
        return variables;
    }

    static std::vector<char*> pointers(std::vector<std::string>& strings) {
        std::vector<char*> array;
        for (std::string& s : strings)
            array.push_back(s.data());
        array.push_back(nullptr);
        return array;
    }

    TempDir m_logs;
    std::vector<Run> m_runs;
};

}  // namespace velmora::testing
