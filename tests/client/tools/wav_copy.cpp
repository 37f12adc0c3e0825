// wav_copy SOURCE TARGET: appends a WAVE file's audio to another file, through the player's reader and the
// recorder's writer, and prints the source's length in milliseconds.

#include "client/recording/wav_file.h"

#include <cstdio>

int main(int argc, char** argv)
{
    client::CpdWAVFileRead source;
    client::CpdWAVFileWrite target;
    if (argc != 3 || !source.Open(argv[1]) || !target.Append(argv[2], *source.GetFormat()))
        return 1;

    platform::Bytes block(1000);
    while (const size_t size = source.Read(block))
    {
        if (target.Write(std::span(block).first(size)) != size)
            return 1;
    }
    std::printf("%.0f", source.GetLength() * platform::MillisecondsPerDay);
    return target.Close() ? 0 : 1;
}
