#!/usr/bin/env python3
"""Soak load against a running Tolvane on loopback.

soak_client.py PORT PID LOG VDIR [KEEPALIVE_REQUESTS] [SHORT_CONNECTIONS]

Phase 1 sends the first 1,000 requests over 32 keep-alive connections and reads the
program's resident memory; phase 2 sends the rest of the keep-alive requests; phase 3
opens the short connections one after another: plain requests, malformed ones, and
connections cut in the middle of a request or of an answer. Every answer is checked
against the file or the JSON it must carry, a Content-Length that is no number must get
400 and a closed connection, every other malformed request must see the connection closed
without a byte, and the request log must account for every request that reached the
server whole: a line each, a refusal that came again by the count of its folded line, and
the lines beyond the log's budget by the count of its line, which the program writes as
it is stopped at the end. The last line
printed is the figure; the exit status is 0 only when nothing was lost.
"""

import os
import re
import signal
import socket
import sys
import threading
import time

CONNECTIONS = 32
WARMUP = 1000
TIMEOUT_S = 10
DEADLINE_S = 900

QUERY_ANSWER = b'{"Status":"Sukses Dicetak"}'
ERROR_ANSWER = b'{"Status":"Error"}'
# The Host line of every request; the port is the program's, known in main().
HOST = b""


class Failure(Exception):
    pass


def rss_kib(pid):
    with open(f"/proc/{pid}/status") as status:
        for line in status:
            if line.startswith("VmRSS:"):
                return int(line.split()[1])
    raise Failure("no VmRSS for the program")


def connect(port):
    sock = socket.create_connection(("127.0.0.1", port), timeout=TIMEOUT_S)
    sock.setsockopt(socket.IPPROTO_TCP, socket.TCP_NODELAY, 1)
    return sock


class Reader:
    """Answers off one connection: the header block, then Content-Length body bytes."""

    def __init__(self, sock):
        self.sock = sock
        self.buffer = b""

    def _more(self):
        chunk = self.sock.recv(65536)
        if not chunk:
            raise Failure("connection closed before the answer was whole")
        self.buffer += chunk

    def answer(self, head_only=False):
        while b"\r\n\r\n" not in self.buffer:
            self._more()
        header, self.buffer = self.buffer.split(b"\r\n\r\n", 1)
        lines = header.split(b"\r\n")
        status = int(lines[0].split(b" ")[1])
        length = 0
        for line in lines[1:]:
            name, _, value = line.partition(b":")
            if name.strip().lower() == b"content-length":
                length = int(value.strip())
        if head_only:
            return status, b""
        while len(self.buffer) < length:
            self._more()
        body, self.buffer = self.buffer[:length], self.buffer[length:]
        return status, body

    def closed_silently(self):
        """True when the server closes the connection without sending anything."""
        try:
            while True:
                chunk = self.sock.recv(65536)
                if not chunk:
                    return not self.buffer
                self.buffer += chunk
        except ConnectionResetError:
            return not self.buffer


class Mix:
    """The requests a keep-alive connection cycles through, with what each must get."""

    def __init__(self, files):
        self.items = [
            (b"GET /printvb/query?cetak HTTP/1.1\r\n" + HOST + b"\r\n", 200, QUERY_ANSWER, False),
            (b"GET /small.txt HTTP/1.1\r\n" + HOST + b"\r\n", 200, files["small.txt"], False),
            (b"GET /printvb/query?cetak HTTP/1.1\r\n" + HOST + b"\r\n", 200, QUERY_ANSWER, False),
            (b"GET /page.htm HTTP/1.1\r\n" + HOST + b"User-Agent: soak\r\n\r\n", 200, files["page.htm"], False),
            (b"GET /printvb/query?x=%41 HTTP/1.1\r\n" + HOST + b"\r\n", 200, ERROR_ANSWER, False),
            (b"GET / HTTP/1.1\r\n" + HOST + b"\r\n", 200, files["index.htm"], False),
            (b"GET /missing.htm HTTP/1.1\r\n" + HOST + b"\r\n", 404, None, False),
            (b"HEAD /page.htm HTTP/1.1\r\n" + HOST + b"\r\n", 200, b"", True),
            (b"GET /unknown?y HTTP/1.1\r\n" + HOST + b"\r\n", 200, b"", False),
            (b"GET /../outside HTTP/1.1\r\n" + HOST + b"\r\n", 403, None, False),
        ]

    def __getitem__(self, n):
        return self.items[n % len(self.items)]


class Totals:
    def __init__(self):
        self.lock = threading.Lock()
        self.answered = 0
        self.closed = 0
        self.logged_requests = 0
        self.lost = []

    def add(self, answered=0, closed=0, logged=0):
        with self.lock:
            self.answered += answered
            self.closed += closed
            self.logged_requests += logged

    def lose(self, what):
        with self.lock:
            self.lost.append(what)


