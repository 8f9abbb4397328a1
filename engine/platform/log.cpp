/*
 * Prints to standard error, bounded by length since a view may lack a terminator.
 */
#include "common/log.h"

#include <cstdio>

void log_line(std::string_view message) { std::fprintf(stderr, "%.*s\n", int(message.size()), message.data()); }
