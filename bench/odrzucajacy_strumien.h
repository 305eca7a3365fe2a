#ifndef LOTNISKO_BENCH_ODRZUCAJACY_STRUMIEN_H_
#define LOTNISKO_BENCH_ODRZUCAJACY_STRUMIEN_H_

#include <cstdint>
#include <ostream>
#include <streambuf>

namespace lotnisko {

// A buffer that takes every character and keeps none, counting them. The
// trace is still formatted in full; only the writing is left out.
class OdrzucajacyBufor : public std::streambuf {
 public:
  std::int64_t znakow() const { return licznik; }

 protected:
  int_type overflow(int_type c) override {
    if (!traits_type::eq_int_type(c, traits_type::eof())) ++licznik;
    return traits_type::not_eof(c);
  }
  std::streamsize xsputn(const char* /*s*/, std::streamsize n) override {
    licznik += n;
    return n;
  }

 private:
  std::int64_t licznik = 0;
};

// An output stream over OdrzucajacyBufor.
class OdrzucajacyStrumien : public std::ostream {
 public:
  OdrzucajacyStrumien() : std::ostream(&bufor) {}
  std::int64_t znakow() const { return bufor.znakow(); }

 private:
  OdrzucajacyBufor bufor;
};

}  // namespace lotnisko

#endif  // LOTNISKO_BENCH_ODRZUCAJACY_STRUMIEN_H_
