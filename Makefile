# Front door: `make play` builds the game and its data and starts it (ARGS="..." passes the
# game's arguments); `make test` builds everything and runs every test; `make bench` runs the
# benchmarks; `make fuzz` fuzzes the saved-game reader. All install missing Debian packages first.
BUILD ?= build
JOBS  ?= $(shell nproc)
CMAKE_FLAGS ?=
ARGS ?=

.PHONY: all deps configure build play test bench fuzz clean

all: build

deps:
	@scripts/setup-deps

$(BUILD)/build.ninja:
	cmake -S . -B $(BUILD) -G Ninja -DCMAKE_BUILD_TYPE=RelWithDebInfo $(CMAKE_FLAGS)

configure: deps $(BUILD)/build.ninja

build: configure
	cmake --build $(BUILD) -j $(JOBS)

# The game plays from its data directory: pictures, help, startup file and recording are there.
play: build
	cd $(BUILD)/data && ../glomwick $(ARGS)

test: build
	ctest --test-dir $(BUILD) --output-on-failure -j $(JOBS) --timeout 600

bench: build
	cmake --build $(BUILD) --target bench

# The saved-game fuzz target: the whole engine built again with clang, libFuzzer's coverage and
# the address and undefined-behaviour sanitizers in $(FUZZ_BUILD), then run on the data
# directory for FUZZ_TIME seconds from a corpus that starts with two sound saved games.
FUZZ_BUILD ?= build-fuzz
FUZZ_TIME ?= 60
FUZZ_DIR = $(abspath $(FUZZ_BUILD))
FUZZ_FLAGS = -fsanitize=fuzzer-no-link,address,undefined -fno-sanitize-recover=all -fno-omit-frame-pointer

fuzz: build
	CC=clang CXX=clang++ cmake -S . -B $(FUZZ_BUILD) -G Ninja -DCMAKE_BUILD_TYPE=RelWithDebInfo \
	  -DCMAKE_C_FLAGS="$(FUZZ_FLAGS)" -DCMAKE_CXX_FLAGS="$(FUZZ_FLAGS)" \
	  -DCMAKE_EXE_LINKER_FLAGS="-fsanitize=address,undefined"
	ASAN_OPTIONS=detect_leaks=0 cmake --build $(FUZZ_BUILD) -j $(JOBS) --target fuzz_restore_game
	mkdir -p $(FUZZ_DIR)/corpus $(FUZZ_DIR)/artifacts
	cd $(BUILD)/data && GLOMWICK_FUZZ_SEEDS=$(FUZZ_DIR)/corpus \
	  $(FUZZ_DIR)/tests/fuzz/fuzz_restore_game -max_total_time=$(FUZZ_TIME) \
	  -artifact_prefix=$(FUZZ_DIR)/artifacts/ $(FUZZ_DIR)/corpus

clean:
	rm -rf $(BUILD)
