#ifndef LOTNISKO_PROGRAM_DZIENNIK_H_
#define LOTNISKO_PROGRAM_DZIENNIK_H_

#include <lotnisko/obserwator.h>

#include <vector>

namespace lotnisko {

// Keeps every event of a run, in order, for the files written after it.
class Dziennik : public Obserwator {
 public:
  void zdarzenie(const Zdarzenie& z) override { wpisy.push_back(z); }
  const std::vector<Zdarzenie>& zdarzenia() const { return wpisy; }

 private:
  std::vector<Zdarzenie> wpisy;
};

}  // namespace lotnisko

#endif  // LOTNISKO_PROGRAM_DZIENNIK_H_
