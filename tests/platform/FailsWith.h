/*
 * Turns a call into a gtest AssertionResult that succeeds only when the call throws a RuntimeError
 * of the expected number. Another number, another std::exception, or no exception at all each
 * gives a failure message saying what happened instead. Exceptions not derived from std::exception
 * are not caught here.
 */
#pragma once
// Checks that a call fails with a RuntimeError of the given number:
//   EXPECT_TRUE(failsWith(6, [&] { platform::toInt16(40000); }));
#include "platform/RuntimeError.h"

#include <gtest/gtest.h>

#include <exception>

template <typename Body>
::testing::AssertionResult failsWith(int number, Body&& body)
{
    try {
        body();
    } catch (const platform::RuntimeError& e) {
        if (e.number() == number)
            return ::testing::AssertionSuccess();
        return ::testing::AssertionFailure() << "failed with " << e.number() << " (" << e.what() << "), expected "
                                             << number;
    } catch (const std::exception& e) {
        return ::testing::AssertionFailure() << "threw " << e.what() << ", expected RuntimeError " << number;
    }
    return ::testing::AssertionFailure() << "did not fail, expected RuntimeError " << number;
}
