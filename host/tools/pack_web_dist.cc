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
    std::cerr << "pack_web_dist: " << files.error().text << "\n";
    return 1;
  }
  const std::string source =
      quorvane::tools::emit_source(quorvane::tools::pack_files(files.value()));
  std::ifstream existing(argv[2], std::ios::binary);
  std::ostringstream old;
  old << existing.rdbuf();
  if (existing && old.str() == source) return 0;
  // A bare output name has no folder to make.
  const std::filesystem::path output(argv[2]);
  std::error_code code;
  if (output.has_parent_path()) std::filesystem::create_directories(output.parent_path(), code);
  if (code) {
    std::cerr << "pack_web_dist: cannot make the folder " << output.parent_path().string() << " ("
              << code.message() << ")\n";
    return 1;
  }
  std::ofstream out(output, std::ios::binary);
  out << source;
  if (!out) {
    std::cerr << "pack_web_dist: cannot write " << argv[2] << "\n";
    return 1;
  }
  std::cout << "packed " << files.value().size() << " files\n";
  return 0;
}
