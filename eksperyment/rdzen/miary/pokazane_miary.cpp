#include "miary/pokazane_miary.h"

#include <algorithm>
#include <numeric>
#include <string>

#include "miary/miary.h"
#include "wspolne/bledy.h"

namespace lotnisko {

namespace {

std::vector<std::string_view> nazwy(std::string_view lista) {
  std::vector<std::string_view> n;
  for (std::size_t przecinek = 0; przecinek != std::string_view::npos;) {
    przecinek = lista.find(',');
    n.push_back(lista.substr(0, przecinek));
    lista.remove_prefix(przecinek == std::string_view::npos ? lista.size()
                                                            : przecinek + 1);
  }
  return n;
}

void dodaj(PokazaneMiary& p, std::string_view nazwa) {
  const Miara* m = znajdzMiare(nazwa);
  if (m == nullptr && nazwa != UDZIAL_Z_KATASTROFA)
    throw BladWejscia("nieznana miara '" + std::string(nazwa) + "' (sa: " +
                      kluczeMiar() + ", " + UDZIAL_Z_KATASTROFA + ")");
  auto k = static_cast<std::size_t>(m - miary().data());
  bool byla = m == nullptr ? p.udzial
                           : std::count(p.miary.begin(), p.miary.end(), k) > 0;
  if (byla)
    throw BladWejscia("miara '" + std::string(nazwa) + "' podana dwa razy");
  if (m == nullptr)
    p.udzial = true;
  else
    p.miary.push_back(k);
}

}  // namespace

std::vector<std::size_t> PokazaneMiary::indeksy() const {
  std::vector<std::size_t> k = miary;
  if (wszystkie()) {
    k.resize(lotnisko::miary().size());
    std::iota(k.begin(), k.end(), std::size_t{0});
  }
  std::sort(k.begin(), k.end());
  return k;
}

PokazaneMiary czytajPokazaneMiary(std::string_view lista) {
  std::vector<std::string_view> n = nazwy(lista);
  PokazaneMiary p;
  for (std::string_view nazwa : n) dodaj(p, nazwa);
  if (p.miary.empty() || znajdzMiare(n.front()) == nullptr)
    throw BladWejscia(std::string(UDZIAL_Z_KATASTROFA) +
                      " nie jest miara przebiegu: nie moze byc pierwsza "
                      "(np. katastrofy," +
                      UDZIAL_Z_KATASTROFA + ")");
  if (n.size() == 1) return {};
  return p;
}

}  // namespace lotnisko
