#include "platform/name_lookup.h"

#include "platform/guard.h"
#include "platform/module.h"
#include "platform/sync.h"

#include <atomic>

namespace platform {
namespace {

// Every caller's name is looked up, so a flood of connections must not become a flood of threads.
constexpr int MaxJobs = 32;
std::atomic<int> jobCount = 0;

} // namespace

struct NameLookup::Job
{
    Function function = nullptr;
    std::string query;
    UINT message = 0;

    CriticalSection lock;
    HWND window = nullptr; ///< Null once cancelled.
    std::optional<LookupResult> result;

    void Execute()
    {
        LookupResult found = function(query);
        const Lock guard(lock);
        result = std::move(found);
        if (window)
            PostMessageA(window, message, 0, 0);
    }
};

bool NameLookup::Start(Function function, const std::string& query, HWND window, UINT message)
{
    Cancel();
    auto job = std::make_shared<Job>();
    job->function = function;
    job->query = query;
    job->message = message;
    job->window = window;

    Library pin = PinThisModule();
    auto share = std::make_unique<std::shared_ptr<Job>>(job);
    if (++jobCount > MaxJobs || !pin || !Handle(CreateThread(nullptr, 0, Run, share.get(), 0, nullptr)))
    {
        --jobCount;
        return false;
    }

    // Both now belong to the thread.
    pin.Release();
    share.release();
    job_ = std::move(job);
    return true;
}

void NameLookup::Cancel()
{
    if (const auto job = std::exchange(job_, nullptr))
    {
        const Lock lock(job->lock);
        job->window = nullptr;
    }
}

std::optional<LookupResult> NameLookup::Take()
{
    if (!job_)
        return std::nullopt;
    const Lock lock(job_->lock);
    return std::exchange(job_->result, std::nullopt);
}

DWORD WINAPI NameLookup::Run(void* job)
{
    Guarded([job] {
        const std::unique_ptr<std::shared_ptr<Job>> share(static_cast<std::shared_ptr<Job>*>(job));
        (*share)->Execute();
    });
    --jobCount;
    FreeLibraryAndExitThread(ThisModule(), 0);
}

} // namespace platform
