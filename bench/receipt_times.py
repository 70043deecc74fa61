"""receipt_times.py [--queue] RUNS PROGRAM [BEFORE_PROGRAM]

Run inside pg_virtualenv by scripts/bench-receipt. Loads the demo database, starts each
program headless on a port of its own with a file: printer, asks each for the cashier's
registration receipt over one keep-alive connection (three times to warm up, then RUNS
times, the programs in turn) and prints the times from request to answer; the program
answers once the PDF is written, and every answer must come with one new PDF. With
--queue (beside scripts/with-cups) the printer is the scheduler's PDF queue: the program
answers once the queue has the job, and every request must come out of the queue as one
job."""
import http.client
import os
import socket
import statistics
import subprocess
import sys
import tempfile
import time

TOP = os.path.dirname(os.path.dirname(os.path.abspath(__file__)))
DATABASE = "bench_receipt"


def psql(*arguments):
    return subprocess.run(["psql", "-X", "-q", "-v", "ON_ERROR_STOP=1", "-d", DATABASE, *arguments],
                          check=True, capture_output=True, text=True).stdout.strip()


def free_port():
    with socket.socket() as probe:
        probe.bind(("127.0.0.1", 0))
        return probe.getsockname()[1]


class Program:
    def __init__(self, name, binary, folder, queue):
        self.name = name
        self.queue = queue
        self.printed = os.path.join(folder, "printed")
        for sub in ("app", "drive", "printed"):
            os.makedirs(os.path.join(folder, sub))
        settings = [("a", os.environ.get("PGHOST", "localhost")), ("b", os.environ.get("PGPORT", "")),
                    ("c", os.environ.get("PGUSER", "postgres")), ("d", os.environ.get("PGPASSWORD", "")),
                    ("e", DATABASE)]
        with open(os.path.join(folder, "app", "Setting.ini"), "w") as ini:
            ini.write("[Koneksi]\r\n" + "".join(f"{key}={value}~\r\n" for key, value in settings))
        with open(os.path.join(folder, "drive", "Setting.ini"), "w") as ini:
            printer = queue or f"file:{self.printed}"
            ini.write(f"[Printer]\r\nKwitansi={printer}~\r\n")
        self.port = free_port()
        self.process = subprocess.Popen(
            [binary, "--headless", "--port", str(self.port), "--drive-root", os.path.join(folder, "drive"),
             "--app-dir", os.path.join(folder, "app")],
            cwd=folder, env={**os.environ, "QT_QPA_PLATFORM": "offscreen"},
            stdout=subprocess.DEVNULL, stderr=open(os.path.join(folder, "program.err"), "w"))
        for _ in range(100):
            try:
                socket.create_connection(("127.0.0.1", self.port), 0.1).close()
                break
            except OSError:
                time.sleep(0.1)
        else:
            sys.exit(f"{name}: nothing listens on port {self.port}")
        self.connection = http.client.HTTPConnection("127.0.0.1", self.port, timeout=30)
        self.times = []

    def print_receipt(self, target):
        before = len(os.listdir(self.printed))
        start = time.perf_counter()
        self.connection.request("GET", target)
        answer = self.connection.getresponse().read()
        elapsed = time.perf_counter() - start
        if not self.queue and len(os.listdir(self.printed)) != before + 1:
            sys.exit(f"{self.name}: the answer {answer!r} came without one new PDF")
        return elapsed * 1000

    def stop(self):
        self.process.terminate()
        self.process.wait(10)


def queued_jobs(queue):
    folder = os.path.join(os.environ["TOLVANE_CUPS_OUTPUT"], queue)
    return len([name for name in os.listdir(folder) if name.endswith(".pdf")]) if os.path.isdir(folder) else 0


def wait_for_jobs(queue, count):
    deadline = time.monotonic() + 120
    while queued_jobs(queue) < count and time.monotonic() < deadline:
        time.sleep(0.2)
    if queued_jobs(queue) != count:
        sys.exit(f"{count} requests, but {queued_jobs(queue)} jobs came out of the queue {queue}")


def main():
    arguments = sys.argv[1:]
    queue = os.environ.get("TOLVANE_CUPS_PDF_QUEUE") if arguments[0] == "--queue" else None
    if arguments[0] == "--queue":
        arguments.pop(0)
        if not queue:
            sys.exit("--queue needs the scheduler of scripts/with-cups")
    runs = int(arguments[0])
    subprocess.run(["createdb", DATABASE], check=True)
    psql("-f", os.path.join(TOP, "db", "schema.sql"), "-f", os.path.join(TOP, "db", "demo.sql"))
    registration = psql("-At", "-c", "SELECT noregistrasi FROM pasiendaftar_t WHERE norec = 'pd-0001'")
    target = f"/printvb/kasir?cetak-kwitansi=1&no={registration}&view=false"
    with tempfile.TemporaryDirectory() as folder:
        programs = []
        try:
            for name, binary in zip(("after", "before"), arguments[1:3]):
                programs.append(Program(name, binary, os.path.join(folder, name), queue))
            for program in programs:
                for _ in range(3):
                    program.print_receipt(target)
            for _ in range(runs):
                for program in programs:
                    program.times.append(program.print_receipt(target))
        finally:
            for program in programs:
                program.stop()
    if queue:
        wait_for_jobs(queue, len(programs) * (runs + 3))
    print("%-8s %6s %10s %10s %10s %10s" % ("build", "runs", "min ms", "median ms", "p90 ms", "max ms"))
    medians = {}
    for program in programs:
        times = sorted(program.times)
        medians[program.name] = statistics.median(times)
        print("%-8s %6d %10.1f %10.1f %10.1f %10.1f" % (program.name, len(times), times[0], medians[program.name],
                                                         times[int(0.9 * (len(times) - 1))], times[-1]))
    until = f"the queue {queue} has its job" if queue else "PDF"
    line = f"bench-receipt: a warm receipt from request to {until} takes {medians['after']:.1f} ms (median of {runs})"
    if "before" in medians:
        share = 100 * medians["after"] / medians["before"]
        line += f", {share:.0f}% of the {medians['before']:.1f} ms of the build before"
        # The target is the PDF's own cost; a queue adds the scheduler's round trips.
        met = queue or share <= 60
        print(line + ("" if queue else "; target met" if met else "; TARGET MISSED"))
        sys.exit(0 if met else 1)
    print(line)


main()
