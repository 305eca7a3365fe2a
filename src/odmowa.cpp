#include <lotnisko/odmowa.h>

#include <cassert>
#include <string_view>

namespace lotnisko {

namespace {

// In the order of PowodOdmowy.
constexpr const char* POLSKIE[] = {
    "",
    "liczba pasow musi byc co najmniej 1, jest {0}",
    "liczba bram musi byc co najmniej 1, jest {0}",
    "liczba miejsc postojowych musi byc co najmniej 1, jest {0}",
    "liczba startow musi byc co najmniej 1, jest {0}",
    "liczba samolotow na godzine musi byc dodatnia i skonczona, jest {0}",
    "limit czasu musi byc w (0, 16000000] minut, jest {0}",
    "skala przylotow musi byc w (0, 1000000], jest {0}",
    "poczatek dnia musi byc w [00:00, 23:59], jest minuta {0}",
    "koniec dnia musi byc w [0, 16000000] minut, jest {0}",
    "okres przylotow od minuty {0}: minuta musi byc co najmniej 0",
    "okres przylotow od minuty {0}: okresy musza isc po kolei, kazdy po "
    "poprzednim",
    "okres przylotow od minuty {0}: przyloty na godzine musza byc w [0, "
    "1000000], sa {1}",
    "zamkniecie od minuty {0}: musi konczyc sie po poczatku, w [0, 16000000] "
    "minut",
    "zamkniecie od minuty {0}: zamyka od 0 do 1000000 pasow i bram",
    "zamkniecie od minuty {0}: zamyka co najmniej jeden pas albo brame",
    "srednia opoznienia musi byc w [-1000000, 1000000] minut, jest {0}",
    "odchylenie opoznienia musi byc w [0, 1000000] minut, jest {0}",
    "lot o minucie {0}: czas musi byc w [0, 16000000] minut",
    "lot o minucie {0}: paliwo musi byc w [0, 1000000] minut",
    "paliwo od musi byc w [0, 1000000] minut, jest {0}",
    "paliwo do musi byc w [0, 1000000] minut, jest {0}",
    "prog pilnego ladowania musi byc w [0, 1000000] minut, jest {0}",
    "srednia rozbiegu musi byc w [0, 1000000] minut, jest {0}",
    "odchylenie rozbiegu musi byc w [0, 1000000] minut, jest {0}",
    "minimalny rozbieg musi byc w [1, 1000000] minut, jest {0}",
    "srednia porcji obslugi musi byc w [0, 1000000] minut, jest {0}",
    "odchylenie porcji obslugi musi byc w [0, 1000000] minut, jest {0}",
    "minimalna porcja obslugi musi byc w [1, 1000000] minut, jest {0}",
    "stala czesc obslugi musi byc w [0, 1000000] minut, jest {0}",
    "czas kolowania musi byc w [1, 1000000] minut, jest {0}",
    "zakres paliwa jest pusty: paliwo od ({0}) musi byc mniejsze niz paliwo "
    "do ({1})",
};
static_assert(std::size(POLSKIE) == POWODOW_ODMOWY);

}  // namespace

std::string tekstOdmowy(const Odmowa& o) {
  auto i = static_cast<std::size_t>(o.powod);
  assert(i < POWODOW_ODMOWY);
  std::string_view wzor = POLSKIE[i];
  std::string wynik;
  for (std::size_t j = 0; j < wzor.size(); ++j) {
    std::string_view trzy = wzor.substr(j, 3);
    bool miejsce = trzy == "{0}" || trzy == "{1}";
    wynik += miejsce ? o.wartosci[trzy == "{1}"] : std::string(1, wzor[j]);
    j += miejsce ? 2 : 0;
  }
  return wynik;
}

}  // namespace lotnisko
