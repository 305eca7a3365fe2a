#include "wspolne/pliki/pliki_wyjscia.h"

#include <algorithm>

#include "wspolne/bledy.h"
#include "wspolne/jezyk.h"

namespace lotnisko {

namespace {

std::unique_ptr<ZapisPliku> otworz(const char* opcja,
                                   const std::string& sciezka) {
  try {
    return std::make_unique<ZapisPliku>(sciezka);
  } catch (const BladWejscia& b) {
    throw BladWejscia(wypelnij(tr("option {0}: cannot write '{1}': {2}"),
                               {opcja, sciezka, b.what()}));
  }
}

bool kladzie(const std::vector<std::filesystem::path>& obok,
             const std::filesystem::path& sciezka) {
  return std::ranges::find(obok, sciezka) != obok.end();
}

}  // namespace

PlikiWyjscia::Plik PlikiWyjscia::dodaj(const char* opcja,
                                       const std::string& sciezka,
                                       const std::vector<std::string>& obok) {
  if (sciezka.empty()) return {};
  auto nowe = std::make_unique<Wyjscie>(opcja, otworz(opcja, sciezka));
  for (const std::string& koncowka : obok)
    nowe->obok.push_back(nowe->plik->sciezka().string() + koncowka);
  for (const auto& w : wyjscia) sprawdzPare(*w, *nowe);
  wyjscia.push_back(std::move(nowe));
  return Plik(wyjscia.back().get());
}

// Two outputs in one file would leave only the one written last; an output
// in the place of another's digest or kept rows would be replaced by them,
// or stand where the next run looks for them.
void PlikiWyjscia::sprawdzPare(const Wyjscie& stare, const Wyjscie& nowe) {
  const std::filesystem::path& s = stare.plik->sciezka();
  const std::filesystem::path& n = nowe.plik->sciezka();
  if (s == n)
    throw BladWejscia(
        wypelnij(tr("options {0} and {1} name the same file '{2}'"),
                 {stare.opcja, nowe.opcja, n.string()}));
  if (kladzie(stare.obok, n)) throw obokSwojego(stare, nowe, stare, n);
  if (kladzie(nowe.obok, s)) throw obokSwojego(stare, nowe, nowe, s);
}

BladWejscia PlikiWyjscia::obokSwojego(const Wyjscie& stare, const Wyjscie& nowe,
                                      const Wyjscie& kladace,
                                      const std::filesystem::path& miejsce) {
  return BladWejscia(
      wypelnij(tr("options {0} and {1}: '{2}' is a file that option {3} "
                  "leaves beside its own"),
               {stare.opcja, nowe.opcja, miejsce.string(), kladace.opcja}));
}

bool PlikiWyjscia::zapisz(const std::atomic<bool>* stop) {
  for (const auto& w : wyjscia)
    if (w->naBiezaco)
      w->plik->zamknij();
    else
      w->plik->przygotuj(w->tresc);
  if (stop != nullptr && stop->load()) return false;
  for (const auto& w : wyjscia) w->plik->zatwierdz();
  return true;
}

std::filesystem::path PlikiWyjscia::Plik::sciezka() const {
  if (wyjscie == nullptr) return {};
  return wyjscie->plik->sciezka();
}

bool PlikiWyjscia::Plik::wMiejscu() const {
  return wyjscie != nullptr && wyjscie->plik->pisanyWMiejscu();
}

bool PlikiWyjscia::Plik::naStandardowymWyjsciu() const {
  return wyjscie != nullptr && wyjscie->plik->naStandardowymWyjsciu();
}

void PlikiWyjscia::Plik::zeSkrotem() {
  if (wyjscie != nullptr) wyjscie->plik->zeSkrotem();
}

void PlikiWyjscia::Plik::ustawTresc(std::string tresc) {
  if (wyjscie != nullptr) wyjscie->tresc = std::move(tresc);
}

ZapisPliku* PlikiWyjscia::Plik::naBiezaco() {
  if (wyjscie == nullptr) return nullptr;
  wyjscie->plik->otworz();
  wyjscie->naBiezaco = true;
  return wyjscie->plik.get();
}

}  // namespace lotnisko
