#pragma once
// Process-wide settings every program of the suite runs with, made when this library loads,
// before main:
//  - SIGXFSZ is ignored: a write past the file-size limit then fails with EFBIG and is
//    reported like any other failed save, instead of the signal killing the program with the
//    user's work.

// Ignores SIGXFSZ (done at load already; callable again, e.g. after a child resets signals).
void ZrIgnoreFileSizeSignal();
