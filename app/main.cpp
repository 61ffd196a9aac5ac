#include <cstdio>

int main() {
  std::puts("vostre");
  return 0;
}
