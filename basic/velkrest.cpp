// velkrest.cpp - bytes left in a file.  See velkrest.h.
#include "velkrest.h"

#include <sys/stat.h>

#include "velkio.h"

int64_t rest_bytes_restantes(FILE *fichero)
{
    struct stat st;
    off_t pos = ftello(fichero);
    if (pos < 0 || fstat(fileno(fichero), &st) != 0 || !S_ISREG(st.st_mode))
        return -1;
    return st.st_size > pos ? (int64_t)(st.st_size - pos) : 0;
}

// The bytes the stream has already read ahead hold the answer for most
// checks (the short lists of a job file): when they cover the need the file
// surely holds it, and the system is not asked for the position and the
// length, two calls each time.
static bool cubierto_por_el_bufer(FILE *fichero, uint64_t n)
{
#if defined(__GLIBC__)
    const char *p = fichero->_IO_read_ptr, *fin = fichero->_IO_read_end;
    return p != NULL && fin > p && (uint64_t)(fin - p) >= n;
#else
    (void)fichero;
    (void)n;
    return false;
#endif
}

void rest_exige(FILE *fichero, uint64_t n)
{
    if (n == 0 || cubierto_por_el_bufer(fichero, n)) return;
    int64_t quedan = rest_bytes_restantes(fichero);
    if (quedan >= 0 && (uint64_t)quedan < n)
        vio_error_lectura(fichero);
}
