// velkcar.cpp - the characters of the suite's text files.  See velkcar.h.
#include "velkcar.h"

#include "velkio.h"

int car_lee(FILE *fichero)
{
    int c = getc(fichero);
    if (c == '\r') {
        int d = getc(fichero);
        if (d == '\n') return '\n';
        if (d != EOF) ungetc(d, fichero);
    } else if (c == CAR_CTRL_Z) {
        int d = getc(fichero);
        if (d == EOF) c = EOF;
        else ungetc(d, fichero);
    }
    if (c == EOF && ferror(fichero)) vio_error_lectura(fichero);
    return c;
}
