#ifndef LOTNISKO_PYTHON_PRZERYWALNIE_H_
#define LOTNISKO_PYTHON_PRZERYWALNIE_H_

#include <functional>

namespace lotnisko {

// Runs `praca` in a thread of its own, the GIL released, while the calling
// thread looks for Python's signals every 50 ms: Ctrl-C in a notebook
// (KeyboardInterrupt) calls `przerwij`, which must make `praca` end soon,
// waits for it and raises the KeyboardInterrupt. An exception of `praca`
// is thrown on here. Call with the GIL held.
void wykonajPrzerywalnie(const std::function<void()>& praca,
                         const std::function<void()>& przerwij);

}  // namespace lotnisko

#endif  // LOTNISKO_PYTHON_PRZERYWALNIE_H_
