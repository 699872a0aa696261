# Front door: `make play` builds the game, its data and the demo's recording and starts it
# (ARGS="..." passes the game's arguments); `make test` builds everything and runs every test;
# `make bench` runs the benchmarks; `make figures` prints the performance figures; `make fuzz`
# fuzzes the saved-game and file readers;
# `make web` builds the game for the browser and `make web-serve` serves it; `make install` and
# `make uninstall` put the game in place under PREFIX (and DESTDIR) and take it away; `make deb`
# builds the Debian package. All install missing Debian packages first. WEB=1 makes `make test`
# build the browser version too and test it in Chromium; WINDOWS=1 the Windows version, tested
# under Wine (`make windows`, `make windows-zip`, `make windows-installer` build it alone).
# `make sanitize` runs the tests again with the address and undefined-behaviour sanitizers;
# `make random-play` lets the random player loose on that build for RANDOM_TIME seconds.
# `make reference-replay` stores the reference replay (tests/reference) again from this build.
BUILD ?= build
JOBS  ?= $(shell nproc)
CMAKE_FLAGS ?=
ARGS ?=

WEB ?= 0
WEB_BUILD ?= build-emscripten
WEB_SITE ?= build-web
WEB_PORT ?= 8000

WINDOWS ?= 0
WINDOWS_BUILD ?= build-windows

.PHONY: all deps configure build play test bench fuzz web web-inputs web-deps web-serve install \
        uninstall deb clean
.PHONY: sanitize sanitize-build random-play reference-replay figures
.PHONY: windows windows-deps windows-zip windows-installer

all: build

deps:
	@scripts/setup-deps

$(BUILD)/build.ninja:
	cmake -S . -B $(BUILD) -G Ninja -DCMAKE_BUILD_TYPE=RelWithDebInfo $(CMAKE_FLAGS)

configure: deps $(BUILD)/build.ninja

build: configure
	cmake --build $(BUILD) -j $(JOBS)

# The game plays from its data directory: pictures, help, startup file and recording are there.
# Only what playing needs is built (the `playable` target); the tests wait for `make test`.
play: configure
	cmake --build $(BUILD) -j $(JOBS) --target playable
	cd $(BUILD)/data && ../glomwick $(ARGS)

# With WEB=1 the browser test (tests/browser) runs against the freshly built $(WEB_SITE); with
# WINDOWS=1 the Wine test (tests/windows) against the Windows build, its zip and its installer.
# A test that fails is run once more on its own, as in `make sanitize`: the browser, window and
# Wine tests drive real programs by the clock, and a busy machine can make one miss its moment;
# a fault that fails again fails the run.
TEST_ENV = $(if $(filter 1,$(WEB)),GLOMWICK_WEB_SITE=$(abspath $(WEB_SITE)) GLOMWICK_WEB_BUILD=$(abspath $(WEB_BUILD))) \
  $(if $(filter 1,$(WINDOWS)),GLOMWICK_WINDOWS_BUILD=$(abspath $(WINDOWS_BUILD))/tree)
test: build $(if $(filter 1,$(WEB)),web) $(if $(filter 1,$(WINDOWS)),windows-zip windows-installer)
	$(TEST_ENV) ctest --test-dir $(BUILD) --output-on-failure -j $(JOBS) --timeout 600 || \
	  $(TEST_ENV) ctest --test-dir $(BUILD) --output-on-failure --timeout 600 --rerun-failed

# The reference replay that `make test` checks, stored again from this build: its recording of
# the walkthrough and the picture, quit lines and saved game it ends with. A change meant to
# alter play runs it and commits tests/reference in the same commit, saying why.
reference-replay: build
	tests/reference/replay.sh update $(BUILD) $(BUILD)/data .

bench: build
	cmake --build $(BUILD) --target bench

# The performance figures, each beside what it is measured against, over RUNS interleaved
# rounds (tools/figures/figures): the browser's part needs `make web` first.
RUNS ?= 5
figures: build
	@scripts/setup-figures-deps
	tools/figures/figures $(BUILD) $(RUNS)

# The fuzz targets of the saved-game reader and of every file reader (backgrounds, sprite files,
# maps, the startup file, the help file, the keystroke recording, the fonts): the whole engine
# built again with clang, libFuzzer's coverage and the address and undefined-behaviour
# sanitizers in $(FUZZ_BUILD), then each target run on the data directory for FUZZ_TIME seconds,
# FUZZ_JOBS at a time, from its corpus in tests/fuzz/corpus and the real files (tests/fuzz/run).
# FUZZ_TARGETS="maps fonts" runs only those.
FUZZ_BUILD ?= build-fuzz
FUZZ_TIME ?= 60
FUZZ_JOBS ?= 4
FUZZ_TARGETS ?=
FUZZ_FLAGS = -fsanitize=fuzzer-no-link,address,undefined -fno-sanitize-recover=all -fno-omit-frame-pointer

