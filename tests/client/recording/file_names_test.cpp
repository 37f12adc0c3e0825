/*
 * Checks how recordings and logs get their file names and how the recorder words times and sizes.
 * Separate functions settle the extension, find a free numbered name, read a name from a binary
 * request and build the name of a log. The numbering test works on real files in a temporary
 * folder.
 */
#include "client/recording/file_names.h"
#include "client/recording/texts.h"
#include "platform/text.h"
#include "tests/support/files.h"

#include <gtest/gtest.h>

namespace client {
namespace {

TEST(FileNames, AnyOtherExtensionMakesAWaveFile)
{
    EXPECT_EQ(CheckRecordFileName("Test"), "Test.wav");
    EXPECT_EQ(CheckRecordFileName("Test.KQR"), "Test.KQR");
    // Only the extension of the last path part counts, not the .kqr of the folder.
    EXPECT_EQ(CheckRecordFileName("a.kqr\\Test.mp3"), "a.kqr\\Test.mp3.wav");
    EXPECT_EQ(KindOf("Test.KQR"), FileKind::Kqr);
}

TEST(FileNames, NumbersRunOutRatherThanOverwrite)
{
    const test::TempFolder folder;
    const std::string path = folder / "Rec.kqr";
    EXPECT_EQ(FreeNumberedName(path), path);
    test::SaveText(path, "");
    EXPECT_EQ(FreeNumberedName(path), folder / "Rec001.kqr");

    // Takes 001 to 998, which leaves 999 as the last free number.
    for (int number = 1; number < 999; ++number)
        test::SaveText(folder / platform::Format("Rec%03d.kqr", number), "");
    EXPECT_EQ(FreeNumberedName(path), folder / "Rec999.kqr");
    test::SaveText(folder / "Rec999.kqr", "");
    EXPECT_EQ(FreeNumberedName(path), std::nullopt);
}

TEST(FileNames, RequestsThatAreCutOrOverlongAreRefused)
{
    const auto accepted = [](size_t nameLength, size_t size) {
        link::TRecordRequest request{};
        std::fill_n(request.FileName, nameLength, 'a');
        return ReadRecordRequest(platform::BytesOf(request).first(size)).has_value();
    };
    // With a four-character extension and the terminator, 255 characters come to 260, which is
    // MAX_PATH on Windows.
    EXPECT_TRUE(accepted(255, 1040));
    EXPECT_FALSE(accepted(256, 1040)) << "no room for the extension";
    EXPECT_FALSE(accepted(1024, 1040));
    EXPECT_FALSE(accepted(10, 1030));
}

TEST(FileNames, LogIsNamedAfterTheDescriptionOrTheAddress)
{
    EXPECT_EQ(DefaultLogName("Home", "10.0.0.5", "3300"), "DRMLog-Home.log");
    EXPECT_EQ(DefaultLogName("", "10.0.0.5", "3300"), "DRMLog-10.0.0.5_3300.log");
    EXPECT_EQ(DefaultLogName("Roof 1/2?", "", ""), "DRMLog-Roof 1_2_.log");
}

TEST(RecorderTexts, TimesAndSizes)
{
    EXPECT_EQ(ElapsedText(59), "59s");
    EXPECT_EQ(ElapsedText(60), "1m 0s");
    EXPECT_EQ(ElapsedText(3605), "1h 0m 5s");
    EXPECT_EQ(ClockText(std::chrono::milliseconds(95'999)), "00:01:35");
    // Whole days are dropped, so 25 hours show as one.
    EXPECT_EQ(ClockText(std::chrono::hours(25)), "01:00:00");
    EXPECT_EQ(FileSizeText(99'999), platform::FormatThousands(99'999) + " B");
    // 150,000 / 1024 is about 146.48.
    EXPECT_EQ(FileSizeText(150'000), "146 kB");
}

} // namespace
} // namespace client
