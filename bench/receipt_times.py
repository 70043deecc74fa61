"""receipt_times.py [--queue | --label] [--more-queues N] RUNS PROGRAM [BEFORE_PROGRAM]

Run inside pg_virtualenv by scripts/bench-receipt. Loads the demo database, starts each
program headless on a port of its own with a file: printer, asks each for the cashier's
registration receipt over one keep-alive connection (three times to warm up, then RUNS
times, the programs in turn) and prints the times from request to answer; the program
answers once the PDF is written, and every answer must come with one new PDF. With
--queue (beside scripts/with-cups) the printer is the scheduler's PDF queue: the program
answers once the queue has the job, and every request must come out of the queue as one
job. With --label the request is a prescription's medicine labels instead, on the
scheduler's raw queue as the label printer ("CetakLabelEtiket"): one raw job per label,
and every label must come out of the queue. --more-queues N adds N queues to the
scheduler first, as a workstation with many network printers has them."""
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


class Document:
    """What the bench asks for, on which Printer key, and what each request prints."""

    def __init__(self, target, key, suffix):
        self.target = target
        self.key = key
        self.suffix = suffix
        # Jobs per request; the label request prints one job per line of its prescription.
        self.jobs = 1


class Program:
    def __init__(self, name, binary, folder, document, queue):
        self.name = name
        self.queue = queue
        self.document = document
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
            ini.write(f"[Printer]\r\n{document.key}={printer}~\r\n")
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

    def print_document(self):
        before = len(os.listdir(self.printed))
        start = time.perf_counter()
        self.connection.request("GET", self.document.target)
        answer = self.connection.getresponse().read()
        elapsed = time.perf_counter() - start
        if not self.queue and len(os.listdir(self.printed)) != before + self.document.jobs:
            sys.exit(f"{self.name}: the answer {answer!r} came without {self.document.jobs} new files")
        return elapsed * 1000

    def stop(self):
        self.process.terminate()
        self.process.wait(10)


def queued_jobs(queue, suffix):
    folder = os.path.join(os.environ["TOLVANE_CUPS_OUTPUT"], queue)
    return len([name for name in os.listdir(folder) if name.endswith(suffix)]) if os.path.isdir(folder) else 0


def wait_for_jobs(queue, suffix, count):
    deadline = time.monotonic() + 120
    while queued_jobs(queue, suffix) < count and time.monotonic() < deadline:
        time.sleep(0.2)
    if queued_jobs(queue, suffix) != count:
        sys.exit(f"{count} jobs sent, but {queued_jobs(queue, suffix)} came out of the queue {queue}")


def add_queues(count):
    """Queues like a workstation's network printers: each one takes jobs into a folder of its own."""
    for number in range(1, count + 1):
        name = f"TolvaneBench{number}"
        device = f"savejob:{os.path.join(os.environ['TOLVANE_CUPS_OUTPUT'], name)}"
        subprocess.run(["/usr/sbin/lpadmin", "-p", name, "-E", "-v", device, "-m", "raw"],
                       check=True, capture_output=True)


def main():
    arguments = sys.argv[1:]
    kind = arguments.pop(0) if arguments[0] in ("--queue", "--label") else None
    more_queues = 0
    if arguments[0] == "--more-queues":
        arguments.pop(0)
        more_queues = int(arguments.pop(0))
    queue = None
    if kind or more_queues:
        queue = os.environ.get("TOLVANE_CUPS_RAW_QUEUE" if kind == "--label" else "TOLVANE_CUPS_PDF_QUEUE")
        if not queue:
            sys.exit(f"{kind or '--more-queues'} needs the scheduler of scripts/with-cups")
        kind = kind or "--queue"
    add_queues(more_queues)
    runs = int(arguments[0])
    subprocess.run(["createdb", DATABASE], check=True)
    psql("-f", os.path.join(TOP, "db", "schema.sql"), "-f", os.path.join(TOP, "db", "demo.sql"))
    if kind == "--label":
        prescription = "sr-0003"
        document = Document(f"/printvb/farmasiApotik?cetak-label-etiket=1&norec={prescription}&copies=1",
                            "CetakLabelEtiket", ".prn")
        document.jobs = int(psql("-At", "-c", "SELECT count(*) FROM pelayananpasien_t WHERE strukresepfk = "
                                 f"'{prescription}'"))
    else:
        registration = psql("-At", "-c", "SELECT noregistrasi FROM pasiendaftar_t WHERE norec = 'pd-0001'")
        document = Document(f"/printvb/kasir?cetak-kwitansi=1&no={registration}&view=false", "Kwitansi", ".pdf")
    with tempfile.TemporaryDirectory() as folder:
        programs = []
        try:
            for name, binary in zip(("after", "before"), arguments[1:3]):
                programs.append(Program(name, binary, os.path.join(folder, name), document, queue))
            for program in programs:
                for _ in range(3):
                    program.print_document()
            for _ in range(runs):
                for program in programs:
                    program.times.append(program.print_document())
        finally:
            for program in programs:
                program.stop()
    if queue:
        wait_for_jobs(queue, document.suffix, len(programs) * (runs + 3) * document.jobs)
    print("%-8s %6s %10s %10s %10s %10s" % ("build", "runs", "min ms", "median ms", "p90 ms", "max ms"))
    medians, p90s = {}, {}
    for program in programs:
        times = sorted(program.times)
        medians[program.name] = statistics.median(times)
        p90s[program.name] = times[int(0.9 * (len(times) - 1))]
        print("%-8s %6d %10.1f %10.1f %10.1f %10.1f" % (program.name, len(times), times[0], medians[program.name],
                                                         p90s[program.name], times[-1]))
    what = "receipt" if document.jobs == 1 else f"prescription's {document.jobs} labels"
    until = f"the queue {queue} has its {'job' if document.jobs == 1 else 'jobs'}" if queue else "PDF"
    if more_queues:
        until += f" ({more_queues} more queues on the scheduler)"
    line = f"bench-receipt: a warm {what} from request to {until} take{'s' if document.jobs == 1 else ''} " \
           f"{medians['after']:.1f} ms (median of {runs})"
    if document.jobs > 1:
        line += f", {medians['after'] / document.jobs:.1f} ms a label"
    if queue:
        # On a queue the target is a job's time: its PDF and two requests to the scheduler.
        median, p90 = medians["after"] / document.jobs, p90s["after"] / document.jobs
        met = median <= 15 and p90 <= 25
        line += f", {p90:.1f} ms p90 a job"
    if "before" in medians:
        share = 100 * medians["after"] / medians["before"]
        line += f", {share:.0f}% of the {medians['before']:.1f} ms of the build before"
        if not queue:
            met = share <= 60
    if queue or "before" in medians:
        print(line + ("; target met" if met else "; TARGET MISSED"))
        sys.exit(0 if met else 1)
    print(line)

main()
