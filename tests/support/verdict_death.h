// Death tests for code that ends the run: standard output is joined to standard
// error in the child, so that the whole verdict is matched byte for byte.
#pragma once

#include <cstdio>
#include <gtest/gtest.h>
#include <string>
#include <unistd.h>

#define EXPECT_VERDICT(statement, exitStatus, text)                          \
    EXPECT_EXIT(                                                             \
        {                                                                    \
            std::fflush(stdout);                                             \
            dup2(STDERR_FILENO, STDOUT_FILENO);                              \
            statement;                                                       \
        },                                                                   \
        ::testing::ExitedWithCode(exitStatus),                               \
        ::testing::Matcher<const std::string&>(std::string(text)))
