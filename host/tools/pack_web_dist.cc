// pack_web_dist <web folder> <output.cc>: packs an exported web folder into the file table
// that the host compiles in. Writes the output only when it changed, so rebuilds stay quick.
#include <fstream>
#include <iostream>
#include <sstream>

#include "packer.h"

int main(int argc, char** argv) {
  if (argc != 3) {
    std::cerr << "usage: pack_web_dist <web folder> <output.cc>\n";
    return 2;
  }
  const auto files = quorvane::tools::read_folder(argv[1]);
  if (!files) {
    std::cerr << "pack_web_dist: cannot read the folder " << argv[1] << "\n";
    return 1;
  }
  const std::string source = quorvane::tools::emit_source(quorvane::tools::pack_files(*files));
  std::ifstream existing(argv[2], std::ios::binary);
  std::ostringstream old;
  old << existing.rdbuf();
  if (existing && old.str() == source) return 0;
  std::filesystem::create_directories(std::filesystem::path(argv[2]).parent_path());
  std::ofstream out(argv[2], std::ios::binary);
  out << source;
  if (!out) {
    std::cerr << "pack_web_dist: cannot write " << argv[2] << "\n";
    return 1;
  }
  std::cout << "packed " << files->size() << " files\n";
  return 0;
}
