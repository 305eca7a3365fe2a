#ifndef LOTNISKO_WSPOLNE_BLEDY_H_
#define LOTNISKO_WSPOLNE_BLEDY_H_

#include <stdexcept>
#include <string>

namespace lotnisko {

// Bad input from the user: an option, a value, a file to read or a path to
// write. The program prints the text on one line and exits with status 2.
class BladWejscia : public std::runtime_error {
 public:
  using std::runtime_error::runtime_error;
};

// Something failed after the input was accepted (gnuplot, a disk that
// filled up). The program prints the text and exits with status 1.
class BladWykonania : public std::runtime_error {
 public:
  using std::runtime_error::runtime_error;
};

// What went wrong in a system call, in the program's language.
std::string opisBledu(int numer);

}  // namespace lotnisko

#endif  // LOTNISKO_WSPOLNE_BLEDY_H_
