// Finds loops of #include "..." lines among the files of one folder of app/:
// a file (a header with its source) that, through the folder's own headers,
// comes back to itself. Each folder under app/ is one target, its subfolders
// included and its tests left out. Prints each loop and exits 1 when there is
// one, else 0.
//
// Usage: include_loops <app folder>

#include <algorithm>
#include <filesystem>
#include <fstream>
#include <functional>
#include <iostream>
#include <map>
#include <set>
#include <string>
#include <vector>

namespace fs = std::filesystem;

namespace {

using Graph = std::map<std::string, std::set<std::string>>;

bool isSource(const fs::path& p) { return p.extension() == ".h" || p.extension() == ".cpp"; }

bool inTests(const fs::path& relative) {
  return std::any_of(relative.begin(), relative.end(),
                     [](const fs::path& part) { return part == "tests"; });
}

// The name in quotes of an #include line ("#", blanks allowed around it,
// "include", "name"), else nothing.
std::string quotedInclude(const std::string& line) {
  const auto skipBlanks = [&line](std::size_t at) { return line.find_first_not_of(" \t", at); };
  std::size_t at = skipBlanks(0);
  if (at == std::string::npos || line[at] != '#') return {};
  at = skipBlanks(at + 1);
  if (at == std::string::npos || line.compare(at, 7, "include") != 0) return {};
  at = skipBlanks(at + 7);
  if (at == std::string::npos || line[at] != '"') return {};
  const std::size_t end = line.find('"', at + 1);
  if (end == std::string::npos || end == at + 1) return {};
  return line.substr(at + 1, end - at - 1);
}

// The names a file includes in quotes, without their folders.
std::vector<std::string> includes(const fs::path& file) {
  std::vector<std::string> names;
  std::ifstream in(file);
  for (std::string text; std::getline(in, text);)
    if (const std::string name = quotedInclude(text); !name.empty())
      names.push_back(fs::path(name).filename().string());
  return names;
}

// Files are nodes by their name without extension, so that a header and its
// source are one; an edge goes to each header of the same folder it includes.
Graph folderGraph(const fs::path& folder) {
  std::vector<fs::path> files;
  std::set<std::string> headers;
  for (const auto& entry : fs::recursive_directory_iterator(folder)) {
    if (!entry.is_regular_file() || !isSource(entry.path())) continue;
    if (inTests(fs::relative(entry.path(), folder))) continue;
    files.push_back(entry.path());
    if (entry.path().extension() == ".h") headers.insert(entry.path().filename().string());
  }
  Graph graph;
  for (const fs::path& file : files) {
    const std::string node = file.stem().string();
    graph[node];
    for (const std::string& name : includes(file)) {
      const std::string target = fs::path(name).stem().string();
      if (headers.count(name) && target != node) graph[node].insert(target);
    }
  }
  return graph;
}

// The strongly connected parts of more than one node (Tarjan's algorithm).
std::vector<std::vector<std::string>> loops(const Graph& graph) {
  std::map<std::string, int> index, low;
  std::vector<std::string> stack;
  std::set<std::string> onStack;
  std::vector<std::vector<std::string>> found;
  int next = 0;
  std::function<void(const std::string&)> visit = [&](const std::string& v) {
    index[v] = low[v] = next++;
    stack.push_back(v);
    onStack.insert(v);
    for (const std::string& w : graph.at(v)) {
      if (!index.count(w)) {
        visit(w);
        low[v] = std::min(low[v], low[w]);
      } else if (onStack.count(w)) {
        low[v] = std::min(low[v], index[w]);
      }
    }
    if (low[v] != index[v]) return;
    std::vector<std::string> part;
    std::string w;
    do {
      w = stack.back();
      stack.pop_back();
      onStack.erase(w);
      part.push_back(w);
    } while (w != v);
    if (part.size() > 1) {
      std::sort(part.begin(), part.end());
      found.push_back(part);
    }
  };
  for (const auto& [node, edges] : graph)
    if (!index.count(node)) visit(node);
  return found;
}

}  // namespace

int main(int argc, char** argv) {
  if (argc != 2) {
    std::cerr << "usage: include_loops <app folder>\n";
    return 2;
  }
  int failures = 0;
  for (const auto& entry : fs::directory_iterator(argv[1])) {
    if (!entry.is_directory()) continue;
    const std::string folder = entry.path().filename().string();
    for (const auto& part : loops(folderGraph(entry.path()))) {
      std::cout << "include loop in " << folder << ":";
      for (const std::string& node : part) std::cout << ' ' << node;
      std::cout << '\n';
      ++failures;
    }
  }
  return failures == 0 ? 0 : 1;
}
