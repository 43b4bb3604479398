// Writing a chart so that a failure never costs the file already on disk:
// everything goes to a new file in the same folder, which replaces the
// target only once every byte is written.
#pragma once

#include <QByteArray>
#include <QString>
#include <functional>

namespace wz {

// Appends the engine's block to the named file; false on failure.
using BlockWriter = std::function<bool(const QString& path)>;

// The engine's own writer.
bool appendEngineBlock(const QString& path);

struct SaveOutcome {
  bool saved = false;
  QString reason;  // why not, for the user
};

enum class Durability { Synced, Scratch };

// Writes `head` and then the block to a temporary file beside `path`, and
// renames it over `path` when both went through. On failure `path` is as it
// was and no temporary file is left behind. A Scratch file (the redo file)
// is not forced to the disc first: it only has to outlive this run.
SaveOutcome saveChartFile(const QString& path, const QByteArray& head,
                          const BlockWriter& appendBlock = appendEngineBlock,
                          Durability durability = Durability::Synced);

}  // namespace wz
