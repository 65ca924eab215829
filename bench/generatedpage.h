#pragma once
// Pages for the benchmarks: ordinary HTML of a given size, lines of about
// 80 characters, made the same way on every run.

#include <QByteArray>
#include <QByteArrayView>

namespace tidewell::bench {

// A page of at least `bytes` bytes (UTF-8, a few accented words among plain
// ones), every line ended by lineEnd.
QByteArray generatedPage(qsizetype bytes, QByteArrayView lineEnd = "\r\n");

}  // namespace tidewell::bench
