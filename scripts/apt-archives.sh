#!/usr/bin/env bash
# The Debian archives this machine's apt uses for its own release, one line "URI SUITE"
# each (e.g. bookworm, its updates and its security archive): what the scripts fetch from
# Debian, they fetch from there, so that a machine behind a mirror of its own works as well.
set -euo pipefail
codename=$(. /etc/os-release && echo "$VERSION_CODENAME")
apt-get indextargets --format '$(REPO_URI) $(RELEASE) $(IDENTIFIER)' |
  awk -v c="$codename" '$3 == "Packages" && ($2 == c || $2 == c "-updates" || $2 == c "-security") { print $1, $2 }' |
  sort -u
