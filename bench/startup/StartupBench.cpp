// Lexamo's start-up against a bare Qt dialog, side by side in one run: from
// starting the process to its main window painted on the screen, and the
// process's peak resident memory up to then. Both are the real executables
// (build-bench/lexamo started from the build folder, where its Verben folder
// is, and startup_bare_dialog), each with the first-paint probe preloaded,
// started alternately so that whatever else the machine does falls on both
// alike. The figures are medians; the ratios are Lexamo's median over the
// bare dialog's:
//   time_ratio       wall-clock time to the first paint, the budget's measure
//   memory_ratio     peak resident memory (VmHWM) at the first paint
//   pair_time_ratio  the median of each pair's ratio, which a drift in the
//                    machine's load over the run moves less
//   cpu_ratio        user and system time of all threads, which work done in
//                    parallel does not lower
//
// Under the X display in DISPLAY when there is one (Xvfb, say), else on Qt's
// offscreen platform; the label and the context line say which.
#include <benchmark/benchmark.h>

#include <algorithm>
#include <cerrno>
#include <cstdlib>
#include <cstring>
#include <ctime>
#include <fcntl.h>
#include <filesystem>
#include <fstream>
#include <optional>
#include <poll.h>
#include <signal.h>
#include <spawn.h>
#include <string>
#include <sys/resource.h>
#include <sys/wait.h>
#include <unistd.h>
#include <vector>

extern char** environ;

