#include "wspolne/bledy.h"

#include <gtest/gtest.h>

#include <cerrno>
#include <string>

namespace lotnisko {

namespace {

// The causes a user can act on read as what to fix.
TEST(BledyTest, CausesAUserMeetsAreNamedInWords) {
  struct Przypadek {
    int numer;
    const char* opis;
  };
  const Przypadek przypadki[] = {
      {EMFILE, "za duzo otwartych plikow (limit procesu, ulimit -n)"},
      {ENFILE, "za duzo otwartych plikow w calym systemie"},
      {EINTR, "przerwane sygnalem"},
      {ENOSPC, "brak miejsca na dysku"},
      {EPIPE, "odbiorca zamknal potok"},
      {EIO, "blad wejscia-wyjscia urzadzenia"},
      {EDQUOT, "przekroczony przydzial miejsca na dysku (quota)"},
  };
  for (const Przypadek& p : przypadki)
    EXPECT_EQ(opisBledu(p.numer), p.opis) << p.numer;
}

// No cause is a bare number: the rare ones get the system's own words.
TEST(BledyTest, NoCauseIsABareNumber) {
  for (int numer = 1; numer < 134; ++numer) {
    std::string opis = opisBledu(numer);
    EXPECT_EQ(opis.find("numer"), std::string::npos) << numer << ": " << opis;
    EXPECT_GT(opis.size(), 5u) << numer;
  }
  EXPECT_EQ(opisBledu(EHWPOISON),
            "blad systemu: Memory page has hardware error");
  EXPECT_EQ(opisBledu(100000), "nieznany blad systemu");
}

}  // namespace

}  // namespace lotnisko
