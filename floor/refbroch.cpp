// refbroch.cpp - trimmer references and the advance of fixed-width labels.
#define MODULO_FUENTE "refbroch (ceGEN)"

#include "refbroch.h"

#include <cctype>
#include <cstdio>
#include <cstdlib>
#include <cstring>

#include "apoyo.h"
#include "fila.h"
#include "planta.h"
#include "veassert.h"

// Width of a trimmer reference.
#define RB_ANCHO_REFERENCIA 3

void rb_quita_blancos(char *cadena)
{
    ASERTO_PUNTERO(cadena);
    if (cadena == NULL) return;
    size_t n = strlen(cadena);
    while (n > 0 && cadena[n - 1] == ' ') cadena[--n] = '\0';
    size_t i = 0;
    while (cadena[i] == ' ') i++;
    if (i > 0) memmove(cadena, cadena + i, n - i + 1);
}

static BOOL rb_es_z(char c) { return c == 'z' || c == 'Z'; }

// Advances the digits of buf (padded to ancho) starting at i0 and ending
// before i1; FALSO when the grown number has no room.
static BOOL rb_incrementa_digitos(char *buf, size_t ancho, size_t i0, size_t i1)
{
    const long valor = strtol(buf + i0, NULL, 10);
    char nuevo[32];
    snprintf(nuevo, sizeof nuevo, "%ld", valor + 1);
    const size_t n = strlen(nuevo);
    if (n > i1 - i0) {
        const BOOL despues_blanco = i1 < ancho && buf[i1] == ' ';
        if (i0 == 0) {
            if (i1 >= ancho) return FALSO;
            if (!despues_blanco) {
                if (buf[ancho - 1] != ' ') return FALSO;
                memmove(buf + i1 + 1, buf + i1, ancho - 1 - i1);
            }
            i1++;
        } else if (buf[i0 - 1] == ' ' && !despues_blanco) {
            i0--;
        } else {
            if (i1 + 1 > ancho || buf[ancho - 1] != ' ') return FALSO;
            if (!despues_blanco) memmove(buf + i1 + 1, buf + i1, ancho - 1 - i1);
            i1++;
        }
    }
    if (n > i1 - i0) return FALSO;   // a number that grows by more than one digit
    memcpy(buf + i0, nuevo, n);
    return CIERTO;
}

// Advances the letters of buf (len characters); FALSO when nothing could
// change.  A growth by one letter makes buf one character longer.
static BOOL rb_incrementa_letras(char *buf, size_t len)
{
    for (size_t k = len; k-- > 0;) {
        const char c = buf[k];
        if ((c >= 'a' && c <= 'y') || (c >= 'A' && c <= 'Y')) {
            buf[k] = (char)(c + 1);
            return CIERTO;
        }
        if (!rb_es_z(c)) continue;
        const char a = c == 'z' ? 'a' : 'A';
        if (k == 0 || (k != len - 1 && rb_es_z(buf[k - 1]))) {
            memmove(buf + k + 1, buf + k, len - k + 1);   // the terminating zero too
            buf[k] = a;
            buf[k + 1] = a;
            return CIERTO;
        }
        buf[k] = a;
    }
    return FALSO;
}

int rb_incrementa_referencia(char *nombre, int ncars)
{
    ASERTO(ncars < 255);
    ASERTO_PUNTERO(nombre);
    if (nombre == NULL || ncars < 0 || ncars >= 255) return 0;
    const size_t largo = strlen(nombre);
    if (largo > 1024) return 0;
    const size_t ancho = (size_t)ncars;
    // The result may not be longer than the width, nor than the text when
    // the text is longer: that is what the caller's buffer holds.
    const size_t limite = largo > ancho ? largo : ancho;
    char buf[1100];
    memcpy(buf, nombre, largo + 1);
    size_t len = largo;
    while (len < ancho) buf[len++] = ' ';
    buf[len] = '\0';

    size_t i0 = 0;
    while (i0 < len && !isdigit((unsigned char)buf[i0])) i0++;
    if (i0 < len) {
        size_t i1 = i0;
        while (i1 < len && isdigit((unsigned char)buf[i1])) i1++;
        if (!rb_incrementa_digitos(buf, ancho < len ? ancho : len, i0, i1)) return 0;
    } else {
        if (largo == 0) return 0;
        if (!rb_incrementa_letras(buf, len)) return 0;
    }
    rb_quita_blancos(buf);
    if (strlen(buf) > limite) return 0;
    memcpy(nombre, buf, strlen(buf) + 1);
    return 1;
}

