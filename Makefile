# Build, run and test Quorvane. `make run` starts the program, `make test` runs every test.
# STRICT=1 (used by CI) builds with AddressSanitizer and UndefinedBehaviorSanitizer and warnings as errors.
# TSAN=1 builds with ThreadSanitizer (dir build-tsan, without the libFuzzer targets); TESTS=REGEX runs only the test
# suites whose names match, e.g. `make test TSAN=1 TESTS=ScenarioRun`; TARGETS=NAMES builds only those targets
# (e.g. the test executables of the TESTS run) instead of the whole tree; TEST_FILES=REGEX builds only the test files
# whose paths below tests/ match into their folders' executables (CI's ThreadSanitizer run, scripts/ci-tsan).
BUILD ?= build
JOBS ?= $(shell nproc)
STRICT ?= 0
TSAN ?= 0
TESTS ?=
TARGETS ?=
TEST_FILES ?=

ifeq ($(STRICT),1)
CMAKE_FLAGS := -DQV_SANITIZE=ON -DQV_WERROR=ON
BUILD := build-strict
else ifeq ($(TSAN),1)
CMAKE_FLAGS := -DQV_SANITIZE=OFF -DQV_WERROR=OFF -DQV_TSAN=ON -DQV_FUZZ=OFF
BUILD := build-tsan
else
CMAKE_FLAGS := -DQV_SANITIZE=OFF -DQV_WERROR=OFF
endif

# FUZZ_ARGS: options for the libFuzzer run of `make fuzz`, e.g. FUZZ_ARGS="-max_total_time=1800 -jobs=4 -workers=4".
FUZZ_ARGS ?=
# FUZZ_TARGETS: the libFuzzer targets `make fuzz` runs, one after the other.
FUZZ_TARGETS ?= npr_reader_fuzz dxf_reader_fuzz ifc_reader_fuzz tool_files_fuzz dxf_import_fuzz \
                openings_clipboard_fuzz tracing_dxf_fuzz pdf_pages_fuzz results_file_fuzz

.PHONY: deps configure build test run bench fuzz format clean

deps:
	@bash scripts/install-deps

configure: deps
	@cmake -S . -B $(BUILD) -G Ninja -DCMAKE_BUILD_TYPE=RelWithDebInfo -DQV_JOBS=$(JOBS) $(CMAKE_FLAGS) \
	        '-DQV_TEST_ONLY=$(TEST_FILES)' >/dev/null

build: configure
	@cmake --build $(BUILD) -j $(JOBS) $(if $(strip $(TARGETS)),--target $(TARGETS))

test: build
	@bash scripts/run-tests $(BUILD) $(JOBS) "$(TESTS)"

# The first start opens the demo model from the user data folder; it is placed there when none is, as an installer
# would.
DATA_DIR = $${XDG_DATA_HOME:-$$HOME/.local/share}/dezerezoduro
run: configure
	@cmake --build $(BUILD) -j $(JOBS) --target quorvane
	@mkdir -p "$(DATA_DIR)" && { [ -e "$(DATA_DIR)/demoV7.npr" ] || cp examples/demoV7.npr "$(DATA_DIR)/demoV7.npr"; }
	@./$(BUILD)/quorvane $(ARGS)

fuzz: build
	@for t in $(FUZZ_TARGETS); do bash scripts/run-fuzz $(BUILD)/fuzz $$t $(FUZZ_ARGS) || exit 1; done

bench: configure
	@cmake --build $(BUILD) -j $(JOBS) --target quorvane_bench
	@./$(BUILD)/quorvane_bench

format:
	@git ls-files '*.cpp' '*.h' | xargs clang-format -i

clean:
	@rm -rf build build-strict build-tsan
