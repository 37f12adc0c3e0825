/*
 * Gives the log code one result type whose zero value means success, with a test that lets callers
 * return early on anything else.
 */
#pragma once

namespace server {

/// What an operation on the signal-strength log reports.
enum class LogError
{
    // The values run from 0 without gaps, because the message table is indexed by them.
    None = 0,
    InvalidParameter = 1,
    DirectoryNotOpened = 2,
    Locked = 3,
    CloseFailed = 4,
    FileNotOpened = 5,
    NoSuchFile = 6,
    ReadFailed = 7,
    InvalidSignature = 8,
    InvalidVersion = 9,
    OutOfMemory = 10,
    NotOpen = 11,
    ThreadNotStarted = 12,
    AlreadyRunning = 13,
    EventNotCreated = 14,
    InvalidDirectory = 15,
    NamesExhausted = 16,
    FileNotCreated = 17,
    IoFailed = 18,
    BufferFull = 19,
    Internal = 20,
    AlreadyOpen = 21,
    NotRunning = 22,
    ThreadNotStopped = 23,
};

constexpr bool Failed(LogError error)
{
    return error != LogError::None;
}

} // namespace server
