// viguetas.cpp - joists in the floor-group file.
#include "viguetas.h"

#include <cmath>
#include <cstring>

#include "listas.h"
#include "panyo.h"
#include "veassert.h"
#include "velkbin.h"
#include "velkio.h"
#include "vigueta.h"

// Writes joists to the floor-group file and reads them back field by field, and looks up joists
// and indexed points in memory. Writer and reader share s_formato, which decides how wide the
// points are and how many 16-bit values follow, so it has to hold the file's format before the
// first joist and stay put until the last. Both walk the fields in the same order; a change on one
// side needs its twin on the other.
#define MODULO_FUENTE "viguetas"

static uint16_t s_formato = 74;   // current floor-group file format

void vts_asigna_formato(uint16_t formato) { s_formato = formato; }
uint16_t vts_formato(void) { return s_formato; }

/* ---------------------------------------------------------------- floats */

static void graba_float(double valor, FILE *fichero)
{
    float f = (float)valor;
    uint32_t v;
    memcpy(&v, &f, 4);
    // Shifting the bits out low byte first gives the same file whatever the machine's byte order:
    // 1.0 has the bits 3F800000 and goes out as 00 00 80 3F.
    unsigned char b[4] = {(unsigned char)v, (unsigned char)(v >> 8), (unsigned char)(v >> 16),
                          (unsigned char)(v >> 24)};
    lc_fwrite(b, 1, 4, fichero, MODULO_FUENTE, __LINE__);
}

static double lee_float(FILE *fichero)
{
    unsigned char b[4];
    lc_fread(b, 1, 4, fichero, MODULO_FUENTE, __LINE__);
    uint32_t v = (uint32_t)b[0] | ((uint32_t)b[1] << 8) | ((uint32_t)b[2] << 16) | ((uint32_t)b[3] << 24);
    float f;
    memcpy(&f, &v, 4);
    return f;
}

static void graba_punto(const punto_t *p, FILE *fichero)
{
    if (s_formato >= 64) {
        p_graba(p, fichero);
    } else {
        graba_float(p->x, fichero);
        graba_float(p->y, fichero);
    }
}

static void lee_punto(punto_t *p, FILE *fichero)
{
    if (s_formato >= 64)
        p_lee(p, fichero);
    else
        p_lee_float(p, fichero);
}

/* ---------------------------------------------------------------- stored joists */

void vts_graba_vigueta(const vigueta_t *vt, FILE *fichero)
{
    ASERTO_PUNTERO(vt);
    if (vt == NULL) return;
    graba_punto(&vt->org, fichero);
    graba_punto(&vt->ext, fichero);
    graba_float(0.0, fichero);
    graba_float(vt_long_org_m(vt), fichero);
    graba_float(0.0, fichero);
    graba_float(vt_long_ext_m(vt), fichero);
    bin_graba_ushort(vt->valor[0], fichero);
    if (s_formato >= 45) {
        bin_graba_ushort(vt->valor[1], fichero);
        bin_graba_ushort(vt->valor[2], fichero);
    }
    // A kind byte F1 goes out as FFF1, and the mask in vts_lee_vigueta turns it back into F1.
    bin_graba_short((int16_t)(signed char)vt_id(vt), fichero);
}

static double limita_longitud(double m)
{
    // NaN fails both comparisons below and would come back unchanged, so it is caught first. Of
    // the rest, 40 becomes 32 and -50 becomes -32.
    if (std::isnan(m)) return 0.0;
    return m < -32.0 ? -32.0 : m > 32.0 ? 32.0 : m;
}

static BOOL es_igualacion(char c) { return c == '0' || c == '1' || c == '5' || c == '6'; }

vigueta_t *vts_lee_vigueta(FILE *fichero)
{
    vigueta_t d = {};
    memset(&d, 0, sizeof d);
    lee_punto(&d.org, fichero);
    lee_punto(&d.ext, fichero);
    (void)lee_float(fichero);
    double longOrg = lee_float(fichero);
    (void)lee_float(fichero);
    double longExt = lee_float(fichero);
    d.valor[0] = bin_lee_ushort(fichero);
    if (s_formato >= 45) {
        d.valor[1] = bin_lee_ushort(fichero);
        d.valor[2] = bin_lee_ushort(fichero);
    }
    d.vt_id = (char)(bin_lee_short(fichero) & 0xFF);
    if (es_igualacion(d.vt_id)) {
        // A NaN coordinate fails these comparisons too and is refused. Joists of other kinds skip
        // the test, whatever their coordinates.
        BOOL dentro = fabs(d.org.x) < 99999. && fabs(d.ext.x) < 99999. && fabs(d.org.y) < 99999. &&
                      fabs(d.ext.y) < 99999.;
        ASERTO_TEXTO(dentro, "ABS(xo) < 99999. && ABS(xe) < 99999. && ABS(yo) < 99999. && ABS(ye) < 99999.");
        if (!dentro) vio_error_lectura(fichero);   // a damaged joist is not read on
    }
    vigueta_t *vt = vt_crea(&d);
    // The lengths go in after vt_crea, through the setters that take metres; d leaves them at
    // zero.
    vt_asigna_long_org_m(limita_longitud(longOrg), vt);
    vt_asigna_long_ext_m(limita_longitud(longExt), vt);
    return vt;
}

/* ---------------------------------------------------------------- special joists of a panel */

static vigueta_t *primera_de_tipo(panyo_t *pa, char tipo)
{
    ASERTO_PUNTERO(pa);
    lista_t *l = pa != NULL ? pa_viguetas(pa) : NULL;
    if (l == NULL) return NULL;
    // With several joists of the kind, the one nearest the front of the list wins.
    for (nodo_lista_t *n = l_primero(l); n != NULL; n = l_siguiente(n, l)) {
        vigueta_t *vt = (vigueta_t *)l_dato(n);
        if (vt_id(vt) == tipo) return vt;
    }
    return NULL;
}

vigueta_t *pa_primera_vigueta_7(panyo_t *pa) { return primera_de_tipo(pa, '7'); }
vigueta_t *pa_primera_vigueta_dos_puntos(panyo_t *pa) { return primera_de_tipo(pa, ':'); }

/* ---------------------------------------------------------------- points with index */

uint16_t pti_indice(const punto_indice_t *r)
{
    ASERTO_PUNTERO(r);
    return r != NULL ? r->indice : 0;
}

punto_t *pti_punto(punto_indice_t *r)
{
    ASERTO_PUNTERO(r);
    // The pointer leads into the record itself, so writing through it changes the record, and it
    // lasts only as long as the record does.
    return r != NULL ? &r->punto : NULL;
}
