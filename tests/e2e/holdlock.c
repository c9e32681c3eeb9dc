/*
 * Holds the log file the way another station does while it writes: an exclusive fcntl
 * open-file-description lock over the whole file, the same kind of lock the program takes.
 * (A flock(2) lock, as the flock command takes, would not conflict with it.)
 *
 *   holdlock FILE READY
 *
 * Opens FILE for append (creating it when missing), waits until it holds the lock, then
 * creates the file READY to say so and sleeps until it is ended by a signal; the lock goes
 * with the process. Exits 2 on a usage error, 1 when the file cannot be opened or locked.
 */
#define _GNU_SOURCE
#include <fcntl.h>
#include <stdio.h>
#include <string.h>
#include <errno.h>
#include <unistd.h>

int main(int argc, char *argv[])
{
    if (argc != 3) {
        fprintf(stderr, "usage: holdlock FILE READY\n");
        return 2;
    }
    int fd = open(argv[1], O_WRONLY | O_APPEND | O_CREAT | O_CLOEXEC, 0666);
    if (fd < 0) {
        fprintf(stderr, "holdlock: cannot open %s: %s\n", argv[1], strerror(errno));
        return 1;
    }
    struct flock lock;
    memset(&lock, 0, sizeof lock);
    lock.l_type = F_WRLCK;
    lock.l_whence = SEEK_SET;
    lock.l_start = 0;
    lock.l_len = 0; /* the whole file */
    if (fcntl(fd, F_OFD_SETLKW, &lock) != 0) {
        fprintf(stderr, "holdlock: cannot lock %s: %s\n", argv[1], strerror(errno));
        return 1;
    }
    int ready = open(argv[2], O_WRONLY | O_CREAT | O_TRUNC, 0644);
    if (ready < 0) {
        fprintf(stderr, "holdlock: cannot create %s: %s\n", argv[2], strerror(errno));
        return 1;
    }
    close(ready);
    for (;;) {
        pause();
    }
}
