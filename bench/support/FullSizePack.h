#pragma once

#include "pack/InformationPackSync.h"

#include <QByteArray>

// A content pack as large as a sync accepts, the same bytes on every run and machine: several hundred
// signals with Chinese and English texts, timelines, related sources, supporting evidence, threads with
// several versions, and a selection history of many days. For benchmarks only.
namespace FullSizePack {

// The document: compact JSON, just under InformationPackSync::maximumPackBytes. Built once, then shared.
const QByteArray& bytes();

// The same document, parsed.
const InformationPackSync::Snapshot& snapshot();

// The document with an as-of time newer than the built-in pack's, so that a start-up takes it when it is
// stored in the application folder.
QByteArray newerThanBuiltIn();

} // namespace FullSizePack
