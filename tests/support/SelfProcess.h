#pragma once

#include <QProcess>
#include <QString>
#include <QStringList>
#include <memory>

namespace test {

// A test that needs a process of its own (one to kill, one inside a namespace) runs its own
// binary again with only itself selected and a role in the environment; the same test body
// then sees the role and plays the child's part.

// The role this process was started in, empty in an ordinary run.
QString selfRole();

// Starts this binary again for the current test only, with `role` and `env` (NAME=value) in
// its environment, behind `prefix` (a command such as unshare that then runs it). Output
// channels are merged.
std::unique_ptr<QProcess> startSelf(const QString& role, const QStringList& env = {},
                                    const QStringList& prefix = {});

struct SelfRun
{
    bool finished = false;  // within the bound
    int exitCode = -1;
    QString output;
};

// startSelf, then waits for it to end, at most `timeoutMs`.
SelfRun runSelf(const QString& role, const QStringList& env = {}, const QStringList& prefix = {},
                int timeoutMs = 60000);

}  // namespace test
