/* The least a program can do on this machine: start, write a line, exit. The yardstick for
   how long `orbexe --report d` takes from start to exit (orb_bench_report_start). */
#include <stdio.h>

int main(void) {
  puts("hello, world");
  return 0;
}
