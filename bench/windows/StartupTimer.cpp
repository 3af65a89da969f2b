// lexamo_startup_timer: the start-up of Windows programs to their first
// window, measured side by side.
//
//   lexamo_startup_timer RUNS TITLE PROGRAM [TITLE PROGRAM]
//
// Starts each program RUNS times, taking turns, and measures from
// CreateProcess until a visible top-level window of that process with the
// given title is there and the process waits for input with nothing left to
// do (WaitForInputIdle: the first paint is done). Then closes the window
// and waits for the process to end. Prints each program's median and
// fastest run. With two programs the second is the one with a budget: its
// median at most 1.2 times the first's (the program against the bare main
// menu, BareMainMenu.cpp); the exit status is 1 when it is over.
#include <algorithm>
#include <cstdio>
#include <string>
#include <vector>

#include <windows.h>

namespace {

constexpr double Budget = 1.2;

struct Search {
    DWORD ProcessId;
    const std::wstring* Title;
    HWND Found;
};

BOOL CALLBACK MatchWindow(HWND window, LPARAM context)
{
    auto* search = reinterpret_cast<Search*>(context);
    DWORD process = 0;
    GetWindowThreadProcessId(window, &process);
    if (process != search->ProcessId || !IsWindowVisible(window))
        return TRUE;
    wchar_t title[256];
    GetWindowTextW(window, title, 256);
    if (*search->Title != title)
        return TRUE;
    search->Found = window;
    return FALSE;
}

double Seconds(LARGE_INTEGER from, LARGE_INTEGER to)
{
    LARGE_INTEGER frequency;
    QueryPerformanceFrequency(&frequency);
    return static_cast<double>(to.QuadPart - from.QuadPart) / static_cast<double>(frequency.QuadPart);
}

// One start; a negative time when the window did not come within 30 s.
double TimeOneStart(const std::wstring& title, const std::wstring& program)
{
    std::wstring commandLine = L"\"" + program + L"\"";
    STARTUPINFOW startup{};
    startup.cb = sizeof startup;
    PROCESS_INFORMATION process{};
    LARGE_INTEGER start, end;
    QueryPerformanceCounter(&start);
    if (!CreateProcessW(program.c_str(), commandLine.data(), nullptr, nullptr, FALSE, 0, nullptr, nullptr, &startup,
                        &process))
        return -1;
    Search search{process.dwProcessId, &title, nullptr};
    const ULONGLONG deadline = GetTickCount64() + 30000;
    while (!search.Found && GetTickCount64() < deadline) {
        EnumWindows(MatchWindow, reinterpret_cast<LPARAM>(&search));
        if (!search.Found)
            Sleep(1);
    }
    double seconds = -1;
    if (search.Found) {
        WaitForInputIdle(process.hProcess, 30000);
        QueryPerformanceCounter(&end);
        seconds = Seconds(start, end);
        PostMessageW(search.Found, WM_CLOSE, 0, 0);
    }
    if (WaitForSingleObject(process.hProcess, 10000) != WAIT_OBJECT_0)
        TerminateProcess(process.hProcess, 1);
    CloseHandle(process.hThread);
    CloseHandle(process.hProcess);
    return seconds;
}

double Median(std::vector<double> values)
{
    std::sort(values.begin(), values.end());
    const std::size_t middle = values.size() / 2;
    return values.size() % 2 ? values[middle] : (values[middle - 1] + values[middle]) / 2;
}

}  // namespace

int wmain(int argc, wchar_t** argv)
{
    if (argc != 4 && argc != 6) {
        std::fputs("usage: lexamo_startup_timer RUNS TITLE PROGRAM [TITLE PROGRAM]\n", stderr);
        return 2;
    }
    const int runs = _wtoi(argv[1]);
    if (runs < 1) {
        std::fputs("lexamo_startup_timer: RUNS must be a positive number\n", stderr);
        return 2;
    }
    struct Subject {
        std::wstring Title, Program;
        std::vector<double> Times;
    };
    std::vector<Subject> subjects;
    for (int i = 2; i + 1 < argc; i += 2)
        subjects.push_back({argv[i], argv[i + 1], {}});

    for (int run = 0; run < runs; ++run) {
        for (Subject& subject : subjects) {
            const double seconds = TimeOneStart(subject.Title, subject.Program);
            if (seconds < 0) {
                std::fwprintf(stderr, L"lexamo_startup_timer: %ls showed no window \"%ls\"\n", subject.Program.c_str(),
                              subject.Title.c_str());
                return 1;
            }
            subject.Times.push_back(seconds);
        }
    }
    for (const Subject& subject : subjects) {
        std::wprintf(L"%ls: median %.1f ms, fastest %.1f ms (%d runs)\n", subject.Program.c_str(),
                     Median(subject.Times) * 1000, *std::min_element(subject.Times.begin(), subject.Times.end()) * 1000,
                     runs);
    }
    if (subjects.size() == 2) {
        const double ratio = Median(subjects[1].Times) / Median(subjects[0].Times);
        std::wprintf(L"ratio %.2f (budget %.1f)\n", ratio, Budget);
        if (ratio > Budget) {
            std::fwprintf(stderr, L"lexamo_startup_timer: %ls is over its start-up budget\n",
                          subjects[1].Program.c_str());
            return 1;
        }
    }
    return 0;
}
