#!/usr/bin/python3
"""A pass-through FUSE file system that can be told to stop answering, as a network share does.

    hangfs.py ROOT MOUNTPOINT CONTROL     (root, /dev/fuse and Debian's python3-fusepy)

MOUNTPOINT shows ROOT. CONTROL is read at every open, write and sync: while it holds
"hang_open", "hang_write" or "hang_fsync", that call waits; anything else (or no file) lets
every call through. Locks are left to the kernel (no lock calls reach ROOT), so the
open-file-description locks of the log work on the mount as on a local disk.
Unmount with: fusermount -u MOUNTPOINT."""
import errno
import os
import sys
import time

from fusepy import FUSE, FuseOSError, Operations


class HangFS(Operations):
    def __init__(self, root, control):
        self.root = os.path.realpath(root)
        self.control = control

    def _path(self, path):
        return os.path.join(self.root, path.lstrip("/"))

    def _hang(self, call):
        while True:
            try:
                with open(self.control) as f:
                    mode = f.read().strip()
            except OSError:
                mode = ""
            if mode != "hang_" + call:
                return
            time.sleep(0.05)

    def _os(self, call, *args):
        try:
            return call(*args)
        except OSError as e:
            raise FuseOSError(e.errno or errno.EIO)

    def getattr(self, path, fh=None):
        st = self._os(os.lstat, self._path(path))
        keys = ("st_atime", "st_ctime", "st_gid", "st_mode", "st_mtime", "st_nlink", "st_size",
                "st_uid", "st_ino")
        return {k: getattr(st, k) for k in keys}

    def readdir(self, path, fh):
        return [".", ".."] + self._os(os.listdir, self._path(path))

    def access(self, path, amode):
        if not os.access(self._path(path), amode):
            raise FuseOSError(errno.EACCES)

    def open(self, path, flags):
        self._hang("open")
        return self._os(os.open, self._path(path), flags)

    def create(self, path, mode, fi=None):
        self._hang("open")
        return self._os(os.open, self._path(path), os.O_WRONLY | os.O_CREAT, mode)

    def read(self, path, size, offset, fh):
        return self._os(os.pread, fh, size, offset)

    def write(self, path, data, offset, fh):
        self._hang("write")
        return self._os(os.pwrite, fh, data, offset)

    def truncate(self, path, length, fh=None):
        self._os(os.truncate, self._path(path), length)

    def fsync(self, path, datasync, fh):
        self._hang("fsync")
        return self._os(os.fdatasync if datasync else os.fsync, fh)

    def flush(self, path, fh):
        return 0

    def release(self, path, fh):
        return self._os(os.close, fh)

    def chmod(self, path, mode):
        return self._os(os.chmod, self._path(path), mode)

    def chown(self, path, uid, gid):
        return self._os(os.chown, self._path(path), uid, gid)

    def utimens(self, path, times=None):
        return self._os(os.utime, self._path(path), times)

    def unlink(self, path):
        return self._os(os.unlink, self._path(path))

    def rename(self, old, new):
        return self._os(os.rename, self._path(old), self._path(new))

    def mkdir(self, path, mode):
        return self._os(os.mkdir, self._path(path), mode)

    def statfs(self, path):
        s = os.statvfs(self._path(path))
        keys = ("f_bavail", "f_bfree", "f_blocks", "f_bsize", "f_favail", "f_ffree", "f_files",
                "f_flag", "f_frsize", "f_namemax")
        return {k: getattr(s, k) for k in keys}


if __name__ == "__main__":
    FUSE(HangFS(sys.argv[1], sys.argv[3]), sys.argv[2], foreground=True, nothreads=False,
         allow_other=True, no_remote_lock=True)
