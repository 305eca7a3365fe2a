#ifndef LOTNISKO_PYTHON_PRZEBIEG_PYTHONA_H_
#define LOTNISKO_PYTHON_PRZEBIEG_PYTHONA_H_

#include <lotnisko/parametry.h>
#include <lotnisko/wynik_przebiegu.h>
#include <pybind11/pybind11.h>

#include <cstdint>
#include <string>
#include <vector>

namespace lotnisko {

// What the module's functions share with the command line: the set-up read
// from options as the programs read theirs ("--pasy=3", "--scenariusz=s.toml"),
// the run number, and a run's figures as the columns of the CSV row.

// The set-up of these options, checked as the programs check theirs: throws
// BladWejscia with their message at the first bad value.
Parametry parametryZOpcji(const std::vector<std::string>& opcje);

// The run number written `tekst`, as `lotnisko --przebieg` takes it.
std::uint32_t numerPrzebiegu(const std::string& tekst);

// The set-up values, the run number and every figure of the run, by their
// CSV columns: whole values as int, a figure the run has not as None.
pybind11::dict slownikPrzebiegu(const Parametry& p, std::uint32_t numer,
                                const WynikPrzebiegu& w);

// The columns of the experiment's CSV file with the pandas type of each:
// "int64", "float64", or "Int64" for a whole figure some runs have not.
pybind11::list typyKolumnCsv();

}  // namespace lotnisko

#endif  // LOTNISKO_PYTHON_PRZEBIEG_PYTHONA_H_
