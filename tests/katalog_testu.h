#ifndef LOTNISKO_TESTS_KATALOG_TESTU_H_
#define LOTNISKO_TESTS_KATALOG_TESTU_H_

#include <stdlib.h>

#include <filesystem>
#include <stdexcept>
#include <string>
#include <system_error>

namespace lotnisko {

// A folder of one test's own under /tmp, removed with all it holds when the
// test ends: the tests write files only where nobody else keeps any.
class KatalogTestu {
 public:
  explicit KatalogTestu(const std::string& przedrostek) {
    std::string wzor = "/tmp/" + przedrostek + "XXXXXX";
    if (mkdtemp(wzor.data()) == nullptr)
      throw std::runtime_error("cannot make the test folder " + wzor);
    sciezka_ = wzor;
  }
  ~KatalogTestu() {
    std::error_code blad;
    std::filesystem::remove_all(sciezka_, blad);
  }
  KatalogTestu(const KatalogTestu&) = delete;
  KatalogTestu& operator=(const KatalogTestu&) = delete;

  const std::filesystem::path& sciezka() const { return sciezka_; }
  operator const std::filesystem::path&() const { return sciezka_; }
  std::filesystem::path operator/(const std::string& nazwa) const {
    return sciezka_ / nazwa;
  }

 private:
  std::filesystem::path sciezka_;
};

}  // namespace lotnisko

#endif  // LOTNISKO_TESTS_KATALOG_TESTU_H_
