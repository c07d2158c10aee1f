/*
 * Registers a single test with an empty body, which checks nothing.
 */
#include <gtest/gtest.h>

TEST(Slow, Listed) {}
