#pragma once
// How long a test waits in real seconds for a server on this machine: an answer comes in
// milliseconds, but a loaded machine running sanitizer builds can take seconds, and only a
// failing test waits the whole time.
inline constexpr int kWaitSeconds = 30;
