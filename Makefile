# Shortcuts for daily work; ./dev.sh does the work, and needs no make on a fresh machine.
.PHONY: build run test bench package web lint windows
build run test bench package web lint windows:
	./dev.sh $@
