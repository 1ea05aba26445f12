/*
 * Hands all start-up to run; main then returns zero by falling off its end.
 */
#include "startup/run.h"

int main() { quorvane::run(); }
