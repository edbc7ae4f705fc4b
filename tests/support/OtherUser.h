#pragma once
// Checks of what a user who may not write a file sees. The superuser may write any file,
// so run as the superuser (as the build machines run the suite), such a test runs again in
// a new process of the same test program as the user "nobody".
namespace kt::test {

// As the superuser: runs the current test as "nobody" in a new process, fails the current
// test when that run fails or cannot start, and returns true; the caller then returns.
// As any other user: returns false, and the test goes on in this process.
bool RanAsOtherUser();

} // namespace kt::test
