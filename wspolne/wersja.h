#ifndef LOTNISKO_WSPOLNE_WERSJA_H_
#define LOTNISKO_WSPOLNE_WERSJA_H_

#include <string>
#include <string_view>

// Which build of the programs is running. The number is set once, in the
// project's CMake version; the commit and the build type are read when the
// build is configured, so two builds of one number can be told apart.
namespace lotnisko {

// The version number alone: "1.1.0".
std::string_view numerWersji();

// The short git commit the build was made from ("abc1234"); empty when the
// sources were not a git checkout.
std::string_view commitWersji();

// The CMake build type ("Release", "Debug", ...); empty when none was set.
std::string_view rodzajKompilacji();

// What --version prints after the program's name: "1.1.0 (abc1234)", or
// "1.1.0" without a commit.
std::string wersja();

}  // namespace lotnisko

#endif  // LOTNISKO_WSPOLNE_WERSJA_H_