def check(status, body, expected_status, expected_body, what):
    if status != expected_status:
        raise Failure(f"{what}: status {status}, expected {expected_status}")
    if expected_body is not None and body != expected_body:
        raise Failure(f"{what}: body of {len(body)} bytes differs")


def keepalive_worker(port, mix, counts, start_at, totals, deadline, barrier):
    """One connection sending its share in two phases, every 25th time three requests at once.
    Between the phases it waits at the barrier while the memory is read."""
    phases_done = 0
    try:
        sock = connect(port)
        reader = Reader(sock)
        n = start_at
        for count in counts:
            sent = 0
            while sent < count:
                if time.monotonic() > deadline:
                    raise Failure("deadline passed")
                batch = 3 if n % 25 == 0 and count - sent >= 3 else 1
                items = [mix[n + k] for k in range(batch)]
                sock.sendall(b"".join(item[0] for item in items))
                for request, status, body, head in items:
                    got_status, got_body = reader.answer(head_only=head)
                    check(got_status, got_body, status, body, request.split(b"\r\n")[0].decode())
                totals.add(answered=batch, logged=batch)
                sent += batch
                n += batch
            if phases_done == 0:
                barrier.wait()
            phases_done += 1
        sock.close()
    except (Failure, OSError, threading.BrokenBarrierError) as error:
        totals.lose(f"keep-alive connection: {error}")
        if phases_done == 0:
            barrier.abort()


