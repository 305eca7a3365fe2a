/*
 * Checks the two helpers that stand between a program and the shell. uruchomPowloke runs a body
 * and turns its return or its exception into an exit status and at most one line on the error
 * stream; slowoPowloki quotes a word, which is proved by passing it through a real sh and reading
 * it back.
 */
#include "wspolne/powloka.h"

#include <gtest/gtest.h>

#include <functional>
#include <new>
#include <sstream>
#include <stdexcept>
#include <string>
#include <system_error>
#include <vector>

#include "wspolne/bledy.h"
#include "wspolne/proces.h"
#include "wspolne/przerwanie.h"

namespace lotnisko {

namespace {

// Whatever the body throws ends the program with one line and the status
// it means; a body that returns gives its own status and says nothing.
TEST(PowlokaTest, EachFailureBecomesOneLineAndItsStatus) {
  struct Przypadek {
    const char* opis;
    std::function<int()> dzialaj;
    int status;
    std::string linia;
  };
  // The throwing lambdas spell out their int result: with no return statement it would be deduced
  // as void, which std::function<int()> does not accept.
  const Przypadek przypadki[] = {
      {"returns", [] { return 0; }, 0, ""},
      {"bad input", []() -> int { throw BladWejscia("opcja -n: zla"); }, 2,
       "p: opcja -n: zla\n"},
      {"failure", []() -> int { throw BladWykonania("dysk pelny"); }, 1,
       "p: dysk pelny\n"},
      {"interrupt", []() -> int { throw Przerwanie{}; }, 130,
       "p: przerwano; nie zapisano plikow\n"},
      {"interrupt with what is left",
       []() -> int { throw Przerwanie{"zachowano 1..5"}; }, 130,
       "p: przerwano; zachowano 1..5\n"},
      {"memory", []() -> int { throw std::bad_alloc(); }, 1,
       "p: za malo pamieci\n"},
      {"system",
       []() -> int {
         // This type and std::bad_alloc also derive from std::exception, yet each has its own
         // wording here, so they must be told apart before the general case that prints what().
         throw std::system_error(
             std::make_error_code(std::errc::resource_unavailable_try_again));
       },
       1, "p: chwilowy brak zasobow systemu\n"},
      {"anything else", []() -> int { throw std::logic_error("x"); }, 1,
       "p: nieoczekiwany blad: x\n"},
  };
  for (const Przypadek& p : przypadki) {
    std::ostringstream bledy;
    EXPECT_EQ(uruchomPowloke("p: ", bledy, p.dzialaj), p.status) << p.opis;
    EXPECT_EQ(bledy.str(), p.linia) << p.opis;
  }
}

// What a shell makes of the quoted word is the word itself, whatever it
// holds.
TEST(PowlokaTest, QuotedWordReachesTheShellAsItIs) {
  const std::vector<std::string> slowaProby = {
      "zwykle",      "",          "a b",       "it's", "'",    "''\\'",
      "$(touch X)",  "`touch X`", "a;touch X", "*",    "x\ny", "\"$HOME\"",
      "--opcja=a b", "-n",        "100%",      "a\\",
  };
  for (const std::string& slowo : slowaProby) {
    // The word is an argument to '%s', not the format, so printf leaves its percent signs and
    // backslashes alone and adds no newline; any difference in the output comes from the quoting.
    WynikProcesu w =
        uruchomProces({"sh", "-c", "printf '%s' " + slowoPowloki(slowo)}, "");
    EXPECT_EQ(w.status, 0) << slowo;
    EXPECT_EQ(w.wyjscie, slowo);
  }
  EXPECT_EQ(slowoPowloki("--baza=7"), "--baza=7");
  // An apostrophe cannot stand inside single quotes, so the quotes close, an escaped apostrophe
  // follows and they open again: 'it', \' and 's' join into it's.
  EXPECT_EQ(slowoPowloki("it's"), "'it'\\''s'");
}

}  // namespace

}  // namespace lotnisko
