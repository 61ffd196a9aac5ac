/*
 * Hands the arguments, without the program name, to the content tool.
 */
#include <iostream>
#include <string>
#include <vector>

#include "tools/content/ContentTool.h"

int main(int argc, char** argv) {
  return vostre::content::ContentTool::Run(std::vector<std::string>(argv + 1, argv + argc), std::cout, std::cerr);
}
