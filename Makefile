# Build, run and test Quorvane. `make run` starts the program, `make test` runs every test.
# STRICT=1 (used by CI) builds with AddressSanitizer and UndefinedBehaviorSanitizer and warnings as errors.
BUILD ?= build
JOBS ?= $(shell nproc)
STRICT ?= 0

ifeq ($(STRICT),1)
CMAKE_FLAGS := -DQV_SANITIZE=ON -DQV_WERROR=ON
BUILD := build-strict
else
CMAKE_FLAGS := -DQV_SANITIZE=OFF -DQV_WERROR=OFF
endif

.PHONY: deps configure build test run bench format clean

deps:
	@bash scripts/install-deps

configure: deps
	@cmake -S . -B $(BUILD) -G Ninja -DCMAKE_BUILD_TYPE=RelWithDebInfo $(CMAKE_FLAGS) >/dev/null

build: configure
	@cmake --build $(BUILD) -j $(JOBS)

test: build
	@bash scripts/run-tests $(BUILD) $(JOBS)

run: build
	@./$(BUILD)/quorvane $(ARGS)

bench: configure
	@cmake --build $(BUILD) -j $(JOBS) --target quorvane_bench
	@./$(BUILD)/quorvane_bench

format:
	@git ls-files '*.cpp' '*.h' | xargs clang-format -i

clean:
	@rm -rf build build-strict
