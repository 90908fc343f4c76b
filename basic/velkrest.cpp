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

// Up to this many bytes the check is left to the reads themselves: what so
// small a count can make a reader allocate is small, and a file that ends
// before them is refused by the read that meets its end.  Asking the system
// for the position and the length costs two calls, and the job file's
// readers ask for thousands of short lists.
#define REST_SIN_PREGUNTAR 4096u

void rest_exige(FILE *fichero, uint64_t n)
{
    if (n <= REST_SIN_PREGUNTAR) return;
    int64_t quedan = rest_bytes_restantes(fichero);
    if (quedan >= 0 && (uint64_t)quedan < n)
        vio_error_lectura(fichero);
}
