#include "przebieg_pythona.h"

#include <cmath>
#include <limits>
#include <sstream>

#include "miary/miary.h"
#include "wspolne/bledy.h"
#include "wspolne/jezyk.h"
#include "wspolne/ustawienia/opcje_ustawien.h"
#include "wspolne/ustawienia/ustawienia.h"
#include "wspolne/wiersz_polecen.h"

namespace py = pybind11;

namespace lotnisko {

namespace {

// The columns of a row between the set-up and the figures.
const char* const KOLUMNY_EKSPERYMENTU[] = {"baza", "przebiegi", "punkty",
                                            "punkt", "numer"};

py::object liczba(double x, bool calkowita) {
  if (std::isnan(x)) return py::none();
  if (calkowita) return py::int_(static_cast<long long>(x));
  return py::float_(x);
}

bool calkowitaMiara(const Miara& m) {
  return m.dziedzina != Dziedzina::Nieujemna;
}

}  // namespace

Parametry parametryZOpcji(const std::vector<std::string>& opcje) {
  CLI::App app("lotnisko", "lotnisko");
  OpcjeUstawien ustawienia;
  ustawienia.dodajDo(app);
  std::vector<const char*> argv{"lotnisko"};
  for (const std::string& o : opcje) argv.push_back(o.c_str());
  std::ostringstream pomoc;
  if (!czytajWiersz(app, static_cast<int>(argv.size()), argv.data(), pomoc))
    throw BladWejscia(tr("help is no setting"));
  Parametry p = ustawienia.czytaj(app);
  ustawienia.sprawdz(p);
  return p;
}

std::uint32_t numerPrzebiegu(const std::string& tekst) {
  return static_cast<std::uint32_t>(liczbaOd(
      poPolsku() ? "--przebieg" : "--run", tekst, 0,
      std::numeric_limits<std::uint32_t>::max(), N_("the run's number")));
}

py::dict slownikPrzebiegu(const Parametry& p, std::uint32_t numer,
                          const WynikPrzebiegu& w) {
  py::dict d;
  for (const Ustawienie& u : ustawienia())
    d[u.klucz] = liczba(u.odczytaj(p), u.calkowite);
  d["numer"] = py::int_(numer);
  for (const Miara& m : miary())
    d[m.klucz] = liczba(m.wartosc(w), calkowitaMiara(m));
  return d;
}

py::list typyKolumnCsv() {
  py::list k;
  for (const Ustawienie& u : ustawienia())
    k.append(py::make_tuple(u.klucz, u.calkowite ? "int64" : "float64"));
  for (const char* nazwa : KOLUMNY_EKSPERYMENTU)
    k.append(py::make_tuple(nazwa, "int64"));
  for (const Miara& m : miary()) {
    const char* typ = !calkowitaMiara(m)  ? "float64"
                      : m.brak != nullptr ? "Int64"
                                          : "int64";
    k.append(py::make_tuple(m.klucz, typ));
  }
  return k;
}

}  // namespace lotnisko