int rb_siguiente_referencia(char *nombre) { return rb_incrementa_referencia(nombre, RB_ANCHO_REFERENCIA); }

// Every text of width 3 lies within this many advances of any other of
// its run (26^3 + 26^2 + 26 letter labels at most).
#define RB_MAX_AVANCES 20000

BOOL rb_referencia_posterior(const char *desde, const char *hasta)
{
    if (desde == NULL || hasta == NULL || hasta[0] == '\0') return FALSO;
    if (strncmp(desde, hasta, RB_ANCHO_REFERENCIA + 1) == 0) return FALSO;
    char r[RB_ANCHO_REFERENCIA + 1];
    snprintf(r, sizeof r, "%.3s", desde);
    for (int i = 0; i < RB_MAX_AVANCES; i++) {
        if (!rb_siguiente_referencia(r)) return FALSO;
        if (strncmp(r, hasta, RB_ANCHO_REFERENCIA + 1) == 0) return CIERTO;
    }
    return FALSO;
}

// Whether the support has no reference text.
static BOOL rb_sin_referencia(const apoyo_t *ap)
{
    const ref_brochal_t *r = ap_referencia(ap);
    return r == NULL || r->texto[0] == '\0';
}

// Offers the running base to ap and advances it when ap took it.
static void rb_da_base(apoyo_t *ap)
{
    if (ap_asigna_referencia(vdefRefBase, ap)) (void)rb_siguiente_referencia(vdefRefBase);
}

void rb_numera_apoyos(lista_t *apoyos, BOOL renumerar)
{
    if (apoyos == NULL) return;
    for (nodo_lista_t *n = l_primero(apoyos); n != NULL; n = l_siguiente(n, apoyos)) {
        apoyo_t *ap = (apoyo_t *)l_dato(n);
        if (ap == NULL) continue;
        if (renumerar || rb_sin_referencia(ap)) rb_da_base(ap);
    }
    l_destruir(apoyos);
}

void rb_base_planta(const planta_uni_t *pl, char *dest)
{
    if (pl == NULL || dest == NULL) return;
    const char *posterior = rb_referencia_posterior(vdefRefBase, pl->refBaseBrochal) ? pl->refBaseBrochal : vdefRefBase;
    char r[RB_ANCHO_REFERENCIA + 1];
    snprintf(r, sizeof r, "%.3s", posterior);
    memcpy(dest, r, sizeof r);
}

void rb_numera_apoyos_planta(lista_t *apoyos, BOOL renumerar, planta_uni_t *pl)
{
    rb_base_planta(pl, vdefRefBase);
    rb_numera_apoyos(apoyos, renumerar);
}

void rb_numera_apoyos_fila(array_t *apoyos, BOOL renumerar)
{
    // Never equal to a real reference.
    char anterior[5] = {127, 127, 127, 127, '\0'};
    apoyo_t *apAnt = NULL;
    const int n = fil_componentes(apoyos);
    for (int i = 1; i <= n; i++) {
        apoyo_t *ap = (apoyo_t *)fil_componente(apoyos, i);
        if (ap == NULL) continue;
        if (renumerar || rb_sin_referencia(ap)) {
            char tenia[4] = "";
            const ref_brochal_t *r = ap_referencia(ap);
            if (r != NULL) snprintf(tenia, sizeof tenia, "%s", r->texto);
            const ref_brochal_t *rAnt = apAnt != NULL ? ap_referencia(apAnt) : NULL;
            void *elemento = ap_elemento(ap);
            if (apAnt != NULL && rAnt != NULL && elemento != NULL && ap_elemento(apAnt) == elemento &&
                strcmp(tenia, anterior) == 0 &&
                (cv_encuentro_no_alineado(ap_punto(ap), apAnt, FALSO, NULL) ||
                 cv_encuentro_no_alineado(ap_punto(apAnt), ap, FALSO, NULL))) {
                char comun[4];
                snprintf(comun, sizeof comun, "%s", rAnt->texto);
                (void)ap_asigna_referencia(comun, ap);
            } else {
                rb_da_base(ap);
            }
            snprintf(anterior, sizeof anterior, "%s", tenia);
        }
        apAnt = ap;
    }
}
