// placeholder, filled with the solver
#include <gtest/gtest.h>
