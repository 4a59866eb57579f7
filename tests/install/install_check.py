#!/usr/bin/env python3
"""Installs the build into a temporary prefix and runs the installed program from another
working directory: --version, --help, a headless run on the installed content, and the desktop
entry and metainfo through their validators.

Usage: install_check.py BUILD_DIR
"""
import pathlib
import shutil
import subprocess
import sys
import tempfile

REMOTE_FALLBACK = "configuración remota"


def check(condition, message, failures):
    print(f"install: {'ok' if condition else 'FAILED'}: {message}")
    if not condition:
        failures.append(message)


def main():
    if len(sys.argv) != 2:
        raise SystemExit(__doc__)
    build = pathlib.Path(sys.argv[1]).resolve()
    failures = []
    with tempfile.TemporaryDirectory(prefix="partida-install-") as temp:
        root = pathlib.Path(temp)
        prefix = root / "prefix"
        subprocess.run(["cmake", "--install", str(build), "--prefix", str(prefix)], check=True,
                       stdout=subprocess.DEVNULL)
        program = prefix / "bin" / "partida"
        elsewhere = root / "elsewhere"
        elsewhere.mkdir()

        def run(*args):
            return subprocess.run([str(program), *args], cwd=elsewhere, capture_output=True,
                                  text=True, timeout=120)

        version = run("--version")
        check(version.returncode == 0 and version.stdout.startswith("partida "),
              f"--version says {version.stdout.splitlines()[:1]}", failures)
        usage = run("--help")
        check(usage.returncode == 0 and usage.stdout.startswith("Usage: partida"),
              "--help starts with its usage line", failures)
        headless = run("--headless", "--seconds", "2", "--data-dir", str(root / "data"))
        problems = [line for line in headless.stderr.splitlines()
                    if line.startswith(("[error]", "[warning]")) and REMOTE_FALLBACK not in line]
        check(headless.returncode == 0 and not problems,
              f"--headless --seconds 2 from {elsewhere.name}/ exits {headless.returncode} "
              f"with {len(problems)} problem lines", failures)
        # Only the installed content is in play: without its phrases the run says so.
        (prefix / "share/partida/resources/Texts/LocalizedPhrases/en_US.json").unlink()
        missing = run("--headless", "--seconds", "1", "--data-dir", str(root / "data2"))
        check("Localization file en_US not found!" in missing.stderr,
              "the installed program reads the installed content", failures)
        for tool, target in (("desktop-file-validate", "applications/org.partida.app.desktop"),
                             ("appstreamcli", "metainfo/org.partida.app.metainfo.xml")):
            if not shutil.which(tool):
                print(f"install: {tool} is not installed; skipped")
                continue
            command = [tool, str(prefix / "share" / target)]
            if tool == "appstreamcli":
                command[1:1] = ["validate", "--no-net", "--pedantic"]
            result = subprocess.run(command, capture_output=True, text=True)
            check(result.returncode == 0, f"{tool} {target}: {result.stdout.strip()}", failures)
    print(f"install: {len(failures)} failed")
    return 1 if failures else 0


if __name__ == "__main__":
    sys.exit(main())
