#include "platform/sync.h"

#include <gtest/gtest.h>

#include <cstdio>

namespace {

using namespace std::chrono_literals;

/// Generous, because the 32-bit tests may run on an emulated processor.
constexpr auto TestTimeLimit = 300s;

[[noreturn]] void Abandon(const char* reason)
{
    const testing::TestInfo* test = testing::UnitTest::GetInstance()->current_test_info();
    std::printf("%s in %s.%s\n", reason, test ? test->test_suite_name() : "", test ? test->name() : "");
    std::fflush(stdout);
    TerminateProcess(GetCurrentProcess(), 3);
    std::abort();
}

/// Ends the program when a test hangs.
class Watchdog : public testing::EmptyTestEventListener
{
    void OnTestStart(const testing::TestInfo&) override
    {
        thread_.Start([this] {
            if (!finished_.Wait(TestTimeLimit))
                Abandon("Time limit passed");
        });
    }

    void OnTestEnd(const testing::TestInfo&) override
    {
        finished_.Set();
        thread_.Join();
    }

    platform::Event finished_;
    platform::Thread thread_;
};

/// Ends the program at a crash, which Windows may otherwise swallow inside a window procedure.
LONG CALLBACK OnException(EXCEPTION_POINTERS* exception)
{
    const EXCEPTION_RECORD& record = *exception->ExceptionRecord;
    switch (record.ExceptionCode)
    {
    case EXCEPTION_ACCESS_VIOLATION:
    case EXCEPTION_ILLEGAL_INSTRUCTION:
    case EXCEPTION_INT_DIVIDE_BY_ZERO:
    case EXCEPTION_INT_OVERFLOW:
    case EXCEPTION_STACK_OVERFLOW:
        std::printf("Exception %08lx at %p\n", record.ExceptionCode, record.ExceptionAddress);
        Abandon("Crash");
    default:
        return EXCEPTION_CONTINUE_SEARCH;
    }
}

} // namespace

int main(int argc, char** argv)
{
    AddVectoredExceptionHandler(TRUE, OnException);
    testing::InitGoogleTest(&argc, argv);
    testing::UnitTest& tests = *testing::UnitTest::GetInstance();
    tests.listeners().Append(new Watchdog);
    const bool failed = RUN_ALL_TESTS() != 0;
    return failed || (tests.test_to_run_count() == 0 && !GTEST_FLAG_GET(list_tests));
}
