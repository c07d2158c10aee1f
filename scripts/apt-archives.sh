#!/usr/bin/env bash
# The Debian 12 archives this machine's apt uses, one line "URI SUITE" each (bookworm,
# its updates and its security archive): what the scripts fetch from Debian, they fetch
# from there, so that a machine behind a mirror of its own works as well.
set -euo pipefail
apt-get indextargets --format '$(REPO_URI) $(RELEASE) $(IDENTIFIER)' |
  awk '$3 == "Packages" && $2 ~ /^bookworm(-updates|-security)?$/ { print $1, $2 }' | sort -u
