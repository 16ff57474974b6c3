# The commands of the README: `make run`, `make test`, `make run-rental` and `make run-service`.
BUILD ?= build
JOBS ?= $(shell nproc)

.PHONY: deps configure build run run-rental run-service test bench clean

deps:
	@bash scripts/install-deps.sh

configure: deps
	@cmake -S . -B $(BUILD) -G Ninja -DCMAKE_BUILD_TYPE=RelWithDebInfo >/dev/null

build: configure
	@cmake --build $(BUILD) -j $(JOBS)

run: build
	cd $(BUILD)/retail && ./mervand30

run-rental: build
	cd $(BUILD)/rental && ./lendaro30

run-service: build
	cd $(BUILD)/service && ./mendaro30

test: build
	cd $(BUILD) && ctest --output-on-failure -j $(JOBS)

# Repetitions run interleaved in random order, so that a load that comes and goes falls on a
# benchmark and its floor alike; each program removes the stores it generated when it ends.
BENCH_FLAGS ?= --benchmark_repetitions=3 --benchmark_enable_random_interleaving=true \
	--benchmark_report_aggregates_only=true

bench: build
	cd $(BUILD)/bench && for b in ./bench_*; do $$b $(BENCH_FLAGS); done

clean:
	rm -rf $(BUILD)
