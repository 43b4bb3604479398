/*
 * Finds installed programs that open pictures from their desktop entries, and builds the argument
 * list for opening one file with such a program. mainGroup reads the [Desktop Entry] keys and
 * unescapes them, and readDesktopEntry keeps only shown applications that declare an image type.
 * imageEditors walks folders in order, lets the first file with a given id win, and sorts the
 * results by name. commandFor splits Exec with splitExec and expands each argument after the
 * program with expand, appending the file when no file code was seen.
 */
#include "desktop_entries.h"

#include <QDirIterator>
#include <QFile>
#include <QFileInfo>
#include <QSet>
#include <QStandardPaths>
#include <QTextStream>
#include <QUrl>
#include <algorithm>

namespace wz {

namespace {

// The key file's own escapes (\s \n \t \r \\); other backslashes stay for
// the Exec quoting rules.
QString unescapeValue(const QString& value) {
  QString out;
  for (qsizetype i = 0; i < value.size(); ++i) {
    const QChar c = value[i];
    // A lone backslash at the end of the value is kept as it is.
    if (c != '\\' || i + 1 == value.size()) {
      out += c;
      continue;
    }
    const QChar next = value[++i];
    if (next == 's')
      out += ' ';
    else if (next == 'n')
      out += '\n';
    else if (next == 't')
      out += '\t';
    else if (next == 'r')
      out += '\r';
    else if (next == '\\')
      out += '\\';
    else
      out += QStringLiteral("\\") + next;
  }
  return out;
}

// The [Desktop Entry] group's keys (unlocalised).
QHash<QString, QString> mainGroup(const QString& path) {
  QHash<QString, QString> keys;
  QFile f(path);
  // Unreadable files and files over 1 MiB yield no keys, and readDesktopEntry then rejects them.
  if (!f.open(QIODevice::ReadOnly | QIODevice::Text) || f.size() > 1 << 20) return keys;
  QTextStream in(&f);
  bool inGroup = false;
  while (!in.atEnd()) {
    const QString line = in.readLine().trimmed();
    // Every group header resets the flag, so keys from later groups (for example, actions) are
    // ignored. Localised keys such as Name[fr] are stored under their own names and never shadow
    // Name.
    if (line.startsWith('[')) inGroup = line == QLatin1String("[Desktop Entry]");
    const qsizetype eq = line.indexOf('=');
    if (!inGroup || line.startsWith('#') || eq <= 0) continue;
    const QString key = line.left(eq).trimmed();
    // If a key repeats, the first value wins.
    if (!keys.contains(key)) keys.insert(key, unescapeValue(line.mid(eq + 1).trimmed()));
  }
  return keys;
}

bool opensImages(const QString& mimeTypes) {
  const QStringList types = mimeTypes.split(';', Qt::SkipEmptyParts);
  return std::any_of(types.begin(), types.end(),
                     [](const QString& t) { return t.trimmed().startsWith("image/"); });
}

QStringList applicationFolders() {
  return QStandardPaths::standardLocations(QStandardPaths::ApplicationsLocation);
}

// One argument's field codes put in; `usedFile` is set when a file code
// was found.
QStringList expand(const QString& arg, const DesktopEntry& e, const QString& file, bool& usedFile) {
  const QString url = QUrl::fromLocalFile(file).toString(QUrl::FullyEncoded);
  if (arg == "%F" || arg == "%U" || arg == "%f" || arg == "%u") {
    usedFile = true;
    return {arg.endsWith('u', Qt::CaseInsensitive) ? url : file};
  }
  // Deprecated codes that stand alone go with their argument.
  if (arg.size() == 2 && arg[0] == '%' && QStringLiteral("dDnNvm").contains(arg[1])) return {};
  // %i becomes two arguments, or none when the entry has no icon.
  if (arg == "%i") return e.icon.isEmpty() ? QStringList() : QStringList{"--icon", e.icon};
  QString out;
  for (qsizetype i = 0; i < arg.size(); ++i) {
    if (arg[i] != '%' || i + 1 == arg.size()) {
      out += arg[i];
      continue;
    }
    const QChar code = arg[++i];
    if (code == '%')
      out += '%';
    else if (code == 'f' || code == 'F')
      out += file, usedFile = true;
    else if (code == 'u' || code == 'U')
      out += url, usedFile = true;
    else if (code == 'c')
      out += e.name;
    else if (code == 'k')
      out += e.file;
    // Deprecated and unknown codes are dropped.
  }
  return {out};
}

}  // namespace

std::optional<DesktopEntry> readDesktopEntry(const QString& path, const QString& id) {
  const QHash<QString, QString> k = mainGroup(path);
  if (k.value("Type") != "Application" || k.value("Exec").isEmpty() ||
      k.value("NoDisplay") == "true" || k.value("Hidden") == "true")
    return std::nullopt;
  if (!opensImages(k.value("MimeType"))) return std::nullopt;
  return DesktopEntry{id, k.value("Name", id), k.value("Exec"), k.value("Icon"), path};
}

QList<DesktopEntry> imageEditors(const QStringList& folders) {
  QList<DesktopEntry> found;
  QSet<QString> seen;
  // An empty list falls back to the platform's applications locations.
  for (const QString& folder : folders.isEmpty() ? applicationFolders() : folders) {
    QDirIterator it(folder, {"*.desktop"}, QDir::Files, QDirIterator::Subdirectories);
    while (it.hasNext()) {
      const QString path = it.next();
      // For example, kde/app.desktop below a folder gets the id kde-app.desktop.
      QString id = QDir(folder).relativeFilePath(path);
      id.replace('/', '-');
      if (seen.contains(id)) continue;
      seen.insert(id);  // a hidden entry hides the same id further on too
      if (auto entry = readDesktopEntry(path, id)) found << *entry;
    }
  }
  std::sort(found.begin(), found.end(), [](const DesktopEntry& a, const DesktopEntry& b) {
    return a.name.compare(b.name, Qt::CaseInsensitive) < 0;
  });
  return found;
}

std::optional<QStringList> splitExec(const QString& exec) {
  QStringList args;
  QString current;
  bool quoted = false, any = false;
  for (qsizetype i = 0; i < exec.size(); ++i) {
    const QChar c = exec[i];
    // Only inside quotes does a backslash take the next character literally; outside quotes it
    // stays an ordinary character.
    if (quoted && c == '\\' && i + 1 < exec.size()) {
      current += exec[++i];
    } else if (c == '"') {
      quoted = !quoted;
      // Setting `any` lets a pair of empty quotes ("") produce an empty argument.
      any = true;
    } else if (!quoted && c.isSpace()) {
      // Runs of spaces produce no empty arguments, because nothing was gathered between them.
      if (any || !current.isEmpty()) args << current;
      current.clear();
      any = false;
    } else {
      current += c;
    }
  }
  // An unclosed quote makes the whole line unusable.
  if (quoted) return std::nullopt;
  if (any || !current.isEmpty()) args << current;
  return args;
}

QStringList commandFor(const DesktopEntry& entry, const QString& file) {
  const std::optional<QStringList> split = splitExec(entry.exec);
  if (!split || split->isEmpty()) return {};
  // The program name is taken as written, without field-code expansion.
  QStringList command{split->first()};
  bool usedFile = false;
  for (qsizetype i = 1; i < split->size(); ++i)
    command << expand(split->at(i), entry, file, usedFile);
  // For example, Exec=viewer becomes ["viewer", file].
  if (!usedFile) command << file;
  return command;
}

}  // namespace wz
