/*
 * Runs the current test binary again as a child process, limited to the running test and given a
 * role through an environment variable. startSelf builds the filter, environment and command line
 * and returns at once; runSelf adds bounded waiting, a kill on timeout and the reading of output.
 * The child learns its part by calling selfRole, which reads the same variable.
 */
#include "tests/support/SelfProcess.h"

#include <gtest/gtest.h>

#include <QCoreApplication>
#include <QProcessEnvironment>

namespace test {

namespace {

const char kRoleVariable[] = "MD_TEST_SELF_ROLE";

}  // namespace

QString selfRole()
{
    return qEnvironmentVariable(kRoleVariable);
}

std::unique_ptr<QProcess> startSelf(const QString& role, const QStringList& env,
                                    const QStringList& prefix)
{
    // Null outside a running test, so startSelf has to be called from a test body or fixture.
    const ::testing::TestInfo* info = ::testing::UnitTest::GetInstance()->current_test_info();
    const QString filter = QStringLiteral("--gtest_filter=%1.%2")
                               .arg(QString::fromUtf8(info->test_suite_name()),
                                    QString::fromUtf8(info->name()));
    QProcessEnvironment environment = QProcessEnvironment::systemEnvironment();
    environment.insert(QString::fromLatin1(kRoleVariable), role);
    for (const QString& entry : env) {
        // Splits at the first '=', so a value may contain more of them: "A=b=c" sets A to "b=c".
        const int eq = entry.indexOf(QLatin1Char('='));
        environment.insert(entry.left(eq), entry.mid(eq + 1));
    }
    // With prefix {"unshare", "-r"} the program is unshare and the binary and filter become its
    // last arguments; with no prefix the binary itself is the program.
    QStringList arguments = prefix;
    arguments << QCoreApplication::applicationFilePath() << filter;
    const QString program = arguments.takeFirst();

    auto process = std::make_unique<QProcess>();
    process->setProcessEnvironment(environment);
    process->setProcessChannelMode(QProcess::MergedChannels);
    process->start(program, arguments);
    return process;
}

SelfRun runSelf(const QString& role, const QStringList& env, const QStringList& prefix,
                int timeoutMs)
{
    SelfRun run;
    const auto process = startSelf(role, env, prefix);
    if (!process->waitForStarted(timeoutMs)) {
        run.output = process->errorString();
        return run;
    }
    run.finished = process->waitForFinished(timeoutMs);
    if (!run.finished) {
        process->kill();
        // Waits again after the kill so the process has ended before its status and output are
        // read.
        process->waitForFinished(timeoutMs);
    }
    // A crash or kill leaves no meaningful exit code, so both report -1.
    run.exitCode = process->exitStatus() == QProcess::NormalExit ? process->exitCode() : -1;
    run.output = QString::fromUtf8(process->readAll());
    return run;
}

}  // namespace test
