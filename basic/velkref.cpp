// velkref.cpp - the next reference after an element name.
//
// The work is done in a copy padded with blanks to the field width, so that
// a number or a letter may grow into the free places of the field; the
// caller's text is written only once a next reference has been found.
#define MODULO_FUENTE "velkref (BASICOS)"

#include "velkref.h"

#include <cstddef>
#include <cstring>
#include <string>

#include "veassert.h"
#include "velkstr.h"

#define REF_TAM_TRABAJO 256   // work copy, terminator included

static BOOL s_es_digito(char c)
{
    return (c >= '0' && c <= '9') ? CIERTO : FALSO;
}

// The decimal text of the run's value plus one, with the run's own width
// kept (leading zeros stay), or one place wider when every digit carries.
// Done on the digits themselves, so that no run is too long for a number.
static std::string s_incrementa(const char *run, size_t d)
{
    std::string n(run, d);
    size_t i = d;
    while (i > 0) {
        i--;
        if (n[i] != '9') {
            n[i]++;
            return n;
        }
        n[i] = '0';
    }
    return "1" + n;
}

// Trims the work copy and hands it back to the caller.
static BOOL s_devuelve(char *trabajo, char *referencia)
{
    ref_quita_blancos(trabajo);
    memcpy(referencia, trabajo, strlen(trabajo) + 1);
    return CIERTO;
}

// Moves the characters from desde up to the field's last place one place to
// the right; the last place (a blank) is dropped.
static void s_empuja(char *t, int desde, int ncars)
{
    memmove(t + desde + 1, t + desde, (size_t)(ncars - 1 - desde));
}

// ---------------------------------------------------------------------------
// References
// ---------------------------------------------------------------------------

BOOL ref_siguiente(char *referencia, unsigned short ncars)
{
    ASERTO_PUNTERO(referencia);
    if (referencia == NULL)
        return FALSO;
    ASERTO(ncars < 255);
    const int campo = ncars < 255 ? (int)ncars : 254;

    char t[REF_TAM_TRABAJO];
    size_t lon = strnlen(referencia, REF_TAM_TRABAJO - 1);
    memcpy(t, referencia, lon);
    while (lon < (size_t)campo)
        t[lon++] = ' ';
    t[lon] = '\0';
    const int L = (int)lon;

    // Digit runs from left to right: the first that can take its next value.
    int pos = 0;
    while (pos < L) {
        if (!s_es_digito(t[pos])) {
            pos++;
            continue;
        }
        int s = pos;
        while (pos < L && s_es_digito(t[pos]))
            pos++;
        int d = pos - s;
        const std::string n = s_incrementa(t + s, (size_t)d);
        if ((int)n.size() > d) {
            BOOL crece = FALSO;
            if (s > 0 && t[s - 1] == ' ') {
                s--;
                d++;
                crece = CIERTO;
            } else if (s == 0) {
                if (d >= campo) {
                    crece = FALSO;
                } else if (t[d] == ' ') {
                    d++;
                    crece = CIERTO;
                } else if (t[campo - 1] == ' ') {
                    s_empuja(t, d, campo);
                    d++;
                    crece = CIERTO;
                }
            } else if (s + d <= campo - 1 && t[campo - 1] == ' ') {
                s_empuja(t, s + d, campo);
                d++;
                crece = CIERTO;
            }
            if (!crece)
                continue;
        }
        memcpy(t + s, n.data(), (size_t)d);
        return s_devuelve(t, referencia);
    }

    // No number could grow: the last letter steps on, z carrying leftwards.
    for (int i = L - 1; i >= 0; i--) {
        const char c = t[i];
        if ((c >= 'a' && c <= 'y') || (c >= 'A' && c <= 'Y')) {
            t[i] = (char)(c + 1);
            return s_devuelve(t, referencia);
        }
        if (c != 'z' && c != 'Z')
            continue;
        const char a = c == 'z' ? 'a' : 'A';
        if (i == 0 || (i < campo - 1 && (t[i - 1] == 'z' || t[i - 1] == 'Z'))) {
            // The letter becomes two; a one-place field has no room for the
            // second, and that name has no next reference.
            if (i + 1 >= L)
                return FALSO;
            t[i + 1] = a;
            t[i] = a;
            return s_devuelve(t, referencia);
        }
        t[i] = a;   // carry into the place on the left
    }
    return FALSO;
}

void ref_quita_blancos(char *cadena)
{
    ASERTO_PUNTERO(cadena);
    if (cadena == NULL)
        return;
    cad_quita_blancos_finales(cadena);
    cad_quita_blancos_iniciales(cadena);
}