namespace {

constexpr int ProbeFd = 63;
constexpr int StartTimeoutMs = 30'000;

struct Start {
    double Milliseconds;
    double PeakMegabytes;
    // User and system time of all the process's threads: steadier than the
    // wall-clock time while other work shares the machine.
    double CpuMilliseconds;
};

long long MonotonicNs()
{
    timespec now{};
    clock_gettime(CLOCK_MONOTONIC, &now);
    return static_cast<long long>(now.tv_sec) * 1'000'000'000LL + now.tv_nsec;
}

bool OnXDisplay()
{
    const char* display = std::getenv("DISPLAY");
    return display && *display;
}

std::string PlatformDescription()
{
    return OnXDisplay() ? std::string("xcb on DISPLAY=") + std::getenv("DISPLAY") : std::string("offscreen");
}

// The environment of the children: this one's, with the probe preloaded,
// the report descriptor named and the platform chosen.
std::vector<std::string> ChildEnvironment()
{
    std::vector<std::string> env;
    for (char** entry = environ; *entry; ++entry) {
        const std::string_view text(*entry);
        if (text.starts_with("LD_PRELOAD=") || text.starts_with("QT_QPA_PLATFORM=") ||
            text.starts_with("LEXAMO_STARTUP_PROBE_FD="))
            continue;
        env.emplace_back(text);
    }
    env.push_back(std::string("LD_PRELOAD=") + LEXAMO_STARTUP_PROBE);
    env.push_back("LEXAMO_STARTUP_PROBE_FD=" + std::to_string(ProbeFd));
    env.push_back(std::string("QT_QPA_PLATFORM=") + (OnXDisplay() ? "xcb" : "offscreen"));
    return env;
}

// Where the children's messages go, for the length of the run.
std::string ChildMessagesPath()
{
    static const std::string path =
        std::filesystem::temp_directory_path() / ("lexamo_bench_startup." + std::to_string(getpid()) + ".log");
    return path;
}

// The messages a failed child left, on one line.
std::string Messages(const std::string& path)
{
    std::ifstream file(path);
    std::string line, all;
    while (std::getline(file, line))
        if (!line.empty())
            all += (all.empty() ? "" : " | ") + line;
    return all;
}

// Starts program in directory and waits for its probe's report; nothing when
// the program did not get as far as its first paint.
std::optional<Start> StartOnce(const char* program, const char* directory, std::string& error)
{
    static const std::vector<std::string> env = ChildEnvironment();
    std::vector<char*> envp;
    for (const std::string& entry : env)
        envp.push_back(const_cast<char*>(entry.c_str()));
    envp.push_back(nullptr);
    char* argv[] = {const_cast<char*>(program), nullptr};

    int report[2];
    if (pipe2(report, O_CLOEXEC) != 0) {
        error = "no pipe";
        return std::nullopt;
    }
    posix_spawn_file_actions_t actions;
    posix_spawn_file_actions_init(&actions);
    posix_spawn_file_actions_adddup2(&actions, report[1], ProbeFd);
    posix_spawn_file_actions_addchdir_np(&actions, directory);
    // Quiet children: their messages are not the benchmark's figures, but
    // they say why a child failed.
    const std::string messages = ChildMessagesPath();
    posix_spawn_file_actions_addopen(&actions, STDOUT_FILENO, "/dev/null", O_WRONLY, 0);
    posix_spawn_file_actions_addopen(&actions, STDERR_FILENO, messages.c_str(), O_WRONLY | O_CREAT | O_TRUNC, 0600);

    pid_t child = 0;
    const long long started = MonotonicNs();
    const int spawned = posix_spawn(&child, program, &actions, nullptr, argv, envp.data());
    posix_spawn_file_actions_destroy(&actions);
    close(report[1]);
    if (spawned != 0) {
        close(report[0]);
        error = std::string("cannot start ") + program + ": " + std::strerror(spawned);
        return std::nullopt;
    }

    std::string text;
    pollfd wait{report[0], POLLIN, 0};
    while (poll(&wait, 1, StartTimeoutMs) > 0) {
        char buffer[128];
        const ssize_t got = read(report[0], buffer, sizeof buffer);
        if (got <= 0)
            break;
        text.append(buffer, static_cast<size_t>(got));
    }
    close(report[0]);
    if (text.empty())
        kill(child, SIGKILL);  // hung before its first paint
    int status = 0;
    rusage usage{};
    wait4(child, &status, 0, &usage);

    long long paintedNs = 0;
    long peakKb = 0;
    if (text.empty() || std::sscanf(text.c_str(), "%lld %ld", &paintedNs, &peakKb) != 2 || peakKb <= 0 ||
        !WIFEXITED(status) || WEXITSTATUS(status) != 0) {
        error = std::string(program) + " did not paint its main window (" +
            (WIFSIGNALED(status) ? "signal " + std::to_string(WTERMSIG(status))
                                 : "exit code " + std::to_string(WEXITSTATUS(status))) +
            "): " + Messages(messages);
        return std::nullopt;
    }
    const auto ms = [](const timeval& t) { return static_cast<double>(t.tv_sec) * 1e3 + t.tv_usec / 1e3; };
    return Start{static_cast<double>(paintedNs - started) / 1e6, static_cast<double>(peakKb) / 1024.0,
                 ms(usage.ru_utime) + ms(usage.ru_stime)};
}

// StartOnce, again when the display refused the child's connection, which a
// display server shared with other work now and then does; at most twice
// again, each counted in refusals.
std::optional<Start> StartWithRetries(const char* program, std::string& error, int& refusals)
{
    for (int attempt = 0;; ++attempt) {
        std::optional<Start> result = StartOnce(program, LEXAMO_BUILD_DIR, error);
        if (result || attempt == 2 || error.find("could not connect to display") == std::string::npos)
            return result;
        ++refusals;
    }
}

double Median(std::vector<double> values)
{
    std::sort(values.begin(), values.end());
    const std::size_t n = values.size();
    return n % 2 ? values[n / 2] : (values[n / 2 - 1] + values[n / 2]) / 2;
}

void BM_StartupAgainstBareDialog(benchmark::State& state)
{
    if (!std::filesystem::is_directory(std::filesystem::path(LEXAMO_BUILD_DIR) / "Verben")) {
        state.SkipWithError("no Verben folder in the build folder");
        return;
    }
    const char* programs[] = {LEXAMO_BARE_DIALOG, LEXAMO_PROGRAM};
    std::string error;
    int refusals = 0;
    // Warm-up: the libraries into the page cache, the fonts' caches written.
    for (int i = 0; i < 2; ++i)
        for (const char* program : programs)
            if (!StartWithRetries(program, error, refusals)) {
                state.SkipWithError(error.c_str());
                return;
            }

    std::vector<double> bareMs, lexamoMs, bareMb, lexamoMb, bareCpu, lexamoCpu, pairRatios;
    bool lexamoFirst = false;
    for (auto _ : state) {
        // Alternate which of the two goes first.
        lexamoFirst = !lexamoFirst;
        std::optional<Start> bare, lexamo;
        for (int turn = 0; turn < 2; ++turn) {
            const bool lexamoTurn = (turn == 0) == lexamoFirst;
            std::optional<Start>& result = lexamoTurn ? lexamo : bare;
            result = StartWithRetries(lexamoTurn ? LEXAMO_PROGRAM : LEXAMO_BARE_DIALOG, error, refusals);
            if (!result) {
                state.SkipWithError(error.c_str());
                return;
            }
        }
        state.SetIterationTime(lexamo->Milliseconds / 1e3);
        bareMs.push_back(bare->Milliseconds);
        pairRatios.push_back(lexamo->Milliseconds / bare->Milliseconds);
        lexamoMs.push_back(lexamo->Milliseconds);
        bareMb.push_back(bare->PeakMegabytes);
        lexamoMb.push_back(lexamo->PeakMegabytes);
        bareCpu.push_back(bare->CpuMilliseconds);
        lexamoCpu.push_back(lexamo->CpuMilliseconds);
    }

    const double bareTime = Median(bareMs), lexamoTime = Median(lexamoMs);
    const double bareMemory = Median(bareMb), lexamoMemory = Median(lexamoMb);
    state.counters["bare_ms"] = bareTime;
    state.counters["lexamo_ms"] = lexamoTime;
    state.counters["time_ratio"] = lexamoTime / bareTime;
    state.counters["pair_time_ratio"] = Median(pairRatios);
    state.counters["bare_MB"] = bareMemory;
    state.counters["lexamo_MB"] = lexamoMemory;
    state.counters["memory_ratio"] = lexamoMemory / bareMemory;
    state.counters["bare_cpu_ms"] = Median(bareCpu);
    state.counters["lexamo_cpu_ms"] = Median(lexamoCpu);
    state.counters["cpu_ratio"] = Median(lexamoCpu) / Median(bareCpu);
    if (refusals > 0)
        state.counters["display_refusals"] = refusals;
    state.SetLabel(PlatformDescription() + ", medians of " + std::to_string(lexamoMs.size()) + " pairs");
}
// Each iteration is one start of each program; the reported time is
// Lexamo's, the counters carry both and the ratios.
BENCHMARK(BM_StartupAgainstBareDialog)->Iterations(61)->UseManualTime()->Unit(benchmark::kMillisecond);

}  // namespace

int main(int argc, char** argv)
{
    benchmark::Initialize(&argc, argv);
    if (benchmark::ReportUnrecognizedArguments(argc, argv))
        return 1;
    benchmark::AddCustomContext("startup_platform", PlatformDescription());
    benchmark::RunSpecifiedBenchmarks();
    benchmark::Shutdown();
    std::filesystem::remove(ChildMessagesPath());
    return 0;
}
