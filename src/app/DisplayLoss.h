#pragma once

// What happens when the connection to the X server breaks (a logout, a restarted X server, a
// dropped remote session).
namespace DisplayLoss {

// Qt's Xlib handler calls exit() when a call on the dead connection fails, also while an
// earlier exit() for the same reason runs its handlers (the OpenGL driver still talks to the
// server then), and running them twice corrupts the heap. The process ends at once instead.
// Call after the application object exists: it replaces Qt's handler.
void install();

} // namespace DisplayLoss