fuzz: build
	CC=clang CXX=clang++ cmake -S . -B $(FUZZ_BUILD) -G Ninja -DCMAKE_BUILD_TYPE=RelWithDebInfo \
	  -DCMAKE_C_FLAGS="$(FUZZ_FLAGS)" -DCMAKE_CXX_FLAGS="$(FUZZ_FLAGS)" \
	  -DCMAKE_EXE_LINKER_FLAGS="-fsanitize=address,undefined"
	ASAN_OPTIONS=detect_leaks=0 cmake --build $(FUZZ_BUILD) -j $(JOBS) --target fuzz_targets
	FUZZ_TIME=$(FUZZ_TIME) FUZZ_JOBS=$(FUZZ_JOBS) tests/fuzz/run $(FUZZ_BUILD) $(BUILD)/data $(FUZZ_TARGETS)

# Every test again with the address and undefined-behaviour sanitizers: the whole tree built with
# clang in $(SANITIZE_BUILD), then its unit, integration and end-to-end tests. Any report fails
# the run; LeakSanitizer leaves alone only the system library tests/sanitizers/lsan.supp names.
SANITIZE_BUILD ?= build-sanitize
SANITIZE_FLAGS = -fsanitize=address,undefined -fno-sanitize-recover=all -fno-omit-frame-pointer
SANITIZE_ENV = ASAN_OPTIONS=detect_leaks=1 UBSAN_OPTIONS=print_stacktrace=1:halt_on_error=1 \
  LSAN_OPTIONS=suppressions=$(abspath tests/sanitizers/lsan.supp):print_suppressions=0

sanitize-build: deps
	CC=clang CXX=clang++ cmake -S . -B $(SANITIZE_BUILD) -G Ninja -DCMAKE_BUILD_TYPE=RelWithDebInfo \
	  -DCMAKE_C_FLAGS="$(SANITIZE_FLAGS)" -DCMAKE_CXX_FLAGS="$(SANITIZE_FLAGS)" \
	  -DCMAKE_EXE_LINKER_FLAGS="-fsanitize=address,undefined"
	ASAN_OPTIONS=detect_leaks=0 cmake --build $(SANITIZE_BUILD) -j $(JOBS)

# The window-manager test is left out: it drives Xvfb, openbox and screenshots by the clock,
# which the slower sanitized game does not keep to. A test that fails is run once more on its
# own (a few window tests depend on the machine's load); a sanitizer's report fails it again.
sanitize: sanitize-build
	$(SANITIZE_ENV) ctest --test-dir $(SANITIZE_BUILD) --output-on-failure -j $(JOBS) --timeout 600 \
	  -E '^e2e_window_faults$$' || \
	  $(SANITIZE_ENV) ctest --test-dir $(SANITIZE_BUILD) --output-on-failure --timeout 600 \
	  --rerun-failed

# The random player (tools/random-player) on the sanitizer build for RANDOM_TIME seconds, seeds
# from RANDOM_SEED on, $(JOBS) at a time; each finding names the seed that replays it
# (random-player DATA_DIR --first-seed N --seeds 1).
RANDOM_TIME ?= 60
RANDOM_SEED ?= 1
random-play: sanitize-build
	$(SANITIZE_ENV) $(SANITIZE_BUILD)/tools/random-player/random-player $(SANITIZE_BUILD)/data \
	  --seconds $(RANDOM_TIME) --first-seed $(RANDOM_SEED) --jobs $(JOBS) --quiet

# The browser version: the native build makes the data and the few tools the page needs (its
# `web_inputs`, not the whole tree with its tests), emscripten the rest; $(WEB_SITE) is a folder
# of static files to publish as it is.
web-deps:
	@scripts/setup-web-deps $(WEB_BUILD)

$(WEB_BUILD)/tree/build.ninja: | web-inputs web-deps
	NODE_PATH=/usr/share/nodejs emcmake cmake -S . -B $(WEB_BUILD)/tree -G Ninja \
	  -DCMAKE_BUILD_TYPE=Release $(CMAKE_FLAGS) -DGLOMWICK_NATIVE_BUILD=$(abspath $(BUILD)) \
	  -DGLOMWICK_FREETYPE_SOURCE=$(abspath $(WEB_BUILD))/freetype -DGLOMWICK_WEB_SITE=$(abspath $(WEB_SITE))

web-inputs: configure
	cmake --build $(BUILD) -j $(JOBS) --target web_inputs

web: web-inputs web-deps $(WEB_BUILD)/tree/build.ninja
	NODE_PATH=/usr/share/nodejs cmake --build $(WEB_BUILD)/tree -j $(JOBS)

