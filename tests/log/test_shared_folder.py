#!/usr/bin/env python3
"""A log folder shared by stations that run under different accounts of one group.

    tests/log/test_shared_folder.py --loghelper PATH/TO/loghelper [unittest arguments]

Each station is the project's log helper (`loghelper long FOLDER ID FIRST 1`: one line appended
through the program's own log code, TransactionLog::appendLogRecord) run with setpriv as an
account of its own: numeric user and group ids that no other process here uses, so the test
adds nothing to the system's account files. Every account runs with the umask 022, which
leaves a new file writable by its owner alone. The folders are not setgid, as a folder a
librarian makes for a copied executable need not be: the group must come from the program.

Needs root (setpriv to other accounts, chown).
"""

import argparse
import os
import shutil
import stat
import subprocess
import sys
import tempfile
import unittest

LOGHELPER = None  # from the command line

# Accounts that exist nowhere else: two operators in the circulation group, one outside it.
GROUP = 3_950_100
ALICE = 3_950_001
BOB = 3_950_002
CAROL = 3_950_003  # not in GROUP


def mode_of(path):
    return stat.S_IMODE(os.stat(path).st_mode)


class SharedFolder(unittest.TestCase):

    @classmethod
    def setUpClass(cls):
        if os.geteuid() != 0:
            raise AssertionError("this test acts as other accounts with setpriv, which needs "
                                 "root; run it as root")
        if not (LOGHELPER and os.access(LOGHELPER, os.X_OK)):
            raise AssertionError(f"the lock helper {LOGHELPER} is not an executable file")

    def setUp(self):
        self.top = tempfile.mkdtemp(prefix="brenlowick-shared-")
        os.chmod(self.top, 0o755)
        self.addCleanup(shutil.rmtree, self.top, ignore_errors=True)
        self.next_line = 0

    def folder(self, mode, owner=0, group=GROUP):
        """The shared folder: owned by owner and group, with that mode (chmod, so that no umask
        takes anything away)."""
        path = os.path.join(self.top, "circulation")
        os.mkdir(path)
        os.chown(path, owner, group)
        os.chmod(path, mode)
        return path

    def append(self, folder, account, groups=(GROUP,)):
        """One line appended to FOLDER/LOG as the account; the helper's exit status and its
        complaint."""
        self.next_line += 1
        command = ["setpriv", f"--reuid={account}", f"--regid={account}",
                   "--groups=" + ",".join(str(g) for g in groups) if groups else "--clear-groups",
                   LOGHELPER, "long", folder, str(account % 1000), str(self.next_line), "1"]
        result = subprocess.run(command, capture_output=True, text=True,
                                preexec_fn=lambda: os.umask(0o022))
        return result.returncode, result.stderr.strip()

    def assertAppends(self, folder, account, groups=(GROUP,)):
        status, complaint = self.append(folder, account, groups)
        self.assertEqual(status, 0, f"account {account} could not append: {complaint}")

    def assertShared(self, path, owner):
        """Owned by the account that created it, in the folder's group, writable by the group."""
        status = os.stat(path)
        self.assertEqual(status.st_uid, owner, path)
        self.assertEqual(status.st_gid, GROUP, f"{path} is not in the folder's group")
        self.assertEqual(mode_of(path), 0o664, f"{path}: {oct(mode_of(path))}")

    def tear_the_log(self, folder):
        """What a station that died in the middle of its write leaves: part of a line at the
        log's end (appended as root, so that the log keeps its owner and mode)."""
        with open(os.path.join(folder, "LOG"), "ab") as log:
            log.write(b"D20261213140532007R ^S01CVFFDESK2^FcNONE^FEMAIN^NQ30000123456786")

    def test_log_and_torn_shared_by_two_accounts(self):
        folder = self.folder(0o775)
        log = os.path.join(folder, "LOG")
        torn = os.path.join(folder, "TORN")

        self.assertAppends(folder, ALICE)
        self.assertShared(log, ALICE)
        self.assertAppends(folder, BOB)

        # Bob's station moves a torn tail aside: the side file it creates is Alice's to write.
        self.tear_the_log(folder)
        self.assertAppends(folder, BOB)
        self.assertShared(torn, BOB)
        self.tear_the_log(folder)
        self.assertAppends(folder, ALICE)
        self.assertShared(torn, BOB)
        self.assertShared(log, ALICE)

        with open(log, "rb") as file:
            lines = file.read().split(b"\r\n")
        self.assertEqual(len(lines), 5, "four lines and nothing after the last line end")
        with open(torn, "rb") as file:
            self.assertEqual(file.read().count(b"^NQ30000123456786\r\n"), 2)

    def test_setgid_folder(self):
        # The package's station folder: the group comes from the folder anyway; the mode from
        # the program.
        folder = self.folder(0o2775)
        self.assertAppends(folder, ALICE)
        self.assertShared(os.path.join(folder, "LOG"), ALICE)
        self.assertAppends(folder, BOB)

    def test_folder_not_group_writable(self):
        # The group may read what the folder's owner writes there, and no more.
        folder = self.folder(0o755, owner=ALICE)
        log = os.path.join(folder, "LOG")
        self.assertAppends(folder, ALICE)
        self.assertEqual(os.stat(log).st_gid, GROUP)
        self.assertEqual(mode_of(log), 0o644)
        status, complaint = self.append(folder, BOB)
        self.assertNotEqual(status, 0, "Bob wrote to a log the folder does not let him write")
        self.assertIn("Permission denied", complaint)

    def test_account_outside_the_group(self):
        # An account that may write in the folder but is not in its group: the file keeps the
        # account's own group, which is not given write access in the folder's name.
        folder = self.folder(0o777)
        log = os.path.join(folder, "LOG")
        self.assertAppends(folder, CAROL, groups=())
        self.assertEqual(os.stat(log).st_gid, CAROL)
        self.assertEqual(mode_of(log), 0o644)


def main():
    global LOGHELPER
    parser = argparse.ArgumentParser(description=__doc__.split("\n\n")[0])
    parser.add_argument("--loghelper", required=True, help="the loghelper executable")
    arguments, rest = parser.parse_known_args()
    LOGHELPER = os.path.abspath(arguments.loghelper)
    unittest.main(argv=[sys.argv[0], *rest], verbosity=2)


if __name__ == "__main__":
    main()
