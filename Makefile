# The two everyday commands: `make run` and `make test`.
BUILD ?= build
JOBS ?= $(shell nproc)

.PHONY: all run test deps configure bench clean

all: configure
	cmake --build $(BUILD) -j $(JOBS)

deps:
	@scripts/zaleznosci

configure: deps
	@cmake -S . -B $(BUILD) -DCMAKE_BUILD_TYPE=Release >/dev/null

run: configure
	cmake --build $(BUILD) -j $(JOBS) --target lotnisko
	$(BUILD)/program/lotnisko

test: all
	ctest --test-dir $(BUILD) --output-on-failure -j $(JOBS)

bench: all
	$(BUILD)/bench/lotnisko_bench

clean:
	rm -rf $(BUILD)
