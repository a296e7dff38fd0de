#!/usr/bin/env python3
"""Checks a Primes.txt line by line against a sieve of its own:
check_report.py FILE BATCH TICKS TABLE_PRIMES, where the run found whole ticks of BATCH primes,
at least TICKS of them, and the table holds TABLE_PRIMES."""
import math, re, sys

data = open(sys.argv[1], "rb").read()
batch, ticks, table = (int(arg) for arg in sys.argv[2:])
def fail(why):
    sys.exit("FAIL: Primes.txt: " + why)

if not data.endswith(b"\r\n"):
    fail("does not end with CR LF")
lines = data[:-2].split(b"\r\n")
if any(b"\r" in line or b"\n" in line for line in lines):
    fail("a line end other than CR LF")
lines = [line.decode("ascii") for line in lines]
number = r"[0-9][0-9.,E+-]*"
summary = re.fullmatch(r"'Zorvane 4' has calculated ([0-9]+) Prime numbers in (%s) seconds\. "
                       r"\((%s) prime numbers per second\)" % (number, number), lines[0])
if not summary:
    fail("summary line: " + lines[0])
if not re.fullmatch(r"It started at .+ and finished at .+\)", lines[1]):
    fail("times line: " + lines[1])
if lines[2:4] != ["", ""]:
    fail("no two blank lines after the summary")
count = int(summary.group(1))
listed = lines[5:]
if count != len(listed):
    fail("the summary counts %d primes, the list has %d" % (count, len(listed)))
# 2, and whole ticks of the batch size until the user's Stop, short of a full table.
if count < 1 + batch * ticks or count >= table or (count - 1) % batch != 0:
    fail("%d primes is not what %d or more ticks of %d and a Stop give" % (count, ticks, batch))

bound = int(count * (math.log(count) + math.log(math.log(count)))) + 10
sieve = bytearray([1]) * (bound + 1)
sieve[0:2] = b"\0\0"
for p in range(2, math.isqrt(bound) + 1):
    if sieve[p]:
        sieve[p * p :: p] = bytes(len(range(p * p, bound + 1, p)))
primes = [p for p in range(bound + 1) if sieve[p]][:count]

if lines[4] != "Here is the complete list of prime numbers up to %d:" % primes[-1]:
    fail("list heading: " + lines[4])
if listed[0] != "#1    2 ":
    fail("first list line: %r" % listed[0])
for k in range(1, count):
    if listed[k] != "#%d    %d" % (k + 1, primes[k]):
        fail("list line %d: %r, the sieve says prime %d" % (k + 1, listed[k], primes[k]))
print("Primes.txt: %d primes, all as the sieve has them" % count)
