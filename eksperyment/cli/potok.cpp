#include "cli/potok.h"

#include <new>
#include <optional>
#include <string>
#include <utility>
#include <vector>

#include "badania/roznice/wzgledem.h"
#include "cli/sekcje_wspolne.h"
#include "cli/tabela_opcji.h"
#include "cli/zebrane.h"
#include "wspolne/bledy.h"
#include "wspolne/jezyk.h"
#include "wspolne/przerwanie.h"
#include "wyjscie/sekcje_godzin.h"
#include "wyjscie/strona_eksperymentu.h"
#include "wyjscie/tabela.h"
#include "wyniki/zestawienie.h"

namespace lotnisko {

namespace {

// An interrupt ends gnuplot too (Ctrl-C reaches it as well): that is an
// interrupt, not a failed plot.
std::string wykres(const UstawieniaWykresu& u, const Wyniki& w,
                   const Podsumowanie& p) {
  std::string skrypt = skryptWykresu(u.format, w, p, *u.miara, u.osie);
  try {
    return narysuj(skrypt, &przerwano());
  } catch (const BladWykonania&) {
    sprawdzPrzerwanie();
    throw;
  }
}

// Every text first, the plot too: a failing gnuplot leaves no file, and an
// interrupt up to the last moment still leaves none.
void zapisz(PlikiEksperymentu& pliki, const Zamowienie& z, const Wyniki& w,
            const Podsumowanie& p) {
  if (pliki.json) pliki.json.ustawTresc(raportJson(z.manifest, w, p));
  if (pliki.strona)
    pliki.strona.ustawTresc(stronaEksperymentu(z.manifest, w, p));
  if (pliki.wykres) pliki.wykres.ustawTresc(wykres(z.wykres, w, p));
  if (!pliki.wszystkie.zapisz(&przerwano())) throw Przerwanie{};
}

// The summaries of every point, then what the sections every experiment
// has and the study hand the outputs.
Podsumowanie podsumowanie(Badanie& badanie, const Wyniki& w,
                          Zestawienie& zestawienie, const Zamowienie& z,
                          const std::vector<bool>& dokladne) {
  UstawieniaPodsumowania u = z.podsumowanie;
  u.bazowy = zestawienie.bazowy();
  Podsumowanie p = podsumuj(zestawienie, u, dokladne);
  if (!u.bazowy && !zestawienie.odniesienia().empty()) p.wzgledem = z.wzgledem;
  badanie.podsumuj(w);
  Sekcje sekcje = sekcjeWspolne(w, p);
  Sekcje wlasne;
  badanie.oddaj(w, p, wlasne);
  dolacz(sekcje, std::move(wlasne));
  p.sekcje = std::move(sekcje);
  return p;
}

// What is wrong with the slices' files of --polacz-godziny names the
// option.
template <typename F>
auto zPlikamiGodzin(F&& f) {
  try {
    return f();
  } catch (const BladWejscia& b) {
    throw BladWejscia(wypelnij(tr("option {0}: {1}"),
                               {nazwaOpcji("--polacz-godziny"), b.what()}));
  }
}

const std::vector<SrednieOkresow>* godzinyNaKoniec(Zebrane& zebrane) {
  return zPlikamiGodzin([&] { return zebrane.zakonczGodziny(); });
}

void zbierzIZapisz(Zrodlo& zrodlo, Badanie& badanie, Zebrane& zebrane,
                   const Zamowienie& z, PlikiEksperymentu& pliki,
                   std::ostream& wyjscie) {
  const Wyniki& w = zrodlo.eksperyment();
  std::vector<bool> dokladne =
      zrodlo.oddaj(badanie, zebrane.zestawienie(), zebrane.odbiorca());
  Podsumowanie p = podsumowanie(badanie, w, zebrane.zestawienie(), z, dokladne);
  if (const std::vector<SrednieOkresow>* g = godzinyNaKoniec(zebrane)) {
    // An interrupt while runs were made for rows without their figures
    // keeps no file.
    sprawdzPrzerwanie();
    dodajSekcjeGodzin(p.sekcje, w, GodzinyPrzebiegow{z.okres}, *g,
                      z.podsumowanie.ufnosc);
  }
  wypiszTabele(wyjscie, w, p);
  zapisz(pliki, z, w, p);
}

}  // namespace

void przeprowadzPotok(Zrodlo& zrodlo, Badanie& badanie,
                      const Zamowienie& zamowienie, PlikiEksperymentu& pliki,
                      std::ostream& wyjscie, std::ostream& bledy) {
  const Wyniki& w = zrodlo.eksperyment();
  ZamowioneGodziny godziny{pliki.godziny.naBiezaco(), zamowienie.okres,
                           zamowienie.watki, zamowienie.polaczGodziny,
                           zamowienie.bezSumyKontrolnej};
  auto odniesienia = odniesieniaWzgledem(zamowienie.wzgledem, w.plan);
  Zebrane zebrane = zPlikamiGodzin([&] {
    return Zebrane(w, std::move(odniesienia), pliki.csv.naBiezaco(), godziny);
  });
  zrodlo.liczGodziny(zebrane.godzinyNumeru());
  zebrane.poNumerze = [&] {
    zrodlo.poNumerze(zebrane.csv(), zebrane.oddane());
  };
  try {
    zbierzIZapisz(zrodlo, badanie, zebrane, zamowienie, pliki, wyjscie);
  } catch (const Przerwanie&) {
    throw Przerwanie{zrodlo.poPrzerwaniu(zebrane.csv(), zebrane.oddane())};
  } catch (const BladWykonania& b) {
    // A failed output (a full disk, gnuplot) must not cost the finished
    // runs: they are kept as after an interrupt.
    throw BladWykonania(std::string(b.what()) + "; " +
                        zrodlo.poPrzerwaniu(zebrane.csv(), zebrane.oddane()));
  } catch (const std::bad_alloc&) {
    throw BladWykonania(std::string(tr("out of memory")) + "; " +
                        zrodlo.poPrzerwaniu(zebrane.csv(), zebrane.oddane()));
  }
  zrodlo.poZakonczeniu();
  if (std::uint64_t n = zebrane.dorobioneGodziny(); n != 0)
    bledy << wypelnij(trn("lotnisko-eksperyment: {0} run was made again for "
                          "its figures by hour (its row was read back)\n",
                          "lotnisko-eksperyment: {0} runs were made again for "
                          "their figures by hour (their rows were read back)\n",
                          n),
                      {std::to_string(n)});
}

}  // namespace lotnisko
