# Front door: `make play` builds the game and its data and starts it (ARGS="..." passes the
# game's arguments); `make test` builds everything and runs every test; `make bench` runs the
# benchmarks. All install missing Debian packages first.
BUILD ?= build
JOBS  ?= $(shell nproc)
CMAKE_FLAGS ?=
ARGS ?=

.PHONY: all deps configure build play test bench clean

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

clean:
	rm -rf $(BUILD)
