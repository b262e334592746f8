# The two everyday commands. Both install what is missing, then configure and build
# incrementally.
BUILD_DIR ?= build
JOBS ?= $(shell nproc)

.PHONY: run test bench deps configure build

run: build
	$(BUILD_DIR)/app/heartsum

test: build
	cd $(BUILD_DIR) && QT_QPA_PLATFORM=offscreen ctest --output-on-failure -j $(JOBS)

bench: build
	$(BUILD_DIR)/tests/benchmarks/calculation_benchmark
	$(BUILD_DIR)/tests/benchmarks/hover_benchmark
	QT_SCALE_FACTOR=2 $(BUILD_DIR)/tests/benchmarks/hover_benchmark

deps:
	@tools/install-deps.sh

configure: deps
	@[ -f $(BUILD_DIR)/CMakeCache.txt ] || cmake -S . -B $(BUILD_DIR) -DCMAKE_BUILD_TYPE=RelWithDebInfo

build: configure
	cmake --build $(BUILD_DIR) -j $(JOBS)
