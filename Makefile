# Shortcuts for daily work; ./dev.sh does the work, and needs no make on a fresh machine.
.PHONY: run test bench package
run test bench package:
	./dev.sh $@