web-serve: web
	@echo "Quib's Glomwick in the browser: http://127.0.0.1:$(WEB_PORT)/ (Ctrl+C stops the server)"
	python3 -m http.server --bind 127.0.0.1 --directory $(WEB_SITE) $(WEB_PORT)

# The Windows version, cross-built with Debian's MinGW-w64 against SDL2, libpng and zlib that
# scripts/setup-windows-deps cross-builds from Debian's source packages (kept by their versions
# in $(WINDOWS_BUILD)/libraries-*): glomwick.exe and glomwick-headless.exe in $(WINDOWS_BUILD)/tree,
# the package's folder beside them; the native build makes the data. `make windows-zip` packs
# the folder as a zip, `make windows-installer` as an NSIS installer.
windows-deps:
	@JOBS=$(JOBS) scripts/setup-windows-deps $(WINDOWS_BUILD)

$(WINDOWS_BUILD)/tree/build.ninja:
	cmake -S . -B $(WINDOWS_BUILD)/tree -G Ninja -DCMAKE_BUILD_TYPE=RelWithDebInfo $(CMAKE_FLAGS) \
	  -DCMAKE_TOOLCHAIN_FILE=$(abspath windows/toolchain.cmake) \
	  -DGLOMWICK_WINDOWS_LIBRARIES=$(abspath $(WINDOWS_BUILD))/libraries \
	  -DGLOMWICK_FREETYPE_SOURCE=$(abspath $(WINDOWS_BUILD))/freetype \
	  -DGLOMWICK_NATIVE_BUILD=$(abspath $(BUILD))

windows: configure windows-deps
	cmake --build $(BUILD) -j $(JOBS) --target playable icon
	$(MAKE) --no-print-directory $(WINDOWS_BUILD)/tree/build.ninja
	cmake --build $(WINDOWS_BUILD)/tree -j $(JOBS)

windows-zip: windows
	cmake --build $(WINDOWS_BUILD)/tree --target windows_zip
	@ls -l $(WINDOWS_BUILD)/tree/glomwick-*-windows-x64.zip

windows-installer: windows
	cmake --build $(WINDOWS_BUILD)/tree --target windows_installer
	@ls -l $(WINDOWS_BUILD)/tree/glomwick-*-windows-x64-setup.exe

# The installed game: the program in $(PREFIX)/bin, its data in $(PREFIX)/share/glomwick, the
# desktop entry, the icons, the AppStream metainfo and the manual page; DESTDIR stages it in
# another root. The build is configured for PREFIX first (the program looks for its data
# there); `make uninstall` removes what the last `make install` of this build put in place.
PREFIX ?= /usr/local
DESTDIR ?=

install: configure
	@if [ "$$(sed -n 's/^CMAKE_INSTALL_PREFIX:PATH=//p' $(BUILD)/CMakeCache.txt)" != "$(PREFIX)" ]; then \
	  cmake -S . -B $(BUILD) -DCMAKE_INSTALL_PREFIX=$(PREFIX); fi
	cmake --build $(BUILD) -j $(JOBS) --target installable
	DESTDIR="$(DESTDIR)" cmake --install $(BUILD)

uninstall:
	DESTDIR="$(DESTDIR)" cmake --build $(BUILD) --target uninstall

# The Debian package, built in $(DEB_BUILD) for /usr with Debian's hardening flags and without
# the tests; CPack's DEB generator finds the libraries it depends on with dpkg-shlibdeps.
DEB_BUILD ?= build-deb

deb: deps
	export DEB_BUILD_MAINT_OPTIONS=hardening=+all; \
	cmake -S . -B $(DEB_BUILD) -G Ninja -DCMAKE_BUILD_TYPE=RelWithDebInfo -DCMAKE_INSTALL_PREFIX=/usr \
	  -DGLOMWICK_BUILD_TREE_DATA=OFF -DGLOMWICK_TESTS=OFF $(CMAKE_FLAGS) \
	  -DCMAKE_C_FLAGS="$$(dpkg-buildflags --get CFLAGS) $$(dpkg-buildflags --get CPPFLAGS)" \
	  -DCMAKE_CXX_FLAGS="$$(dpkg-buildflags --get CXXFLAGS) $$(dpkg-buildflags --get CPPFLAGS)" \
	  -DCMAKE_EXE_LINKER_FLAGS="$$(dpkg-buildflags --get LDFLAGS)"
	cmake --build $(DEB_BUILD) -j $(JOBS)
	cd $(DEB_BUILD) && cpack -G DEB
	@ls -l $(DEB_BUILD)/glomwick_*.deb

clean:
	rm -rf $(BUILD) $(WEB_BUILD) $(WEB_SITE) $(DEB_BUILD) $(WINDOWS_BUILD)