def run_keepalive(port, mix, per_connection, totals, deadline, pid):
    """All connections send their share of the first requests, the memory is read, then the rest.
    Returns the resident memory after the first requests, in KiB."""
    warm = [WARMUP // CONNECTIONS + (1 if i < WARMUP % CONNECTIONS else 0) for i in range(CONNECTIONS)]
    barrier = threading.Barrier(CONNECTIONS + 1, timeout=DEADLINE_S)
    threads = [threading.Thread(target=keepalive_worker,
                                args=(port, mix, [warm[i], per_connection[i] - warm[i]], i * 7, totals, deadline,
                                      barrier))
               for i in range(CONNECTIONS)]
    for thread in threads:
        thread.start()
    try:
        barrier.wait()
    except threading.BrokenBarrierError:
        pass
    baseline = rss_kib(pid)
    for thread in threads:
        thread.join()
    return baseline


def short_connection(port, kind, files, totals):
    """One connection of one kind; what it must see, and whether it reaches the log."""
    sock = connect(port)
    reader = Reader(sock)
    try:
        if kind == "plain":
            sock.sendall(b"GET /printvb/query?cetak HTTP/1.1\r\n" + HOST + b"Connection: close\r\n\r\n")
            status, body = reader.answer()
            check(status, body, 200, QUERY_ANSWER, "short query")
            if not reader.closed_silently():
                raise Failure("connection stayed open after Connection: close")
            totals.add(answered=1, logged=1)
        elif kind == "static":
            sock.sendall(b"GET /big.bin HTTP/1.0\r\nConnection: close\r\n\r\n")
            status, body = reader.answer()
            check(status, body, 200, files["big.bin"], "short static file")
            totals.add(answered=1, logged=1)
        elif kind == "bad-length":
            sock.sendall(b"POST /x HTTP/1.1\r\n" + HOST + b"Content-Length: 12z\r\n\r\n")
            status, _ = reader.answer()
            if status != 400:
                raise Failure(f"bad-length: status {status}, expected 400")
            if not reader.closed_silently():
                raise Failure("bad-length: left open after its 400")
            totals.add(closed=1, logged=1)
        elif kind in ("bad-line", "put"):
            request = {
                "bad-line": b"GET /nothing-after-the-target\r\n\r\n",
                "put": b"PUT /x HTTP/1.1\r\n" + HOST + b"\r\n",
            }[kind]
            sock.sendall(request)
            if not reader.closed_silently():
                raise Failure(f"{kind}: answered or left open")
            totals.add(closed=1, logged=1)
        elif kind == "cut-request":
            sock.sendall(b"GET /printvb/query?cetak HTTP/1.1\r\nHost: half")
            totals.add(closed=1)
        elif kind == "cut-body":
            sock.sendall(b"POST /printvb/query HTTP/1.1\r\n" + HOST + b"Content-Length: 100\r\n\r\nonly part")
            totals.add(closed=1)
        elif kind == "cut-answer":
            sock.sendall(b"GET /big.bin HTTP/1.1\r\n" + HOST + b"\r\n")
            while len(reader.buffer) < 100:
                reader._more()
            # Unread data makes the close a reset: the server sees the peer vanish mid-answer.
            totals.add(closed=1, logged=1)
    finally:
        sock.close()


SHORT_KINDS = ["plain", "static", "bad-line", "plain", "cut-request", "bad-length", "plain", "cut-answer",
               "put", "cut-body"]


# A refusal that came again is logged once, and its repeats as one line with their count.
FOLDED = re.compile(rb"\((\d+) more within [^)]*\)$")
# Lines beyond the log's budget of a peer, or of all peers, are left out and counted.
BEYOND_BUDGET = re.compile(rb"\(\d+ lines, \d+ bytes, (\d+) requests and refusals within [^)]*\)$")


def request_lines(log_path):
    """The requests the log accounts for: a line each, a folded line its count, and the
    requests and refusals a line of the budget counts."""
    count = 0
    with open(log_path, "rb") as log:
        for line in log:
            if line.split(b", ")[3:4] != [b"2"]:
                continue
            line = line.rstrip(b"\r\n")
            beyond = BEYOND_BUDGET.search(line)
            folded = FOLDED.search(line)
            count += int(beyond.group(1)) if beyond else int(folded.group(1)) if folded else 1
    return count


def stop(pid, seconds=10):
    """Stops the program as the system does, so that it writes the counts it holds."""
    os.kill(pid, signal.SIGTERM)
    end = time.monotonic() + seconds
    while time.monotonic() < end:
        try:
            with open(f"/proc/{pid}/stat") as stat:
                if stat.read().rsplit(")", 1)[1].split()[0] == "Z":
                    return
        except FileNotFoundError:
            return
        time.sleep(0.1)


def wait_for_log(log_path, expected, seconds=10):
    end = time.monotonic() + seconds
    seen = request_lines(log_path)
    while seen < expected and time.monotonic() < end:
        time.sleep(0.1)
        seen = request_lines(log_path)
    return seen


def main():
    global HOST
    port, pid, log_path, vdir = int(sys.argv[1]), int(sys.argv[2]), sys.argv[3], sys.argv[4]
    HOST = b"Host: 127.0.0.1:%d\r\n" % port
    keepalive_requests = int(sys.argv[5]) if len(sys.argv) > 5 else 100000
    short_connections = int(sys.argv[6]) if len(sys.argv) > 6 else 1000
    files = {}
    for name in ("index.htm", "small.txt", "page.htm", "big.bin"):
        with open(os.path.join(vdir, name), "rb") as f:
            files[name] = f.read()
    mix = Mix(files)
    totals = Totals()
    deadline = time.monotonic() + DEADLINE_S
    started = time.monotonic()
    logged_before = request_lines(log_path)

    per_connection = [keepalive_requests // CONNECTIONS + (1 if i < keepalive_requests % CONNECTIONS else 0)
                      for i in range(CONNECTIONS)]
    baseline = run_keepalive(port, mix, per_connection, totals, deadline, pid)
    keepalive_seconds = time.monotonic() - started

    for n in range(short_connections):
        if time.monotonic() > deadline:
            totals.lose("deadline passed")
            break
        kind = SHORT_KINDS[n % len(SHORT_KINDS)]
        try:
            short_connection(port, kind, files, totals)
        except (Failure, OSError) as error:
            totals.lose(f"short connection {kind}: {error}")

    expected_logged = logged_before + totals.logged_requests

    # Still serving after all of it.
    try:
        sock = connect(port)
        sock.sendall(b"GET /printvb/query?cetak HTTP/1.1\r\n" + HOST + b"\r\n")
        status, body = Reader(sock).answer()
        check(status, body, 200, QUERY_ANSWER, "final request")
        sock.close()
    except (Failure, OSError) as error:
        totals.lose(f"no answer after the run: {error}")
    final = rss_kib(pid)
    # The repeats of a refusal are counted in the log once a minute, and when the program stops.
    stop(pid)
    logged = wait_for_log(log_path, expected_logged + 1)
    if logged != expected_logged + 1:
        totals.lose(f"log has {logged - logged_before} request lines for {totals.logged_requests + 1} requests")

    growth = 100.0 * (final - baseline) / baseline
    for what in totals.lost[:20]:
        print("lost:", what)
    if growth > 10.0:
        print(f"memory grew from {baseline} KiB to {final} KiB")
    total = keepalive_requests + short_connections
    print(f"keep-alive: {keepalive_requests} requests in {keepalive_seconds:.1f} s "
          f"({keepalive_requests / keepalive_seconds:.0f}/s); RSS {baseline} KiB after {WARMUP}, {final} KiB at the end")
    print(f"soak: {total} requests, {len(totals.lost)} lost, RSS {growth:+.1f}%")
    return 0 if not totals.lost and growth <= 10.0 else 1


if __name__ == "__main__":
    sys.exit(main())
