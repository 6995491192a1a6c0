# The two entry points of the README: `make play` and `make test`.
BUILD      ?= build
ASAN_BUILD ?= build-asan
JOBS       ?= $(shell nproc)
CMAKE_FLAGS ?=
# Warnings are errors in the builds of `make build` and `make test` (WERROR=OFF to relax locally).
WERROR     ?= ON

# Tests run headless: no display, no sound device, leaks reported except inside system libraries.
TEST_ENV = SDL_VIDEODRIVER=offscreen SDL_AUDIODRIVER=dummy \
           LSAN_OPTIONS=suppressions=$(CURDIR)/tests/lsan.supp ASAN_OPTIONS=detect_leaks=1
# Under a loaded machine the leak checker's stop-the-world pass can crash while the software GL
# driver's many worker threads wind down at exit; two of them are plenty for the test pictures.
ASAN_TEST_ENV = $(TEST_ENV) LP_NUM_THREADS=2

.PHONY: setup build play test test-fast style style-all bench bench-table asan clean

setup:
	@bash scripts/setup.sh

build: setup
	cmake -S . -B $(BUILD) -G Ninja -DCMAKE_BUILD_TYPE=RelWithDebInfo -DCOOKING_WERROR=$(WERROR) $(CMAKE_FLAGS)
	cmake --build $(BUILD) -j $(JOBS)

play: build
	./$(BUILD)/app/cooking

# The style gate (format of every file, clang-tidy on the files changed since main), unit and
# scenario tests, then the whole suite again under AddressSanitizer + UBSan.
test: build style asan
	cd $(BUILD) && $(TEST_ENV) ctest --output-on-failure --timeout 300 -j $(JOBS)
	cd $(ASAN_BUILD) && $(ASAN_TEST_ENV) ctest --output-on-failure --timeout 300 -j $(JOBS)

test-fast: build
	cd $(BUILD) && $(TEST_ENV) ctest --output-on-failure --timeout 300 -j $(JOBS)

# clang-format on every file, clang-tidy (.clang-tidy) on the files changed since main.
style: build
	JOBS=$(JOBS) bash scripts/check_style.sh $(BUILD)

# The same with clang-tidy on every file (some minutes).
style-all: build
	JOBS=$(JOBS) bash scripts/check_style.sh $(BUILD) --all

asan: setup
	cmake -S . -B $(ASAN_BUILD) -G Ninja -DCMAKE_BUILD_TYPE=Debug -DCOOKING_SANITIZE=ON -DCOOKING_BENCH=OFF -DCOOKING_WERROR=$(WERROR) $(CMAKE_FLAGS)
	cmake --build $(ASAN_BUILD) -j $(JOBS)

bench: build
	./$(BUILD)/bench/cooking_bench

# The README's performance table: the game beside plain SDL2 in one run, on Xvfb.
bench-table: build
	python3 bench/table.py $(BUILD)

clean:
	rm -rf $(BUILD) $(ASAN_BUILD)
