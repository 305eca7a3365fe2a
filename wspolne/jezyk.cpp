#include "wspolne/jezyk.h"

#include <libintl.h>
#include <unistd.h>

#include <clocale>
#include <cstdlib>
#include <cstring>
#include <filesystem>
#include <system_error>

// gettext's count of catalogue changes: its cache of found texts is keyed
// by the locale's name, not by LANGUAGE, so choosing again must bump it.
extern "C" int _nl_msg_cat_cntr;

namespace lotnisko {

namespace {

constexpr const char* DZIEDZINA = "lotnisko";

// The first of the variables POSIX reads for messages that is set.
const char* zadanyJezyk() {
  for (const char* zmienna : {"LC_ALL", "LC_MESSAGES", "LANG"}) {
    const char* wartosc = std::getenv(zmienna);
    if (wartosc != nullptr && *wartosc != '\0') return wartosc;
  }
  return nullptr;
}

bool jezykC(const char* nazwa) {
  return nazwa == nullptr || std::strcmp(nazwa, "C") == 0 ||
         std::strcmp(nazwa, "POSIX") == 0;
}

// A Polish locale that this machine has not generated still asks for
// Polish: the messages then come from the catalogue under C.UTF-8, which
// every glibc has and for which gettext honours LANGUAGE.
void wybierzBezLokalizacji() {
  const char* zadany = zadanyJezyk();
  if (jezykC(zadany) || std::setlocale(LC_MESSAGES, "C.UTF-8") == nullptr)
    return;
  const char* language = std::getenv("LANGUAGE");
  if (language == nullptr || *language == '\0')
    setenv("LANGUAGE",
           std::string(zadany).substr(0, std::strcspn(zadany, ".@")).c_str(),
           1);
}

std::string katalogObokProgramu() {
  std::error_code blad;
  auto program = std::filesystem::read_symlink("/proc/self/exe", blad);
  if (blad) return {};
  auto katalog = program.parent_path().parent_path() / "share" / "locale";
  return std::filesystem::exists(katalog / "pl" / "LC_MESSAGES" / "lotnisko.mo",
                                 blad)
             ? katalog.string()
             : std::string();
}

}  // namespace

void ustawJezyk(const char* katalog) {
  if (std::setlocale(LC_MESSAGES, "") == nullptr) wybierzBezLokalizacji();
  std::string obok = katalog == nullptr ? katalogObokProgramu() : katalog;
  bindtextdomain(DZIEDZINA,
                 obok.empty() ? LOTNISKO_KATALOG_JEZYKOW : obok.c_str());
  bind_textdomain_codeset(DZIEDZINA, "UTF-8");
  ++_nl_msg_cat_cntr;
}

const char* tr(const char* angielski) { return dgettext(DZIEDZINA, angielski); }

const char* trn(const char* jeden, const char* wiele, unsigned long ile) {
  return dngettext(DZIEDZINA, jeden, wiele, ile);
}

std::string wypelnij(const std::string& wzor,
                     std::initializer_list<std::string> wartosci) {
  std::string wynik;
  for (std::size_t i = 0; i < wzor.size(); ++i) {
    bool miejsce = wzor[i] == '{' && i + 2 < wzor.size() &&
                   wzor[i + 1] >= '0' && wzor[i + 1] <= '9' &&
                   wzor[i + 2] == '}';
    auto numer = miejsce ? static_cast<std::size_t>(wzor[i + 1] - '0') : 0;
    if (!miejsce || numer >= wartosci.size()) {
      wynik += wzor[i];
      continue;
    }
    wynik += *(wartosci.begin() + numer);
    i += 2;
  }
  return wynik;
}

bool poPolsku() {
  // TRANSLATORS: the code of the catalogue's language.
  return std::strcmp(tr("en"), "pl") == 0;
}

}  // namespace lotnisko
