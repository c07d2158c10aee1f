#!/bin/sh
# Starts the program 8 seconds late, longer than GoogleTest's own 5.
sleep 8
exec "$@"
