/*
 * Runs a logger on a temporary folder and checks its states, its limits and its behaviour while
 * the writer thread is stuck. AddItem only queues an item and the writer stores it later, so the
 * tests poll GetRecords until the expected records appear. StallableLogger exposes the index lock,
 * which lets a test fill the queue and then close or destroy the logger in the middle of a batch.
 */
#include "server/logs/signal_logger.h"
#include "tests/support/files.h"
#include "tests/support/wait.h"

#include <gtest/gtest.h>

namespace server {
namespace {

/// Holding the index's lock stalls the writer as a hanging disk would.
struct StallableLogger : CtbTevLogger
{
    using CtbTevLogger::indexLock_;

    /// Adds items until one is refused. Their time of 0 is never stored, so they cost no disk time.
    size_t FillQueue()
    {
        size_t count = 0;
        // The writer may drain the queue while this runs, so the bound ends the loop even if
        // nothing is ever refused.
        while (count <= 2 * MaxQueuedItems && AddItem({}) == LogError::None)
            ++count;
        return count;
    }

    /// Returns once the writer has taken a batch, which with the lock held it cannot finish.
    void AwaitStalledWriter()
    {
        // Starting from an empty queue, exactly MaxQueuedItems accepted means that the writer took
        // nothing meanwhile. One more item then fits only after it has taken the batch.
        if (FillQueue() == MaxQueuedItems)
        {
            ASSERT_TRUE(test::PumpUntil([&] { return AddItem({}) == LogError::None; }));
        }
    }
};

class SignalLogger : public testing::Test
{
protected:
    bool AwaitRecords(const CtbTevLogRecords& expected)
    {
        return test::PumpUntil([&] { return logger.GetRecords(0, 0) == expected; });
    }

    // Declared before the logger, so that it outlives the logger that keeps its files there.
    test::TempFolder folder;
    StallableLogger logger;
};

TEST_F(SignalLogger, OperationsAreRefusedInTheWrongStateOrWithBadValues)
{
    EXPECT_EQ(logger.Start(), LogError::NotOpen);
    EXPECT_EQ(logger.Stop(), LogError::None);
    EXPECT_EQ(logger.DeleteAll(), LogError::None);
    EXPECT_EQ(logger.Open(""), LogError::InvalidParameter);
    EXPECT_EQ(logger.SetSizeLimit(2040), LogError::None);
    EXPECT_EQ(logger.SetSizeLimit(2041), LogError::InvalidParameter);
    EXPECT_EQ(logger.SetTimeLimit(-1), LogError::InvalidParameter);

    ASSERT_EQ(logger.Open(folder.Path()), LogError::None);
    EXPECT_EQ(logger.AddItem({1}), LogError::NotRunning);
    EXPECT_EQ(logger.Start(), LogError::None);
    EXPECT_EQ(logger.Start(), LogError::AlreadyRunning);

    CtbTevLogger second;
    EXPECT_EQ(second.Open(folder.Path()), LogError::Locked);
    // A failed Open still records the directory, so only IsOpen tells whether the logger can be
    // used.
    EXPECT_EQ(second.GetDirectory(), folder.Path());
    EXPECT_FALSE(second.IsOpen());

    EXPECT_EQ(logger.Close(), LogError::None);
    EXPECT_EQ(logger.AddItem({1}), LogError::NotRunning);
    EXPECT_EQ(second.Open(folder.Path()), LogError::None);
}

TEST_F(SignalLogger, ItemsFromAnotherThreadAreStoredUnderTheLimitsAndSurviveReopening)
{
    logger.Open(folder.Path());
    logger.SetTimeLimit(2);
    logger.Start();
    platform::Thread ticker;
    ticker.Start([&] {
        for (int day = 1; day <= 50; ++day)
            logger.AddItem({static_cast<double>(day), day});
    });
    // The newest time is 50 and the limit is 2, so 50 - 2 = 48 is the oldest time kept and 47 is
    // dropped.
    const CtbTevLogRecords newest = {{48, 48}, {49, 49}, {50, 50}};
    ASSERT_TRUE(AwaitRecords(newest));

    ASSERT_EQ(logger.Open(folder.Path()), LogError::None);
    EXPECT_FALSE(logger.IsRunning());
    EXPECT_EQ(logger.GetRecords(0, 0), newest);
    LogError error = LogError::Internal;
    EXPECT_EQ(logger.GetOldestRecords(1, error), (CtbTevLogRecords{{48, 48}}));

    EXPECT_EQ(logger.DeleteAll(), LogError::None);
    // An emptied log is not a failure: there is no result, yet the error is None.
    EXPECT_EQ(logger.GetOldestRecords(0, error), std::nullopt);
    EXPECT_EQ(error, LogError::None);
}

TEST_F(SignalLogger, StalledWriterFillsTheQueueAndKeepsTheLoggerFromClosing)
{
    logger.Open(folder.Path());
    logger.Start();
    {
        const platform::Lock stall(logger.indexLock_);
        logger.AwaitStalledWriter();
        logger.FillQueue();
        EXPECT_EQ(logger.AddItem({1}), LogError::BufferFull);

        // Close gives up on the stalled writer and leaves the logger open and running, so that
        // stopping can be tried again later.
        EXPECT_EQ(logger.Close(), LogError::ThreadNotStopped);
        EXPECT_TRUE(logger.IsRunning());
        EXPECT_TRUE(logger.IsOpen());
    }
    ASSERT_TRUE(test::PumpUntil([&] { return logger.Stop() == LogError::None; }));

    // The full queue was discarded.
    logger.Start();
    EXPECT_EQ(logger.AddItem({2}), LogError::None);
    EXPECT_TRUE(AwaitRecords({{2}}));
}

TEST_F(SignalLogger, DestructionWaitsForTheWritersBatch)
{
    {
        StallableLogger doomed;
        doomed.Open(folder.Path());
        doomed.Start();
        // Declared after the logger, so the lock is released just before the destructor runs,
        // while the writer still has its batch to finish.
        const platform::Lock stall(doomed.indexLock_);
        doomed.AddItem({1});
        doomed.AwaitStalledWriter();
    }
    ASSERT_EQ(logger.Open(folder.Path()), LogError::None);
    EXPECT_EQ(logger.GetRecords(0, 0), CtbTevLogRecords{{1}});
}

} // namespace
} // namespace server
