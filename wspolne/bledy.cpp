#include "wspolne/bledy.h"

#include <cerrno>
#include <cstring>
#include <utility>

namespace lotnisko {

namespace {

// The causes a user meets, in words: a number tells nobody what to fix.
constexpr std::pair<int, const char*> OPISY[] = {
    {ENOENT, "nie ma takiego pliku ani katalogu"},
    {EACCES, "brak uprawnien"},
    {EPERM, "brak uprawnien"},
    {ENOTDIR, "to nie jest katalog"},
    {EISDIR, "to jest katalog"},
    {EROFS, "system plikow tylko do odczytu"},
    {ENOSPC, "brak miejsca na dysku"},
    {EDQUOT, "przekroczony przydzial miejsca na dysku (quota)"},
    {EFBIG, "plik przekroczylby dozwolony rozmiar (ulimit -f)"},
    {ENAMETOOLONG, "za dluga nazwa"},
    {EAGAIN, "chwilowy brak zasobow systemu"},
    {ENOMEM, "za malo pamieci"},
    {ELOOP, "za duzo dowiazan symbolicznych"},
    {EMFILE, "za duzo otwartych plikow (limit procesu, ulimit -n)"},
    {ENFILE, "za duzo otwartych plikow w calym systemie"},
    {EINTR, "przerwane sygnalem"},
    {EPIPE, "odbiorca zamknal potok"},
    {EIO, "blad wejscia-wyjscia urzadzenia"},
    {ENXIO, "brak urzadzenia albo odbiorcy"},
    {ENODEV, "brak urzadzenia"},
    {EBUSY, "zasob zajety"},
    {ETXTBSY, "plik jest w uzyciu"},
    {EEXIST, "plik juz istnieje"},
    {EXDEV, "inny system plikow"},
    {ENOTEMPTY, "katalog nie jest pusty"},
    {EMLINK, "za duzo dowiazan do pliku"},
    {EBADF, "zly deskryptor pliku"},
    {EINVAL, "niepoprawny argument wywolania systemu"},
    {ENOEXEC, "to nie jest program do uruchomienia"},
    {E2BIG, "za dluga lista argumentow"},
    {EOVERFLOW, "wartosc za duza dla typu danych"},
    {ENOSYS, "operacja nieobslugiwana"},
    {EOPNOTSUPP, "operacja nieobslugiwana"},
    {ESTALE, "nieaktualny uchwyt pliku sieciowego"},
    {ETIMEDOUT, "przekroczony czas oczekiwania"},
    {ENOLCK, "brak wolnych blokad plikow"},
};

}  // namespace

std::string opisBledu(int numer) {
  for (const auto& [n, opis] : OPISY)
    if (n == numer) return opis;
  // A rare cause still gets words, the system's own.
  const char* systemu = strerrordesc_np(numer);
  return systemu != nullptr ? std::string("blad systemu: ") + systemu
                            : "nieznany blad systemu";
}

}  // namespace lotnisko
